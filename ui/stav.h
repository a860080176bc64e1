// Global state of the main window and input: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/pole.h"

class TTelvo;

// The main form; nullptr until the main block creates it.
extern TTelvo* Telvo;

// --- Mouse over the panel ---

// The last press on PaintBox1 and its button code (1 left, 2 right, 4
// middle; 0 while no press is being handled).
extern int32_t KlikX, KlikY;
extern int32_t KlikTlacitko;
// The last mouse position over PaintBox1.
extern int32_t MysX, MysY;

// --- Overlay panels ---

// Open overlay panels (train-number entry, text window).
extern int32_t OtevrenaOkna;
// Listed areas and the seconds counted on the area panel; the area code
// remembered from the last run (moblast.txt).
extern uint8_t PocetOblasti;
extern uint16_t OdpocetOblasti;
extern std::string PosledniOblast;

// --- Stored route requests ---

// Route requests kept for a replay (two codes each); the area load clears
// them.
struct TUlozenaVolba {
  uint16_t prvni = 0;
  uint16_t druha = 0;
};
extern PevnePole<TUlozenaVolba, 1, 20> UlozeneVolbyCest;

// The platform always has a pointing device; tests clear this to take the
// path of a machine without one.
extern uint8_t MysPritomna;

// ==== Hover display: what was described last (panel3) ======================
// The run and the consent box whose information line the hover display
// showed last; 0 none. Clearing the message line forgets both, so that
// hovering shows them again.
extern uint16_t PosledniVlakInfo;
extern uint16_t PosledniSouhlasInfo;
// ==== end of hover display =================================================

// Puts every variable of this folder back to its value at program start.
void VynulujStavRozhrani();
