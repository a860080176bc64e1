#include "movement/useky.h"

#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"

int32_t NajdiSousedniUsek(long usek, char smer) {
  if (!Useky.Platny(usek)) return -1;
  const TUsek& u = Useky[usek];
  const bool obraceny = ZaznamNeboNula(TratoveKoleje, u.Sousede[0] % 1000).Stav & 0x01;
  // Link +2 leads on in a reversed line, +6 in a line in its own direction.
  const bool druhy = (smer == 'C') == obraceny;
  const uint16_t kod = druhy ? u.Sousede[1] : u.Sousede[3];
  const unsigned druh = DruhKodu(kod), index = IndexKodu(kod);
  if (druh == 0) return -1;
  if (druh != 3) return 0;
  if (smer == 'Z' && (long(index) > usek + 1 || long(index) < usek - 1))
    return int32_t(usek - (usek > long(index) ? 1 : -1));
  return int32_t(index);
}
