// Global state of the simulation core: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>

// Position of the line descrambler (1..19): set to 1 before every pass over a
// file with scrambled lines, carried from one scrambled line to the next.
extern int32_t PoziceSifry;

// Puts every variable of this folder back to its value at program start.
void VynulujStavJadra();
