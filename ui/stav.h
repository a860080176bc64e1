// Global state of the main window and input: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>

// ==== Hover display: what was described last (panel3) ======================
// The run and the consent box whose information line the hover display
// showed last; 0 none. Clearing the message line forgets both, so that
// hovering shows them again.
extern uint16_t PosledniVlakInfo;
extern uint16_t PosledniSouhlasInfo;
// ==== end of hover display =================================================

// Puts every variable of this folder back to its value at program start.
void VynulujStavRozhrani();
