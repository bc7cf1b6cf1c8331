/*
 * Copies a difficulty grade's preset row into the game's settings.
 */
#include "game/Konfiguration1.h"

#include "game/GradeTable.h"

TKonfiguration *Konfiguration = nullptr;

TKonfiguration::TKonfiguration() = default;

void TKonfiguration::WendeVorgabeAn(int stufe)
{
    const GradeTable::Grade *vorgabe = GradeTable::find(stufe);
    if (!vorgabe)
        return;
    // Each grade gets the same channel limits. Schwierigkeitsstufe, from which the judging takes
    // its points, is not written here.
    FarbeMin = 0;
    FarbeMax = 255;
    ZufallsHintergrund = vorgabe->randomBackground;
    MitAbstand = vorgabe->patchesApart;
    ZufallsHoehe = vorgabe->randomHeights;
    UhrWiederholungen = vorgabe->clockRepeats;
    Tafelform = vorgabe->patchShape;
}
