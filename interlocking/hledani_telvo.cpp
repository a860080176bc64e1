// The editions' route search: four candidates, and element codes taken as
// they are (kinds 1..8; no code 11000 + i for a main signal).
#include <cstdint>

#include "core/kody.h"
#include "interlocking/hledani.h"

bool HledejCestuTelvo(uint16_t start, uint16_t konec, int kandidat, uint16_t prujezdni) {
  const int k = (kandidat >= 1 && kandidat <= 4) ? kandidat : 0;
  char rezim = 'V';
  if (start > 2000) {
    rezim = 'P';
    start = uint16_t(start - 1000);
  }
  return HledejCestuZeZacatku(rezim, DruhKodu(start), IndexKodu(start), konec, k, prujezdni);
}

int32_t SouradniceXPrvkuTelvo(uint16_t kod) { return PolohaPrvku(kod).x; }
int32_t SouradniceYPrvkuTelvo(uint16_t kod) { return PolohaPrvku(kod).y; }
