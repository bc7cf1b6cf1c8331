#include "screens/Gewonnen1.h"
