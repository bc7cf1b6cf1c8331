/*
 * Builds the winner screen and fills it for one finished game. The constructor lays out the texts
 * and wires Ok; ZeigeSieger then takes the winner's name and points from the shared Konfiguration
 * and Spielerliste, enters them through HighScore and runs the screen modally until OkClick closes
 * it. Those globals must be set before ZeigeSieger is called.
 */
#include "screens/Gewonnen1.h"

#include "game/Konfiguration1.h"
#include "game/MediaFiles.h"
#include "game/Spieler1.h"
#include "highscore/HighScore1.h"
#include "highscore/HighScoreLocation.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/HandlerGuard.h"
#include "screens/ScreenLayout.h"

#include <QLabel>
#include <QPushButton>

TGewonnen *Gewonnen = nullptr;

namespace {
constexpr PackedColour PanelGrau = 14145495; // red, green and blue 215

QLabel *winnerLabel(QWidget *panel, QRect geometry, const QString &caption, Qt::Alignment alignment,
                    PackedColour colour)
{
    QLabel *label = makeLabel(panel, geometry, caption, alignment, true);
    setFontOf(label, QStringLiteral("MS Sans Serif"), 24);
    setTextColour(label, colour);
    return label;
}
} // namespace

TGewonnen::TGewonnen(QWidget *parent)
    : FormWindow(QSize(808, 601), QStringLiteral("Gewonnen"), tr("Gewonnen"), parent)
{
    Image1 = makeImage(this, {0, 0, 816, 300}, MediaFiles::titlePicture);
    v = makeFooter(this);
    Panel2 = makePanel(this, {0, 300, 816, 255});
    ok = makeButton(Panel2, {720, 200, 75, 25}, tr("Ok"), true);
    // A child of Panel2, so its position counts from there: y 38 is 338 on the form.
    Panel1 = new BevelPanel(Panel2, {182, 38, 438, 190}, PanelGrau, true);
    Label1 = winnerLabel(Panel1, {20, 12, 398, 40}, tr("Herzlichen Glückwunsch "), Qt::AlignHCenter, clBlack);
    // The caption holds the place until ZeigeSieger writes the winner's name over it.
    Label6 = winnerLabel(Panel1, {20, 52, 394, 40}, tr("Spieler 1"), Qt::AlignHCenter, clRed);
    Label3 = winnerLabel(Panel1, {20, 92, 394, 40}, tr("Sie haben gewonnen"), Qt::AlignHCenter, clBlack);
    Label2 = winnerLabel(Panel1, {75, 135, 158, 31}, tr("Anzahl Punkte"), Qt::AlignLeft, clBlack);
    Uhrenverbrauch = winnerLabel(Panel1, {236, 135, 117, 31}, tr("Spieler 1"), Qt::AlignHCenter, clBlue);

    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, guarded([this] { OkClick(ok); }));
}

void TGewonnen::ZeigeSieger(std::int32_t index)
{
    // Q_ASSERT drops out of release builds, so callers must keep index in range themselves: with
    // two players, 0 or 1.
    Q_ASSERT(index >= 0 && index < Konfiguration->AnzahlSpieler);
    const QString &name = Konfiguration->SpielerName[index];
    const std::int32_t punkte = Spielerliste[index]->Punkte;
    Label6->setText(name);
    Uhrenverbrauch->setText(QLatin1Char(' ') + QString::number(punkte));
    // Entered before showModal, which returns when the screen is closed, so the result does not
    // wait for Ok.
    HighScore->Eintragen(HighScoreLocation::FileName, name, punkte);
    showModal();
}

void TGewonnen::OkClick(QObject *)
{
    close();
}
