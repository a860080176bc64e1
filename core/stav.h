// Global state of the simulation core: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/nastaveni.h"

// --- Settings, random generator, area code and data folder ---

// The user's settings for the run.
extern TNastaveni Nastaveni;
// State of the random generator (core/nahoda.h).
extern uint32_t RandSeed;
// The chosen area code (two characters) and its data folder
// ("DATA__" + code + "\").
extern std::string KodOblasti;
extern std::string AdresarDat;

// Puts every variable of this folder back to its value at program start.
void VynulujStavJadra();
