// Running-time shares of the line sections: how a line's running time is
// divided among its sections, per running-time class (1..6), direction (1 'S',
// 2 'L') and speed step (1..20, step s is 10 × s km/h). Computed once per
// area load into JizdniDobyUseku; nothing else writes them.
#pragma once

#include <cstdint>

// The numbers the computation weighs the sections with.
struct TKoeficientyJizdnichDob {
  double sklonLehkych;     // gradient factor of every class but 5
  double sklonTezkych;     // gradient factor of class 5 (goods)
  double srazkaStavajicich;  // speed deduction of classes 4 and 6
  double srazkaOstatnich;  // speed deduction of classes 2, 3 and 5
  double meritkoTridy1;    // class 1 on a section with the speed restriction 0x100
  uint16_t casZastaveni;   // seconds per stop mark of a section
};

// The area's numbers: KoeficientUseku1..4, MeritkoRychlosti, CasZastaveni.
TKoeficientyJizdnichDob KoeficientyOblasti();

// Fills the shares of every line track's sections with the area's numbers.
// A line whose two stations stand at the same place, with a section of speed
// 0 or a gradient that leaves a class no speed keeps shares 0, with a diary
// line.
void SpocitejFaktoryJizdnichDob();
void SpocitejFaktoryJizdnichDob(const TKoeficientyJizdnichDob& k);

// The computation itself. With `priznakyTrate` the flag word of a line track
// decides what the remainder of the line beyond its sections counts for
// (0x2, 0x8: no approach part; 0x4, 0x10: no exit part; with any of them the
// whole remainder at the other end), and class 4 adds the stops at the
// line's ends from the side record; without it the remainder is always
// halved between approach and exit and nothing is added.
void SpocitejPodilyTrati(const TKoeficientyJizdnichDob& k, bool priznakyTrate);
