// The game screen's judging of answers: points, hits, errors and forfeited
// clocks, the rise from level to level, the win and the sound cues.
#include "game/Farbabmiusterung1.h"

#include "game/GradeTable.h"
#include "game/Hardware1.h"
#include "game/Konfiguration1.h"
#include "game/Level1.h"
#include "game/MediaFiles.h"
#include "game/Spieler1.h"
#include "game/Tafel1.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/HandlerGuard.h"
#include "platform/sound/SoundPlayer.h"
#include "screens/Gewonnen1.h"

namespace {

bool tonAn()
{
    return Tonausgabe && Tonausgabe->TonAn;
}

} // namespace

TSpieler &TFarbabmusterung::aktiverSpieler() const
{
    return *Spielerliste[AktiverSpieler - 1];
}

std::int32_t TFarbabmusterung::punkteSchritt() const
{
    const GradeTable::Grade *stufe = GradeTable::find(Konfiguration->Schwierigkeitsstufe);
    return stufe ? stufe->points : 0;
}

// One wrong answer; one too many forfeits a clock, which vanishes only when
// the current time unit ends.
void TFarbabmusterung::zaehleFehler(TSpieler &spieler)
{
    spieler.Punkte -= punkteSchritt();
    spieler.Fehler += 1;
    if (spieler.Fehler > Konfiguration->FehlerProUhr) {
        VerbrauchteUhren += 1;
        spieler.Fehler = 0;
    }
}

// A new cue cuts off the one still playing. A cue that cannot be played is
// reported as any error is, and the judging goes on: a missing sound must
// not cost the player a level or a win.
void TFarbabmusterung::spieleTon(const QString &datei)
{
    HandlerGuard::runReportingErrors([&] {
        MediaPlayer->setFileName(datei);
        MediaPlayer->open();
        MediaPlayer->play();
    });
}

void TFarbabmusterung::AuswahlLoeschen()
{
    for (TTafel *tafel : Tafeln) {
        if (tafel)
            tafel->Gewaehlt = 0;
    }
}

void TFarbabmusterung::Auswerten()
{
    for (TTafel *tafel : Tafeln)
        tafel->Flaeche->hide();

    int gewaehlt = 0;
    while (gewaehlt < 3 && !Tafeln[gewaehlt]->Gewaehlt)
        ++gewaehlt;
    if (gewaehlt == 3)
        return; // reached only from a press, which always selects a patch
    const int andere = gewaehlt == ErsteTafel ? ZweiteTafel : ErsteTafel;

    TSpieler &spieler = aktiverSpieler();
    std::int32_t lvl = spieler.Level;

    const bool richtig = Tafeln[gewaehlt]->Modus > Tafeln[andere]->Modus;
    paarBeendet(gewaehlt == m_linkeTafel ? Side::Left : Side::Right, richtig);
    if (richtig) {
        spieler.Punkte += punkteSchritt();
        spieler.Treffer[lvl - 1] += 1;
        if (tonAn())
            spieleTon(MediaFiles::rightAnswerCue);
    } else {
        zaehleFehler(spieler);
        if (tonAn())
            spieleTon(MediaFiles::wrongAnswerCue);
    }
    spieler.Anzeigen();

    if (spieler.Treffer[lvl - 1] >= Konfiguration->TrefferProLevel) {
        Levelstand->Aufsteigen(lvl);
        if (lvl > Levelstand->MaxLevel) {
            if (tonAn())
                spieleTon(MediaFiles::winCue);
            Gewonnen->ZeigeSieger(AktiverSpieler - 1);
            UhrAngehalten = 1;
            Uhr->stop();
            // Ends the game and releases the pressed patch too: nothing of
            // the game may be touched after this.
            Spielende();
            return;
        }
        Levelstand->SetzeLevel(lvl);
        spieler.Level = lvl;
        NeueFarben();
    }
    NeuesPaar();
}

void TFarbabmusterung::TestfeldClick(QObject *)
{
    if (!SpielLaeuft())
        return;
    TSpieler &spieler = aktiverSpieler();
    paarBeendet(std::nullopt, false);
    zaehleFehler(spieler);
    if (tonAn())
        spieleTon(MediaFiles::wrongAnswerCue);
    spieler.Anzeigen();
    NeuesPaar();
}
