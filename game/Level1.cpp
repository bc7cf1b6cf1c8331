#include "game/Level1.h"

TLevel *Levelstand = nullptr;
TLevel::TLevel() = default;
