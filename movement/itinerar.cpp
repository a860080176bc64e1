#include "movement/itinerar.h"

#include <string>

#include "core/meze.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"

uint16_t CtiKodZastavky(long vlak, char stanice) {
  if (vlak < 1 || vlak > kMezVlaku || stanice == ' ') return 0;
  const std::string_view radek = ZaznamNeboNula(Vlaky, vlak).RadekVlaku.view();
  const std::string itinerar = OrizniMezery(Kopiruj(radek, 44, 255));
  const long p = NajdiZnakVeSkupine(stanice, itinerar);
  if (p == 0) return 0;
  // Freight runs with a banking or special mark do not count the stop.
  const char z22 = Znak(radek, 22);
  if (Kopiruj(radek, 1, 5) > "29999" && Znak(radek, 38) != 'o' && Znak(radek, 1) != '8' && z22 > ' ' && z22 < 'a')
    return 0;
  uint16_t pobyt;
  if (p + 4 < long(itinerar.size()) && Znak(itinerar, p + 3) == stanice)
    pobyt = uint16_t(uint8_t(Znak(itinerar, p + 4)) * 100 + uint8_t(Znak(itinerar, p + 5)));
  else
    pobyt = uint8_t(Znak(itinerar, p + 2));
  if (Znak(radek, 38) == 'o' && pobyt < 10) pobyt = 10;
  const char z37 = Znak(radek, 37);
  if (Znak(radek, 17) == stanice && z37 != ' ' && z37 != '\0' && z37 != Znak(radek, 23) && pobyt < 4) pobyt = 4;
  return pobyt;
}
