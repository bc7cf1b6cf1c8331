// The game screen's record of what the game measured: every pair on show is
// handed to the recorder as it leaves the screen, answered or not. Nothing
// here draws, waits or changes the game.
#include "game/Farbabmiusterung1.h"

#include "game/Konfiguration1.h"
#include "game/Spieler1.h"
#include "game/Tafel1.h"
#include "results/MonitorProfile.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// The channel a copy was shifted in, against the base colour (patch 1).
std::optional<Channel> kanalVon(const TTafel &tafel, const TTafel &basis)
{
    if (tafel.Rot != basis.Rot)
        return Channel::Red;
    if (tafel.Gruen != basis.Gruen)
        return Channel::Green;
    return std::nullopt;
}

Channel kanalDesPaares(const TTafel &erste, const TTafel &zweite, const TTafel &basis)
{
    const std::optional<Channel> a = kanalVon(erste, basis);
    const std::optional<Channel> b = kanalVon(zweite, basis);
    if (a && b && *a != *b)
        return Channel::Both;
    return a ? *a : b.value_or(Channel::Red);
}

QRgb farbeVon(const TTafel &tafel)
{
    return qRgb(tafel.Rot, tafel.Gruen, tafel.Blau);
}

} // namespace

void TFarbabmusterung::aufzeichnungBeginnen()
{
    QStringList namen;
    for (int i = 0; i < m_anzahlSpieler; ++i)
        namen.append(Konfiguration->SpielerName[i]);
    m_paarAufSicht.reset();
    m_aufzeichnung.startGame(namen, MonitorProfile::indexOf(screen()));
}

// At the end of NeuesPaar, when the two patches are on show.
void TFarbabmusterung::paarGezeigt()
{
    const TTafel *links = tafelAufDerSeite(true);
    const TTafel *rechts = tafelAufDerSeite(false);
    if (!links || !rechts || !SpielLaeuft())
        return;
    m_linkeTafel = links == Tafeln[ErsteTafel] ? ErsteTafel : ZweiteTafel;
    PairRecord paar;
    paar.shownAt = QDateTime::currentMSecsSinceEpoch();
    paar.player = Konfiguration->SpielerName[AktiverSpieler - 1];
    paar.grade = Konfiguration->Schwierigkeitsstufe;
    paar.level = aktiverSpieler().Level;
    paar.step = Konfiguration->Farbabstand;
    paar.channel = kanalDesPaares(*links, *rechts, *Tafeln[1]);
    paar.left = farbeVon(*links);
    paar.right = farbeVon(*rechts);
    paar.brighter = links->Modus > rechts->Modus ? Side::Left : Side::Right;
    m_paarAufSicht = std::move(paar);
    m_paarSeit = GameRecorder::steadyMs();
}

// The pair on show leaves the screen: answered (right or wrong, with the
// patch pressed or none for a click beside them) or not. A pair that a new
// one replaces before it could be answered (the first of two reveals) was
// never on show for the player and is not recorded. The time runs from the
// pair's appearing after its reveal, so a press queued during the reveal
// and handled right after it counts as early.
void TFarbabmusterung::paarBeendet(std::optional<Side> gedrueckt, std::optional<bool> richtig)
{
    if (!m_paarAufSicht)
        return;
    PairRecord paar = std::move(*m_paarAufSicht);
    m_paarAufSicht.reset();
    paar.pressed = gedrueckt;
    paar.correct = richtig;
    const std::int64_t seit = std::clamp<std::int64_t>(GameRecorder::steadyMs() - m_paarSeit, 0, INT_MAX);
    paar.reactionMs = richtig ? int(seit) : 0;
    m_aufzeichnung.record(std::move(paar));
}

void TFarbabmusterung::aufzeichnungBeenden()
{
    paarBeendet(std::nullopt, std::nullopt);
    m_aufzeichnung.finishGame();
}

bool TFarbabmusterung::aufzeichnungAbgebrochenSichern()
{
    paarBeendet(std::nullopt, std::nullopt);
    return m_aufzeichnung.saveCutShort();
}
