// Stand-ins for panel procedures drawn by other parts of the panel that are
// not here yet: they draw nothing.
#include "panel/cary.h"
#include "panel/trate.h"

void KresliRetezCar(long, int) {}

void KresliVlakNaTrati(long, int) {}
