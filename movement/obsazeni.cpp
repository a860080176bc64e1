/*
 * Tells from an element's plan colour whether it is occupied or free.
 */
#include "movement/obsazeni.h"

#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"

namespace {
bool JeBarvaObsazeni(int barva) { return barva == 12 || barva == 14; }
}  // namespace

bool JeUsekObsazen(long usek) { return JeBarvaObsazeni(ZaznamNeboNula(Useky, usek).Barva); }
bool JePrvek4Obsazen(long dil) { return JeBarvaObsazeni(ZaznamNeboNula(KolejoveDily, dil).Barva); }

bool JePrvekObsazen(uint16_t kod) {
  switch (DruhKodu(kod)) {
    case 3: return JeUsekObsazen(IndexKodu(kod));
    case 4: return JePrvek4Obsazen(IndexKodu(kod));
    default: return false;
  }
}

uint8_t CtiStavPrvku4(long dil) { return ZaznamNeboNula(KolejoveDily, dil).Barva; }

bool JeUsekVolny(long usek) {
  if (usek == 0) return true;
  const TUsek& u = ZaznamNeboNula(Useky, usek);
  // Not the opposite of JeUsekObsazen: a positioned section in colour 10 is neither free nor
  // occupied. An index outside the area reads as an empty record and counts as free.
  return u.Barva == 8 || (u.X == 0 && u.Vlak == 0);
}
