#include "interlocking/stav.h"

// ==== panel1: route slots and the crossing switch read by the panel ========
namespace {
PevnePole<TJizdniCesta, 1, 60> VolneCesty() {
  PevnePole<TJizdniCesta, 1, 60> p;
  for (TJizdniCesta& c : p) c = "*";
  return p;
}
}  // namespace

PevnePole<TJizdniCesta, 1, 60> SeznamCestV = VolneCesty();
uint8_t UvolnitPrejezdy = 1;
// ==== end panel1 ============================================================

void VynulujStavZabezpeceni() {
  SeznamCestV = VolneCesty();  // panel1
  UvolnitPrejezdy = 1;         // panel1
}
