#include "ui/stav.h"

// ==== Hover display (panel3) ===============================================
uint16_t PosledniVlakInfo = 0;
uint16_t PosledniSouhlasInfo = 0;
// ==== end of hover display =================================================

void VynulujStavRozhrani() {
  PosledniVlakInfo = 0;
  PosledniSouhlasInfo = 0;
}
