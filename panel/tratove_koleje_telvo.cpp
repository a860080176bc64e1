// The editions' line sections.
#include "panel/tratove_koleje.h"

void KresliUsekTelvo(long usek, int barva) { KresliRetezUseku(usek, barva, true); }
