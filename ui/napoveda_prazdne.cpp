// The help window is not built yet.
#include "ui/zalozky.h"

void ZobrazNapovedu() {}
