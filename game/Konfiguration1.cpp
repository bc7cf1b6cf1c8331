#include "game/Konfiguration1.h"

#include <iterator>

TKonfiguration *Konfiguration = nullptr;

namespace {

struct Vorgabe
{
    bool zufallsHintergrund;
    bool mitAbstand;
    bool zufallsHoehe;
    std::int32_t uhrWiederholungen;
    ShapeType tafelform;
};

// One row per difficulty grade, "Sehr leicht" to "Sehr schwer".
constexpr Vorgabe Vorgaben[] = {
    {false, false, false, 2, stRoundRect},
    {true, false, false, 2, stEllipse},
    {false, true, true, 2, stRoundSquare},
    {true, true, false, 2, stCircle},
    {true, true, true, 1, stCircle},
};

} // namespace

TKonfiguration::TKonfiguration() = default;

void TKonfiguration::WendeVorgabeAn(int stufe)
{
    if (stufe < 0 || stufe >= int(std::size(Vorgaben)))
        return;
    const Vorgabe &vorgabe = Vorgaben[stufe];
    FarbeMin = 0;
    FarbeMax = 255;
    ZufallsHintergrund = vorgabe.zufallsHintergrund;
    MitAbstand = vorgabe.mitAbstand;
    ZufallsHoehe = vorgabe.zufallsHoehe;
    UhrWiederholungen = vorgabe.uhrWiederholungen;
    Tafelform = vorgabe.tafelform;
}
