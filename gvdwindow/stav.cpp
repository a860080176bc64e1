#include "gvdwindow/stav.h"

void VynulujStavOknaGVD() {}
