#pragma once

#include "platform/controls/ShapeType.h"

#include <QString>
#include <cstdint>

// Everything that parametrises a game: names, player count, colour step,
// the fixed rule constants and the values of the chosen difficulty grade.
class TKonfiguration
{
public:
    TKonfiguration();

    QString SpielerName[2];
    std::int32_t Farbabstand = 0;
    std::int32_t TrefferProLevel = 5;
    std::int32_t AnzahlSpieler = 2;
    std::int32_t FarbeMin = 0;
    std::int32_t FarbeMax = 0;
    std::int32_t UhrenProZug = 9;
    std::int32_t UhrWiederholungen = 2;
    std::int32_t FehlerProUhr = 5;
    std::int32_t Schwierigkeitsstufe = 0;
    bool ZufallsHintergrund = false;
    bool MitAbstand = false;
    bool ZufallsHoehe = false;
    ShapeType Tafelform = stRectangle;

    // Writes the preset row of a difficulty grade (game/GradeTable.h); an
    // index outside the table writes nothing.
    void WendeVorgabeAn(int stufe);
};

extern TKonfiguration *Konfiguration;
