// Global state of the timetable-graph window: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>

// Follow mark: a SimulacniCas after which the panel is redrawn once; 0 or
// less means none.
extern int32_t ZnackaGVD;

// Puts every variable of this folder back to its value at program start.
void VynulujStavOknaGVD();
