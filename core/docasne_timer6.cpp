// Stands in for the main form's tick timer until the form answers for it.
#include "core/stav.h"
#include "core/tik.h"

bool Timer6Zapnut() { return Timer6Zapnuto != 0; }
void ZapniTimer6(bool zapnout) { Timer6Zapnuto = zapnout ? 1 : 0; }
