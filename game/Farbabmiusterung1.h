#pragma once

#include "platform/controls/FormWindow.h"
#include "platform/controls/PackedColour.h"
#include "results/GameRecorder.h"
#include "results/PairRecord.h"

#include <cstdint>
#include <optional>

class AnimationControl;
class ImageControl;
class SoundPlayer;
class TSpieler;
class TTafel;
class QGroupBox;
class QLabel;
class QPushButton;
class BevelPanel;
class QCloseEvent;

// The game screen: the play field with its patches, the player panels, the
// clock with its icons, the back button and the sound player.
//
// The class is spread over five files by concern: Farbabmiusterung1.cpp (the
// layout, the mouse hooks and the arrow keys), Farbabmiusterung1Paare.cpp
// (colour pairs), Farbabmiusterung1Urteil.cpp (judging answers),
// Farbabmiusterung1Spiel.cpp (the course of a game, its clock and turns) and
// Farbabmiusterung1Aufzeichnung.cpp (the record of every pair on show).
class TFarbabmusterung : public FormWindow
{
    Q_OBJECT
public:
    explicit TFarbabmusterung(QWidget *parent = nullptr);
    ~TFarbabmusterung() override;

    QPushButton *Ende = nullptr;
    ImageControl *Image1 = nullptr;
    BevelPanel *Panel1 = nullptr;
    SoundPlayer *MediaPlayer = nullptr;
    ImageControl *Image2 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *StaticText1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    AnimationControl *Uhr = nullptr;
    QLabel *Boss = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QLabel *StaticText2 = nullptr;
    QGroupBox *Testfeld = nullptr;

    std::int32_t ErsteTafel = 0;
    std::int32_t ZweiteTafel = 1;
    std::int32_t AktiverSpieler = 0;
    std::int32_t VerbrauchteUhren = 0;

    // Colour pairs
    void NeueFarben();
    void NeuesPaar();
    void Platzieren(int erste, int zweite);
    void BossClick(QObject *sender);

    // Keys: Left and Right arrow press the left or the right patch on show.
    void FormKeyDown(QObject *sender, int taste);

    // Judging
    void AuswahlLoeschen();
    void Auswerten();
    void TestfeldClick(QObject *sender);

    // Lifecycle, clock and turns
    void Spielstart();
    void Spielende();
    void EndeClick(QObject *sender);
    void Spielerwechsel();
    void UhrStart(QObject *sender);
    void UhrStop(QObject *sender);
    void UhrenAnzeigen();

    bool SpielLaeuft() const { return m_spielLaeuft; }     // between Spielstart and Spielende
    PackedColour Feldfarbe() const { return m_feldfarbe; } // the play field's background
    // What the games measured: every pair on show, as it left the screen.
    const GameRecorder &Aufzeichnung() const { return m_aufzeichnung; }
    // For a program being stopped in the middle of a game: the pairs so far,
    // the one on show too, written marked cut short, without a widget or a
    // box (GameRecorder::saveCutShort). Whether it wrote.
    bool aufzeichnungAbgebrochenSichern();

protected:
    // Clicks on the empty play field and on the hidden hot spot Boss.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closed from outside (the window manager): the game ends as "Zurück" ends it.
    void closeEvent(QCloseEvent *event) override;

private:
    void baueLayout();
    void baueTasten();
    TTafel *tafelAufDerSeite(bool links) const;
    void setzeFeldfarbe(PackedColour farbe);
    TSpieler &aktiverSpieler() const;
    std::int32_t punkteSchritt() const;
    void zaehleFehler(TSpieler &spieler);
    void spieleTon(const QString &datei);
    void starteUhr();
    void versteckeUhren(int anzahl);
    void spielFreigeben();
    void spielAbbrechen(bool naechsterSpielerGezeigt);
    void aufzeichnungBeginnen();
    void paarGezeigt();
    void paarBeendet(std::optional<Side> gedrueckt, std::optional<bool> richtig);
    void aufzeichnungBeenden();

    bool m_spielLaeuft = false;
    std::int32_t m_anzahlSpieler = 0; // players of the game that runs
    PackedColour m_feldfarbe = clBtnFace;
    QObject *m_gedrueckt = nullptr; // Testfeld or Boss while the left button is down on it
    GameRecorder m_aufzeichnung;
    std::optional<PairRecord> m_paarAufSicht; // until it is answered or a clock ends it
    std::int32_t m_linkeTafel = 0;            // the index of its left patch
    std::int64_t m_paarSeit = 0;              // GameRecorder::steadyMs() when it appeared
};

extern TFarbabmusterung *Farbabmusterung;
extern ImageControl **Uhren; // 12 clock icons while a game runs
extern bool BossModus;
extern std::int32_t UhrAngehalten;
