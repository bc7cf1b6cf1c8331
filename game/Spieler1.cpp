/*
 * Lays out a player's panel once and afterwards only refreshes it from the player's counters. The
 * constructor creates the level and error rows hidden and ends with Anzeigen, which gives them
 * text, values and visibility. Nothing here watches the counters, so a change to them shows only
 * after another call of Anzeigen. The controls are children of the game window or of the two
 * frames, while the two pointer arrays belong to the player alone.
 */
#include "game/Spieler1.h"

#include "game/HideAndDeleteLater.h"
#include "game/Konfiguration1.h"
#include "platform/controls/PackedColour.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

TSpieler **Spielerliste = nullptr;

namespace {

constexpr int AnzahlLevel = 10;
constexpr int RahmenBreite = 150;
constexpr int RahmenHoehe = 290;
constexpr int TitelrahmenHoehe = 27;
constexpr int BalkenLinks = 90;
constexpr int BalkenBreite = 52;
constexpr int BalkenHoehe = 16; // a progress bar's usual height on the original desktop
constexpr int TextLinks = 5;

QFont arial10()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

QLabel *neuesLabel(QWidget *parent, PackedColour farbe = clBlack)
{
    auto *label = new QLabel(parent);
    label->setFont(arial10());
    setTextColour(label, farbe);
    return label;
}

QProgressBar *neuerBalken(QWidget *parent, int oben)
{
    auto *balken = new QProgressBar(parent);
    balken->setGeometry(BalkenLinks, oben, BalkenBreite, BalkenHoehe);
    // Five matches the default hits per level and errors per clock. QProgressBar ignores a value
    // outside its range, so larger limits need a larger range here.
    balken->setRange(0, 5);
    balken->setValue(0);
    balken->setTextVisible(false);
    balken->hide();
    return balken;
}

void setzeText(QLabel *label, const QString &text)
{
    // No layout manages these labels, so each must be resized to its new text or it would be cut
    // off.
    label->setText(text);
    label->adjustSize();
}

} // namespace

TSpieler::TSpieler(int index, QWidget *spielfenster)
{
    const QString &name = Konfiguration->SpielerName[index];
    Level = 1;

    Rahmen = new QGroupBox(spielfenster);
    // The panels stand side by side with a gap of 10: index 0 starts at x = 435, index 1 at 160 +
    // 435 = 595.
    Rahmen->setGeometry(index * (RahmenBreite + 10) + 435, 55, RahmenBreite, RahmenHoehe);
    setBackgroundColour(Rahmen, clBtnFace);
    Rahmen->setTitle(name);
    Rahmen->show();

    // A sibling made after Rahmen is stacked above it, so this strip covers the frame's top 27
    // pixels.
    Titelrahmen = new QGroupBox(spielfenster);
    Titelrahmen->setGeometry(Rahmen->x(), Rahmen->y(), Rahmen->width(), TitelrahmenHoehe);
    setBackgroundColour(Titelrahmen, clBtnFace);
    Titelrahmen->show();

    Titel = new QLabel(Titelrahmen);
    Titel->setGeometry(2, 7, Titelrahmen->width() - 4, Titelrahmen->height() - 9);
    setBackgroundColour(Titel, clTitleBlue);
    setTextColour(Titel, clWhite);
    QFont titelSchrift = spielfenster->font();
    titelSchrift.setPointSize(10);
    Titel->setFont(titelSchrift);
    Titel->setText(name);
    Titel->show();

    LevelText = new QLabel *[AnzahlLevel];
    for (std::int32_t &treffer : Treffer)
        treffer = 0;
    Punkte = 0;
    Fehler = 0;

    for (int i = 0; i < AnzahlLevel; ++i) {
        LevelText[i] = neuesLabel(Rahmen);
        // The labels have no text yet, so the row height comes from the font.
        const int h = LevelText[i]->fontMetrics().height();
        LevelText[i]->move(TextLinks, i * (h + 5) + 35);
        LevelText[i]->hide();
    }
    const int h = LevelText[0]->fontMetrics().height();

    LevelBalken = new QProgressBar *[AnzahlLevel];
    for (int i = 0; i < AnzahlLevel; ++i)
        LevelBalken[i] = neuerBalken(Rahmen, LevelText[i]->y());

    FehlerText = neuesLabel(Rahmen, clBlue);
    // The tenth level row starts at 9 * (h + 5) + 35 and ends at 10 * h + 80, which leaves 5
    // pixels above this row.
    FehlerText->move(TextLinks, h * 10 + 85);
    FehlerText->hide();

    FehlerBalken = neuerBalken(Rahmen, FehlerText->y());

    PunkteText = neuesLabel(Rahmen, clRed);
    PunkteText->move(TextLinks, h * 11 + 90);
    setzeText(PunkteText, tr("Punkte"));
    PunkteText->show();

    PunkteWert = neuesLabel(Rahmen, clBlack);
    PunkteWert->move(BalkenLinks, PunkteText->y());
    setzeText(PunkteWert, QStringLiteral(" ") + QString::number(Punkte));
    PunkteWert->show();

    Anzeigen();
}

TSpieler::~TSpieler()
{
    hideAndDeleteLater(FehlerText);
    hideAndDeleteLater(FehlerBalken);
    if (LevelText) {
        for (int i = 0; i < AnzahlLevel; ++i)
            hideAndDeleteLater(LevelText[i]);
        // Only the array of pointers is freed at once; the labels themselves wait for the event
        // loop.
        delete[] LevelText;
    }
    if (LevelBalken) {
        for (int i = 0; i < AnzahlLevel; ++i)
            hideAndDeleteLater(LevelBalken[i]);
        delete[] LevelBalken;
    }
    hideAndDeleteLater(Titel);
    hideAndDeleteLater(Titelrahmen);
    hideAndDeleteLater(PunkteText);
    hideAndDeleteLater(PunkteWert);
    hideAndDeleteLater(Rahmen);
}

void TSpieler::Anzeigen()
{
    const auto zeigeLevel = [this](int i, PackedColour farbe) {
        setTextColour(LevelText[i], farbe);
        LevelText[i]->show();
        setzeText(LevelText[i], tr("Level %1:").arg(i + 1));
        LevelBalken[i]->show();
        LevelBalken[i]->setValue(Treffer[i]);
    };
    for (int i = 0; i < AnzahlLevel; ++i)
        zeigeLevel(i, clBlack);
    // Painting all rows black first takes the red off a level already passed. Level must lie in 1
    // to 10, as it indexes the arrays here.
    zeigeLevel(Level - 1, clRed);

    setTextColour(FehlerText, clBlue);
    FehlerText->show();
    setzeText(FehlerText, tr("Fehler "));
    FehlerBalken->show();
    FehlerBalken->setValue(Fehler);

    setzeText(PunkteWert, QStringLiteral(" ") + QString::number(Punkte));
}

void TSpieler::Hervorheben()
{
    // Anzeigen does not touch the frame's colour, so the red outlasts later refreshes.
    setTextColour(Rahmen, clRed);
    Anzeigen();
}
