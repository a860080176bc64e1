// Global state of the timetable-graph window: declared here, defined in stav.cpp.
#pragma once

class TDvkGVD;

// The graph form; nullptr in the area editions, which have none.
extern TDvkGVD* DvkGVD;

// Puts every variable of this folder back to its value at program start.
void VynulujStavOknaGVD();
