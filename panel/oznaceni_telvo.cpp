// The editions' selection frame of a route's start signal.
#include "panel/oznaceni.h"

void OznacPrvekTelvo(int32_t kod, bool zapnout) {
  if (kod <= 0) return;
  const long i = kod % 1000;
  switch (kod / 1000) {
    case 1: RamHlavnihoNavestidla(i, zapnout ? 2 : 0); break;
    case 2: RamHlavnihoNavestidla(i, zapnout ? 15 : 0); break;
    case 3: RamSeradovacihoNavestidla(i, zapnout ? 15 : 0); break;
    default: break;
  }
}
