// Global state of the main window and input: declared here, defined in stav.cpp.
#pragma once

// Puts every variable of this folder back to its value at program start.
void VynulujStavRozhrani();
