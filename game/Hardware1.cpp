#include "game/Hardware1.h"
