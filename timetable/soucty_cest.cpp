#include "timetable/soucty_cest.h"

#include <algorithm>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "interlocking/rychlosti.h"

uint16_t NajdiRychlostCesty(std::string_view cesta) {
  const size_t skupin = cesta.size() / 4;
  uint16_t nejnizsi = 44;
  for (size_t g = 2; g <= skupin && nejnizsi > 11; ++g) {
    const std::string_view kod = cesta.substr(4 * (g - 1), 4);
    if (kod[0] != '4') continue;
    const long dil = CtiCislo(kod) % 1000;
    nejnizsi = std::min<uint16_t>(nejnizsi, RychlostMs(ZaznamNeboNula(KolejoveDily, dil).Priznaky));
  }
  return nejnizsi;
}
