// The editions' forms of the saved situation's blocks.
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
  std::vector<uint8_t> zbytek(1, 0);
  zbytek.insert(zbytek.end(), VyberZasobniku.begin(), VyberZasobniku.end());
  zbytek.insert(zbytek.end(), 3, 0);
  zbytek.insert(zbytek.end(), Nastaveni.bajt, Nastaveni.bajt + TNastaveni::kPocet);
  zbytek.insert(zbytek.end(), 2, 0);
  std::vector<uint8_t> vstupy;
  ZapisZaznam(VstupyNaTrat[1], vstupy);
  ZapisZaznam(VstupyNaTrat[2], vstupy);
  zbytek.insert(zbytek.end(), vstupy.begin(), vstupy.begin() + 37);
  return zbytek;
}
