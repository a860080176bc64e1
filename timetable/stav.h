// Global state of the timetable and situations: declared here, defined in stav.cpp.
#pragma once

// ==== panel1: the saved-situation start flag read by the panel =============
#include <cstdint>

// 1 from the choice of a saved situation until the simulation has started
// from it (the full redraw also raises it while it draws the consent boxes).
extern uint8_t StartZeZaznamu;
// ==== end panel1 ============================================================

// Puts every variable of this folder back to its value at program start.
void VynulujStavJizdnihoRadu();
