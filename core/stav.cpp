#include "core/stav.h"

void VynulujStavJadra() {}
