// Links of the track graph: neighbours of signals, the element in front of a
// station track or window, names of route starts. Every index taken from a
// record is checked: a link to a record that does not exist reads as an
// empty record.
#pragma once

#include <cstdint>
#include <string>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"

// Stores the four values as the record's link slots 1..4.
template <typename Z>
void UlozCtyriSlova(uint16_t s1, uint16_t s2, uint16_t s3, uint16_t s4, Z& zaznam) {
  zaznam.Sousede[0] = s1;
  zaznam.Sousede[1] = s2;
  zaznam.Sousede[2] = s3;
  zaznam.Sousede[3] = s4;
}

// The lookups below run for every signal and track many times a tick, so
// they are inline; each still reads a missing record as an empty one.

// Link slot (1..4) of end 1 or 2 of a signal by its flag word: a signal
// facing 'S' uses slots 1 and 2, a reversed one (flag 0x80) slots 3 and 4.
inline uint8_t SlotSousedaDlePriznaku(uint16_t priznaky, uint8_t konec) {
  return uint8_t(((priznaky & 0x80) ? 3 : 1) + (konec == 2 ? 1 : 0));
}

// Link slot (1..4) of end 1 or 2 of a signal: main signal `index` when kind
// is 1, shunting signal `index` for any other kind.
inline uint8_t UrciSlotSouseda(long index, uint8_t druh, uint8_t konec) {
  return SlotSousedaDlePriznaku(druh == 1 ? ZaznamNeboNula(HlavniNavestidla, index).Priznaky
                                          : ZaznamNeboNula(SeradovaciNavestidla, index).Priznaky,
                                konec);
}

// Link at end 1 or 2 of the main signal (kind 1) or shunting signal (kind 2)
// that the code names; 0 for any other kind.
inline uint16_t SousedNavestidla(uint16_t kod, uint8_t konec) {
  const unsigned druh = DruhKodu(kod);
  const long i = IndexKodu(kod);
  if (druh == 1) {
    const THlavniNavestidlo& n = ZaznamNeboNula(HlavniNavestidla, i);
    return n.Sousede[SlotSousedaDlePriznaku(n.Priznaky, konec) - 1];
  }
  if (druh == 2) {
    const TSeradovaciNavestidlo& n = ZaznamNeboNula(SeradovaciNavestidla, i);
    return n.Sousede[SlotSousedaDlePriznaku(n.Priznaky, konec) - 1];
  }
  return 0;
}

// Link at end 1 (behind the signal) and end 2 (in front of it).
inline uint16_t NajdiSouseda1(uint16_t kodNavestidla) { return SousedNavestidla(kodNavestidla, 1); }
inline uint16_t NajdiSouseda2(uint16_t kodNavestidla) { return SousedNavestidla(kodNavestidla, 2); }

// The end-1 link of the first main signal whose end-2 link is the code; 0
// when none.
uint16_t NajdiNavestidloDleSouseda(uint16_t kod);

// 'S' or 'L' by the orientation of a main or shunting signal; ' ' for other kinds.
char UrciSmerNavestidla(uint16_t kod);

// Name of the signal that starts a route, without its station letter: codes
// 1000 + i, 2000 + i and 11000 + i name main signal i, 3000 + i shunting
// signal i; empty for other codes.
std::string DejJmenoObjektu(uint16_t kod);

// Index (code mod 1000) of the element in link slot 2 of a station track or
// of a train-number window; 0 for index 0 or a record that does not exist.
inline uint16_t DejPrvekKoleje(long kolej) {
  return uint16_t(IndexKodu(ZaznamNeboNula(StanicniKoleje, kolej).Sousede[1]));
}
inline uint16_t DejPrvekPopisku(long okno) { return uint16_t(IndexKodu(ZaznamNeboNula(OknaVlaku, okno).Sousede[1])); }

// The opposite direction letter: 'S' for 'L', 'L' for 'S'; any other
// character unchanged.
inline char DejOpacnySmer(char smer) { return smer == 'L' ? 'S' : smer == 'S' ? 'L' : smer; }
