// Global state of the timetable-graph window: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>

// Follow mark: a SimulacniCas after which the panel is redrawn once; 0 or
// less means none.
extern int32_t ZnackaGVD;

class TDvkGVD;

// The graph form; nullptr in the area editions, which have none.
extern TDvkGVD* DvkGVD;

// Puts every variable of this folder back to its value at program start.
void VynulujStavOknaGVD();
