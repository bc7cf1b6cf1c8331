#include "game/Spieler1.h"
