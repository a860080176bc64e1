#include "gvdwindow/stav.h"

TDvkGVD* DvkGVD = nullptr;

void VynulujStavOknaGVD() {}
