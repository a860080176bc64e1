// Global state of the train movement: declared here, defined in stav.cpp.
#pragma once

// ==== panel1: the bar-gauge maxima read by the panel ========================
#include <cstdint>

#include "core/pole.h"

// Full length of the set that bar gauge 1..3 measures (metres); 0 until the
// auxiliary-post logic sets it. Saved with the situation.
extern PevnePole<uint16_t, 1, 3> DelkyUG;
// ==== end panel1 ============================================================
// ==== panel4: the score shown in the header ================================
// The score achieved and the largest score reachable so far; saved with the
// situation.
extern int32_t Skore;
extern int32_t SkoreMax;
// ==== end panel4 ============================================================

// Puts every variable of this folder back to its value at program start.
void VynulujStavPohybu();
// What a new run starts from: no score and no reachable score.
void VynulujBehPohybu();
