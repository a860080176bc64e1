// The editions' score counters.
#include "core/stav.h"
#include "panel/ukazatele.h"

void KresliSkoreTelvo() { KresliPocitadla(UplynuleMinuty); }
