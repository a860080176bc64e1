// Global state of the timetable and situations: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>

// --- The saved situation chosen for the next start ---

// A saved situation is to be loaded at the start, and the letter of its
// slot ('A'..'Z', '!' the newest autosave, '@' none chosen).
extern uint8_t StartZeZaznamu;
extern char ZvolenySlot;
// 1 from the start of the timetable load until the start situation is in
// place: arrivals then carry no penalties.
extern uint8_t NacitaniStartu;

// Puts every variable of this folder back to its value at program start.
void VynulujStavJizdnihoRadu();
