// Empty until the full redraw is built.
#include "panel/prekresleni.h"

void PrekresliPanel(uint8_t rezim) { (void)rezim; }
