// One slot of a route list named by its letter ('V' train routes, 'H'
// shunting routes from main signals, 'P' shunting routes from shunting
// signals) with the per-slot arrays that the crossing logic reads, and the
// signal that starts a route of each list.
#pragma once

#include <cstdint>

#include "core/retezec.h"
#include "core/zaznamy_graf.h"
#include "interlocking/stav.h"

struct TSlotCesty {
  TJizdniCesta* Cesta = nullptr;
  uint8_t* Pozice = nullptr;            // PoziceVCesteV/H/P
  uint8_t* Pocatek = nullptr;           // PocatekPohybuV/H/P
  ShortString<3>* Prejezdy = nullptr;   // PrejezdyCestyV/H/P
  ShortString<3>* Zadane = nullptr;     // ZadanePrejezdyCestyV/H/P
  uint8_t* Pozadan = nullptr;           // PrejezdPozadanV/H/P
  uint8_t* Potvrzen = nullptr;          // PrejezdPotvrzenV/H/P
};

// The slot's arrays; false (and nothing set) for a letter that names no
// list or a slot outside the list, so slot 0 is never read.
bool SlotCesty(char seznam, long slot, TSlotCesty& s);
// Number of slots of the list (0 for a letter that names none).
inline long PocetSlotu(char seznam) {
  return seznam == 'V' ? kSlotuV : seznam == 'H' ? kSlotuH : seznam == 'P' ? kSlotuP : 0;
}
// The route string of a slot of list 'V', 'H' or 'P' (any other letter
// reads 'P'); the slot must lie within the list.
inline const TJizdniCesta& CestaSlotu(char seznam, long slot) {
  return seznam == 'V' ? SeznamCestV[slot] : seznam == 'H' ? SeznamCestH[slot] : SeznamCestP[slot];
}

// The signal that starts routes of a list: main signal a for 'V' and 'H',
// shunting signal a for 'P'. Its element code; its route reference (0 when
// the signal does not exist); its approach time toward level crossings
// (nullptr when the signal does not exist); its orientation bit 0x80.
uint16_t KodNavestidlaSeznamu(long navestidlo, char seznam);
int32_t OdkazNavestidlaSeznamu(long navestidlo, char seznam);
uint16_t* DobaPriblizeniNavestidla(long navestidlo, char seznam);
bool NavestidloObracene(long navestidlo, char seznam);
