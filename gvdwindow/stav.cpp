#include "gvdwindow/stav.h"

int32_t ZnackaGVD = 0;

void VynulujStavOknaGVD() { ZnackaGVD = 0; }
