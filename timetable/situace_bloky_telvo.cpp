// The editions' forms of the saved situation's blocks.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/rozlozeni.h"
#include "core/stav.h"
#include "panel/stav.h"
#include "timetable/situace.h"

// The editions fill the rest of block 84 with what lies after the table in
// their memory: a zero, the queue window's marks, three zeros, the settings
// again, two zeros, and the first line-entry record and a part of the
// second.
std::vector<uint8_t> ZaTabulkouGTelvo() {
  std::vector<uint8_t> vstupy;
  ZapisZaznam(VstupyNaTrat[1], vstupy);
  ZapisZaznam(VstupyNaTrat[2], vstupy);
  constexpr size_t kCastVstupu = 37;
  // Laid out in a buffer of its final size: growing a one-byte vector by
  // inserts makes g++ 12 at -O3 see a copy out of its bounds.
  std::vector<uint8_t> zbytek(1 + VyberZasobniku.Pocet() + 3 + TNastaveni::kPocet + 2 + kCastVstupu, 0);
  uint8_t* z = zbytek.data() + 1;
  z = std::copy(VyberZasobniku.begin(), VyberZasobniku.end(), z) + 3;
  z = std::copy(Nastaveni.bajt, Nastaveni.bajt + TNastaveni::kPocet, z) + 2;
  std::copy(vstupy.begin(), vstupy.begin() + kCastVstupu, z);
  return zbytek;
}
