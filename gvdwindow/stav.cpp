#include "gvdwindow/stav.h"

int32_t ZnackaGVD = 0;
TDvkGVD* DvkGVD = nullptr;

void VynulujStavOknaGVD() { ZnackaGVD = 0; }
