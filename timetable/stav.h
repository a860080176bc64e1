// Global state of the timetable and situations: declared here, defined in stav.cpp.
#pragma once

// Puts every variable of this folder back to its value at program start.
void VynulujStavJizdnihoRadu();
