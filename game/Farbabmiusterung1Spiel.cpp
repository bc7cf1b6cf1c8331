// The course of a game on the game screen: start and end, the clock with its
// icons, and the change of turns.
#include "game/Farbabmiusterung1.h"

#include "game/Hardware1.h"
#include "game/HideAndDeleteLater.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"
#include "game/MediaFiles.h"
#include "game/Spieler1.h"
#include "game/Tafel1.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/ImageControl.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/sound/SoundPlayer.h"
#include "screens/NaechsterSpieler1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int AnzahlUhren = 12;

} // namespace

void TFarbabmusterung::Spielstart()
{
    if (SpielLaeuft()) {
        // Never two games at once: the old one ends as the back button ends it.
        UhrAngehalten = 1;
        Uhr->stop();
        Spielende();
    }

    bool naechsterSpielerGezeigt = false;
    try {
        Uhr->setFileName(MediaFiles::clockClip);
        BossModus = false;

        for (TTafel *&tafel : Tafeln)
            tafel = new TTafel(Testfeld);

        // One or two: there are two names, and the turn order indexes them.
        m_anzahlSpieler = std::clamp(Konfiguration->AnzahlSpieler, 1, 2);
        Spielerliste = new TSpieler *[m_anzahlSpieler] {};
        for (int i = 0; i < m_anzahlSpieler; ++i)
            Spielerliste[i] = new TSpieler(i, this);

        AktiverSpieler = 0;
        naechsterSpielerGezeigt = m_anzahlSpieler > 1;
        Spielerwechsel();

        Uhren = new ImageControl *[AnzahlUhren] {};
        for (int i = 0; i < AnzahlUhren; ++i) {
            ImageControl *uhr = Uhren[i] = new ImageControl(GroupBox1);
            uhr->loadFromFile(MediaFiles::clockPicture);
            uhr->setTransparent(true);
            uhr->hide();
            uhr->setGeometry(130 + 35 * (i / 3), 12 + 35 * (i % 3), uhr->picture().width(), uhr->picture().height());
        }

        m_spielLaeuft = true;
        aufzeichnungBeginnen();
        UhrAngehalten = 1;
        starteUhr();
        VerbrauchteUhren = 0;
        UhrenAnzeigen();
        NeueFarben();
    } catch (...) {
        // A game that could not start leaves nothing behind, and the next
        // start begins afresh.
        spielAbbrechen(naechsterSpielerGezeigt);
        throw;
    }
    showModeless();
}

void TFarbabmusterung::Spielende()
{
    aufzeichnungBeenden();
    m_spielLaeuft = false;
    if (Uhr->isPlaying()) {
        // No clock event may reach a finished game.
        UhrAngehalten = 1;
        Uhr->stop();
    }
    spielFreigeben();
    if (Tonausgabe && Tonausgabe->TonAn)
        MediaPlayer->close();
    close();
}

void TFarbabmusterung::spielFreigeben()
{
    if (Spielerliste) {
        for (int i = 0; i < m_anzahlSpieler; ++i)
            delete Spielerliste[i];
        delete[] Spielerliste;
        Spielerliste = nullptr;
    }
    m_anzahlSpieler = 0;

    for (TTafel *&tafel : Tafeln) {
        delete tafel;
        tafel = nullptr;
    }

    if (Uhren) {
        for (int i = 0; i < AnzahlUhren; ++i) {
            hideAndDeleteLater(Uhren[i]);
        }
        delete[] Uhren;
        Uhren = nullptr;
    }
    m_gedrueckt = nullptr;
}

void TFarbabmusterung::spielAbbrechen(bool naechsterSpielerGezeigt)
{
    aufzeichnungBeenden();
    m_spielLaeuft = false;
    if (Uhr->isPlaying()) {
        UhrAngehalten = 1;
        Uhr->stop();
    }
    spielFreigeben();
    // The turn of a game that never started is not announced.
    if (naechsterSpielerGezeigt && NaechsterSpieler)
        NaechsterSpieler->hide();
}

void TFarbabmusterung::EndeClick(QObject *)
{
    UhrAngehalten = 1;
    Uhr->stop();
    if (SpielLaeuft())
        Spielende();
    else
        close();
}

// A close from outside must not leave a game running unseen. It ends the
// game as "Zurück" does, but never inside a handler that is still using the
// game (a reveal's pause): then the end waits until that handler returns.
// While a modal screen is up the back button cannot be pressed, and the
// close is refused likewise.
void TFarbabmusterung::closeEvent(QCloseEvent *event)
{
    if (!SpielLaeuft()) {
        FormWindow::closeEvent(event);
        return;
    }
    const QWidget *modal = FormWindow::modalOnTop();
    if (modal && modal != this) {
        event->ignore();
        return;
    }
    HandlerGuard::notify(this, [this] {
        if (SpielLaeuft())
            EndeClick(Ende);
    });
    if (SpielLaeuft())
        event->ignore(); // the game ends, and hides the screen, once the handler has returned
    else
        FormWindow::closeEvent(event);
}

void TFarbabmusterung::Spielerwechsel()
{
    AktiverSpieler += 1;
    if (AktiverSpieler > m_anzahlSpieler)
        AktiverSpieler = 1;

    if (m_anzahlSpieler > 1) {
        const QString &name = Konfiguration->SpielerName[AktiverSpieler - 1];
        //: %1 is the name of the player whose turn it is
        NaechsterSpieler->Spielername->setText(tr("%1 ist an der Reihe ").arg(name));
        // A turn can change behind the modal winner screen, which stays in
        // front.
        NaechsterSpieler->showModeless();
    }

    for (int i = 0; i < m_anzahlSpieler; ++i)
        setBackgroundColour(Spielerliste[i]->Titel, clBtnFace);
    TSpieler &spieler = aktiverSpieler();
    setBackgroundColour(spieler.Titel, clTitleBlue);
    Levelstand->SetzeLevel(spieler.Level);
    spieler.Hervorheben();
}

void TFarbabmusterung::starteUhr()
{
    Uhr->play(1, MediaFiles::clockFrames, Konfiguration->UhrWiederholungen);
    Uhr->setTransparent(true);
}

void TFarbabmusterung::UhrStart(QObject *)
{
    UhrAngehalten = 0;
}

void TFarbabmusterung::UhrStop(QObject *)
{
    if (!SpielLaeuft() || UhrAngehalten == 1)
        return;
    VerbrauchteUhren += 1;
    versteckeUhren(VerbrauchteUhren);
    paarBeendet(std::nullopt, std::nullopt);
    NeuesPaar();
    if (VerbrauchteUhren < Konfiguration->UhrenProZug) {
        starteUhr();
        return;
    }
    Spielerwechsel();
    VerbrauchteUhren = 0;
    starteUhr();
    UhrenAnzeigen();
    NeueFarben();
}

void TFarbabmusterung::versteckeUhren(int anzahl)
{
    if (!Uhren)
        return;
    for (int i = 0; i < std::min(anzahl, AnzahlUhren); ++i)
        Uhren[i]->hide();
}

void TFarbabmusterung::UhrenAnzeigen()
{
    if (!Uhren)
        return;
    const int proZug = std::clamp(Konfiguration->UhrenProZug, 0, AnzahlUhren);
    for (int i = 0; i < proZug; ++i)
        Uhren[i]->show();
    for (int i = proZug; i < AnzahlUhren; ++i)
        Uhren[i]->hide();
    versteckeUhren(VerbrauchteUhren);
}
