// Procedures of the panel that are not built yet: each is empty here until
// its real definition replaces it.
#include "panel/variantni_body.h"

void ZobrazVariantniBody(int rezim) { (void)rezim; }
