// The editions' passage of a starting train: the signal's route-state word
// loses only the mark of a train tied to the route.
#include "interlocking/pruchod.h"

void DojezdNaKonecCestyTelvo(long a, int druh, long index) { DojezdNaKonecCestyDle(a, druh, index, 0x0001); }
