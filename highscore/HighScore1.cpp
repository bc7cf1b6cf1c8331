#include "highscore/HighScore1.h"

#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/PackedColour.h"
#include "platform/controls/StringGrid.h"
#include "platform/controls/TitleStrip.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/HandlerGuard.h"
#include "screens/ScreenLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

THighScore *HighScore = nullptr;

namespace {
constexpr int ErsteZeile = 0;
constexpr int PunkteSpalte = 0;
constexpr int NamensSpalte = 1;
constexpr int VerdeckteSpalte = 2;

// A black caption over the title picture, widened to show it whole.
QLabel *titleLabel(QWidget *parent, QRect geometry, const QString &caption, const QString &family, int pixelHeight,
                   bool bold = false)
{
    QLabel *label = makeLabel(parent, geometry, caption, Qt::AlignLeft, true);
    setFontOf(label, family, pixelHeight, bold);
    setTextColour(label, clBlack);
    widenToFitCaption(label);
    return label;
}
} // namespace

THighScore::THighScore(QWidget *parent)
    : FormWindow(QSize(810, 601), QStringLiteral("#"), parent)
{
    Image1 = makeImage(this, {0, 0, 802, 300}, QStringLiteral(":/pictures/highscore_title.bmp"));
    Image2 = makeFooter(this);
    Label1 = titleLabel(this, {33, 242, 106, 61}, QStringLiteral("High"), QStringLiteral("Arial"), 43);
    Label2 = titleLabel(this, {125, 242, 135, 61}, QStringLiteral("Score"), QStringLiteral("Arial"), 43, true);
    Label3 = titleLabel(this, {276, 258, 217, 30}, QStringLiteral("Wer ist der Beste ?"),
                        QStringLiteral("MS Sans Serif"), 24);

    Panel1 = makePanel(this, {0, 300, 816, 255});
    // Created in tab order: Ok, Loeschen, the heading, the list. Enter
    // presses "Ok"; it clears the list only while "Löschen" has the focus.
    Ok = makeButton(Panel1, {720, 200, 75, 25}, QStringLiteral("Ok"), true);
    Loeschen = makeButton(Panel1, {720, 160, 75, 25}, QStringLiteral("Löschen"));
    Loeschen->setAutoDefault(true);

    const TitleStrip heading = makeTitleStrip(Panel1, {27, 14, 398, 25}, {2, 7, 394, 16},
                                              QStringLiteral(" Punkte                     Name"), true);
    GroupBox2 = heading.box;
    StaticText1 = heading.text;

    GroupBox1 = makeGroupBox(Panel1, {27, 30, 398, 216});
    Liste = new StringGrid(GroupBox1);
    Liste->setGeometry(8, 16, 380, 193);
    Liste->setFrameShape(QFrame::NoFrame);
    setFontOf(Liste, QStringLiteral("Arial"), 13, true);
    Liste->setColCount(3);
    Liste->setDefaultColWidth(145);

    setTabOrder(Ok, Loeschen);
    setTabOrder(Loeschen, Liste);
    Ok->setFocus();

    connect(Ok, &QPushButton::clicked, this, guarded([this] { OkClick(Ok); }));
    connect(Loeschen, &QPushButton::clicked, this, guarded([this] { LoeschenClick(Loeschen); }));
}

void THighScore::Eintragen(const QString &dateiname, const QString &spielerName, std::int32_t punkte)
{
    const HighScoreDatei::Ort ort = HighScoreDatei::ort(dateiname);
    try {
        // A directory that cannot be made is one more place that cannot be written: silently.
        if (!ort.anzulegen.isEmpty() && !HighScoreDatei::verzeichnisAnlegen(ort.anzulegen))
            return;
        HighScoreDatei::anhaengen(ort.pfad, HighScoreDatei::satz(punkte, spielerName));
    } catch (const std::exception &) {
        ErrorDisplay::showHighscoreError();
    }
}

void THighScore::Oeffnen(const QString &dateiname)
{
    Dateiname = HighScoreDatei::pfad(dateiname);
    Laden();
    showModeless();
}

void THighScore::Laden()
{
    HighScoreDatei::Liste gelesen;
    try {
        gelesen = HighScoreDatei::lesen(Dateiname);
    } catch (const std::exception &) {
        gelesen.abgebrochen = true;
    }
    if (gelesen.abgebrochen)
        ErrorDisplay::showHighscoreError();
    zeigeEintraege(gelesen.eintraege);
}

void THighScore::zeigeEintraege(const QList<EINTRAG> &eintraege)
{
    const int n = int(eintraege.size());
    for (int r = 0; r < n; ++r) {
        Liste->setCell(PunkteSpalte, r, QString::number(eintraege[r].Punkte));
        Liste->setCell(NamensSpalte, r, eintraege[r].Name);
        Liste->setCell(VerdeckteSpalte, r, QStringLiteral(" "));
    }
    Liste->setColCount(3);
    if (n == 0)
        zeigeLeereListe();
    else
        Liste->setRowCount(n);
    Liste->setColWidth(PunkteSpalte, 100);
    Liste->setColWidth(NamensSpalte, 150);
    Liste->setColWidth(VerdeckteSpalte, 0);
    // The hidden column holds the current cell, so no visible cell is highlighted.
    Liste->setCol(VerdeckteSpalte);
}

void THighScore::zeigeLeereListe()
{
    for (int spalte = PunkteSpalte; spalte <= VerdeckteSpalte; ++spalte)
        Liste->setCell(spalte, ErsteZeile, QStringLiteral(" "));
    Liste->setRowCount(1);
}

void THighScore::OkClick(QObject *)
{
    close();
}

void THighScore::LoeschenClick(QObject *)
{
    HighScoreDatei::loeschen(Dateiname);
    zeigeLeereListe();
    Liste->setCol(VerdeckteSpalte);
}
