#include "panel/stav.h"

void VynulujStavPanelu() {}
