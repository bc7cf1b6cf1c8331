#include "game/Konfiguration1.h"

TKonfiguration *Konfiguration = nullptr;
TKonfiguration::TKonfiguration() = default;
void TKonfiguration::WendeVorgabeAn(int) {}
