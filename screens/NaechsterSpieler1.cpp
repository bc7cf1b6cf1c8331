#include "screens/NaechsterSpieler1.h"
