// Global state of the interlocking: declared here, defined in stav.cpp.
#pragma once

// ==== panel1: route slots and the crossing switch read by the panel ========
#include <cstdint>

#include "core/pole.h"
#include "core/zaznamy_graf.h"

// Train routes, slots 1..60; "*" marks a free slot. A main signal holds its
// train route as 1000 + slot.
extern PevnePole<TJizdniCesta, 1, 60> SeznamCestV;
// 1 except while a cancelled route is redrawn grey, when it holds that
// route's own crossing flag: the crossing counts fall only while it is 1.
extern uint8_t UvolnitPrejezdy;
// ==== end panel1 ============================================================

// Puts every variable of this folder back to its value at program start.
void VynulujStavZabezpeceni();
