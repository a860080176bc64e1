// The editions' hit tests of route points and line-track runs.
#include "ui/mys.h"

char DejStaniciBoduCestyTelvo(unsigned druh, unsigned index) { return DejStaniciBoduCestyDle(druh, index, true); }
long NajdiVlakNaTratiTelvo(int x, int y) { return NajdiVlakNaTratiDle(x, y, true); }
