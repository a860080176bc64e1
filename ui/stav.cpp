#include "ui/stav.h"

void VynulujStavRozhrani() {}
