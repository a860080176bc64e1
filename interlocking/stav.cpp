#include "interlocking/stav.h"

void VynulujStavZabezpeceni() {}
