// Global state of the timetable and situations: declared here, defined in stav.cpp.
#pragma once

#include <cstdint>

#include "core/pole.h"
#include "core/retezec.h"

// Seconds until the departure of the train standing before the signal that
// the economical crossing rule last looked at; 0 none.
extern int32_t SekundyDoOdjezdu;

// ==== Day's train list (panel3: the parts the station train list reads) =====
// One entry of the day's train list.
struct TVlakDne {
  int32_t Cislo = 0;         // train number
  uint16_t Zaznam = 0;       // record number of its timetable line
  uint8_t Zpozdeni = 0;      // random entry delay in minutes
  ShortString<4> Cas;        // entry time HHMM; the delayed time after sorting
  uint8_t JedeDnes = 0;      // 1 when the train runs on the simulated day
};
// The list, indexed from 0, with PocetVlakuDne entries in use.
extern PevnePole<TVlakDne, 0, 2000> VlakyDne;
extern uint16_t PocetVlakuDne;
// First timetable line that is not a timed line with an entry station: the
// end of the timed part of the list.
extern uint16_t PrvniNecasovanyRadek;
// Dispatch pointer into the list.
extern uint16_t UkazatelVypousteni;
// ==== end of day's train list ===============================================
// ==== panel1: the saved-situation start flag read by the panel =============

// 1 from the choice of a saved situation until the simulation has started
// from it (the full redraw also raises it while it draws the consent boxes).
extern uint8_t StartZeZaznamu;
// ==== end panel1 ============================================================

// --- The saved situation chosen for the next start ---

// The letter of the slot of the saved situation chosen for the next start
// ('A'..'Z', '!' the newest autosave, '@' none chosen); whether one was
// chosen is StartZeZaznamu (panel/stav.h).
extern char ZvolenySlot;
// 1 from the start of the timetable load until the start situation is in
// place: arrivals then carry no penalties.
extern uint8_t NacitaniStartu;

// --- Paths of engines (timetable/trasy.h) ---

// The station track whose engine waits for the station its path leads to,
// and 1 while that click is awaited.
extern uint16_t PozadavekTrasy;
extern uint8_t CekaNaCilTrasy;

// Puts every variable of this folder back to its value at program start.
void VynulujStavJizdnihoRadu();
// The timetable's timers and markers of a run, as every start and new start
// resets them (the random line event, the letters of the train-number
// series, the start-situation loader's flags, the blank timetable line);
// none of them is built yet.
void VynulujBehJizdnihoRadu();
