#include "game/Tafel1.h"
