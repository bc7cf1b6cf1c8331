#include "game/Farbabmiusterung1.h"
