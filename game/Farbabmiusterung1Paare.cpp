// The game screen's colour sets and pairs: dealing, choosing, placing and
// revealing the patches, and the hidden answer display.
#include "game/Farbabmiusterung1.h"

#include "game/Konfiguration1.h"
#include "game/Tafel1.h"
#include "platform/controls/AnimationControl.h"
#include "platform/controls/ShapeControl.h"
#include "platform/runtime/Pause.h"
#include "platform/runtime/ProcessRandom.h"

#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int EnthuellungsPause = 500; // ms
constexpr int Rand = 30;               // the pair keeps this distance from the field's top and left edge

// 30 plus a random number below spanne, without a draw for an empty range.
std::int32_t zufallsStelle(std::int32_t spanne)
{
    return Rand + (spanne != 0 ? ProcessRandom::below(spanne) : 0);
}

} // namespace

void TFarbabmusterung::NeueFarben()
{
    Tafeln[1]->NeueGrundfarbe();
    const std::int32_t a = ProcessRandom::below(2) == 0 ? 1 : -1;
    Tafeln[0]->Abweichung(*Tafeln[1], a);
    Tafeln[2]->Abweichung(*Tafeln[1], -a);
    NeuesPaar();
}

void TFarbabmusterung::NeuesPaar()
{
    m_paarAufSicht.reset(); // replaced before it could be answered
    bool frei[3] = {true, true, true};
    ErsteTafel = ProcessRandom::below(3);
    frei[ErsteTafel] = false;
    do {
        ZweiteTafel = ProcessRandom::below(3);
    } while (!frei[ZweiteTafel]);

    // Hiding schedules the repaint: the field shows no patch during the reveal.
    for (TTafel *tafel : Tafeln) {
        tafel->Flaeche->hide();
        tafel->Beschriftung->hide();
    }

    Platzieren(ErsteTafel, ZweiteTafel);

    TTafel *erste = Tafeln[ErsteTafel];
    TTafel *zweite = Tafeln[ZweiteTafel];
    erste->Animation->show();
    zweite->Animation->show();
    erste->Animation->play(1, 13, 1);
    zweite->Animation->play(1, 13, 1);

    Pause::wait(EnthuellungsPause);

    erste->Animation->hide();
    zweite->Animation->hide();
    erste->Flaeche->show();
    erste->Positioniere();
    zweite->Flaeche->show();
    zweite->Positioniere();

    if (Konfiguration->ZufallsHintergrund) {
        const int rot = ProcessRandom::below(255);
        const int gruen = ProcessRandom::below(255);
        const int blau = ProcessRandom::below(255);
        setzeFeldfarbe(PackedColour(rot + gruen * 256 + blau * 65536));
    } else {
        setzeFeldfarbe(clBtnFace);
    }
    paarGezeigt();
}

void TFarbabmusterung::Platzieren(int erste, int zweite)
{
    TTafel &p = *Tafeln[erste];
    TTafel &q = *Tafeln[zweite];

    p.Links = zufallsStelle(Testfeld->width() - 3 * p.Breite - Rand);
    p.Oben = zufallsStelle(Testfeld->height() - p.Hoehe - Rand);
    q.Links = p.Links + p.Breite + (Konfiguration->MitAbstand ? Rand : 0);
    q.Oben = Konfiguration->ZufallsHoehe ? zufallsStelle(Testfeld->height() - q.Hoehe - Rand) : p.Oben;

    p.Beschriftung->move(p.Links, p.Oben);
    q.Beschriftung->move(q.Links, q.Oben);
    if (BossModus) {
        p.Beschriftung->show();
        q.Beschriftung->show();
    }
    p.Animation->move(p.Links, p.Oben);
    q.Animation->move(q.Links, q.Oben);
}

void TFarbabmusterung::BossClick(QObject *)
{
    if (!SpielLaeuft())
        return;
    BossModus = !BossModus;
    for (TTafel *tafel : Tafeln)
        tafel->Beschriftung->setVisible(BossModus);
}
