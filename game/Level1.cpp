/*
 * Counts levels up and narrows the colour step as they rise.
 */
#include "game/Level1.h"

#include "game/Konfiguration1.h"

TLevel *Levelstand = nullptr;

TLevel::TLevel() = default;

void TLevel::Aufsteigen(std::int32_t &level)
{
    ++level;
}

void TLevel::SetzeLevel(std::int32_t level)
{
    // Level 1 gives a step of 14, level 10 one of 5.
    Konfiguration->Farbabstand = 15 - level;
}
