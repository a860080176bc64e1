// The editions' route speeds: no area has a rule of its own.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "interlocking/rychlosti.h"

void PrevedKmHNaMsTelvo(int kmh, uint8_t& ms) {
  if (kmh == 23) ms = 6;
  else PrevedKmHNaMs(kmh, ms);
}

uint8_t RychlostCestyTelvo(std::string_view cesta) {
  const TSoucetCesty s = SectiCestu(cesta, 160, true, false, false);
  int rychlost = s.nejnizsi;
  bool dlouhaVzdy = false;
  for (long g = 1; g <= long(cesta.size() / 4); ++g) {
    const uint16_t kod = KodSkupiny(cesta, g);
    const long i = IndexKodu(kod);
    // The speed counts over every piece, the first group's as well.
    if (DruhKodu(kod) == 4) rychlost = std::min<int>(rychlost, RychlostKmH(ZaznamNeboNula(KolejoveDily, i).Priznaky));
    if (DruhKodu(kod) == 1) dlouhaVzdy = (ZaznamNeboNula(HlavniNavestidla, i).Priznaky & 0x0400) != 0;
  }
  return uint8_t((s.delka >= MezDelkyCesty || dlouhaVzdy) ? rychlost : 30);
}

char RychlostCestyMsTelvo(std::string_view cesta, int dlouha) {
  const TSoucetCesty s = SectiCestu(cesta, 44, false, false, false);
  return char(uint8_t((s.delka >= MezDelkyCesty || dlouha == 1) ? s.nejnizsi : 8));
}
