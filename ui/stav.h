// Global state of the main window and input: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/pole.h"

class TTelvo;

// The main form; nullptr until the main block creates it.
extern TTelvo* Telvo;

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

// Puts every variable of this folder back to its value at program start.
void VynulujStavRozhrani();
