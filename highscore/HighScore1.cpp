#include "highscore/HighScore1.h"
