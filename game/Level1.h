#pragma once

#include <cstdint>

// The level tracker: the highest level, and the colour step kept in step with
// the level being played.
class TLevel
{
public:
    TLevel();

    std::int32_t MaxLevel = 10;

    void Aufsteigen(std::int32_t &level);
    void SetzeLevel(std::int32_t level); // Konfiguration->Farbabstand := 15 - level
};

extern TLevel *Levelstand;
