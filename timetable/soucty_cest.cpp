/*
 * Walks a route string in groups of four characters, where the first character tells the kind of
 * element and the number modulo 1000 picks its record, and folds the records' speeds or lengths
 * into one result.
 */
#include "timetable/soucty_cest.h"

#include <algorithm>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "interlocking/rychlosti.h"

uint16_t NajdiRychlostCesty(std::string_view cesta) {
  // Integer division counts whole groups only, so one to three trailing characters are ignored.
  const size_t skupin = cesta.size() / 4;
  uint16_t nejnizsi = 44;
  for (size_t g = 2; g <= skupin && nejnizsi > 11; ++g) {
    const std::string_view kod = cesta.substr(4 * (g - 1), 4);
    if (kod[0] != '4') continue;
    // The remainder strips the kind digit: "4012" gives piece 12.
    const long dil = CtiCislo(kod) % 1000;
    nejnizsi = std::min<uint16_t>(nejnizsi, RychlostMs(ZaznamNeboNula(KolejoveDily, dil).Priznaky));
  }
  return nejnizsi;
}

uint16_t SectiDelkuCesty(std::string_view cesta) {
  uint32_t delka = 0;
  for (size_t g = 2; g <= cesta.size() / 4; ++g) {
    const std::string_view kod = cesta.substr(4 * (g - 1), 4);
    const long i = CtiCislo(kod) % 1000;
    if (kod[0] == '3') delka += uint32_t(ZaznamNeboNula(Useky, i).Delka) * 100;
    if (kod[0] == '4') delka += uint32_t(ZaznamNeboNula(KolejoveDily, i).Delka) * 10;
  }
  // The sum is kept in 32 bits but returned modulo 65536, so 65600 comes back as 64.
  return uint16_t(delka);
}

uint16_t SectiVyhybkyCesty(std::string_view cesta) {
  uint32_t delka = 0;
  for (size_t g = 2; g <= cesta.size() / 4; ++g) {
    const std::string_view kod = cesta.substr(4 * (g - 1), 4);
    if (kod[0] == '4') delka += ZaznamNeboNula(KolejoveDily, CtiCislo(kod) % 1000).Delka;
  }
  return uint16_t(delka);
}
