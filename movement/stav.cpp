#include "movement/stav.h"

void VynulujStavPohybu() {}
