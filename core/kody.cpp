/*
 * Splits element codes and finds or reads them inside route strings.
 */
#include "core/kody.h"

#include <algorithm>

#include "core/cisla.h"

uint16_t RozlozKod(uint16_t kod, uint16_t& druh, uint16_t& index) {
  druh = uint16_t(DruhKodu(kod));
  index = uint16_t(IndexKodu(kod));
  return druh;
}

long NajdiKodVCeste(std::string_view kod, std::string_view cesta) {
  const size_t skupin = std::min<size_t>(cesta.size() / 4, 64);
  for (size_t g = 0; g < skupin; ++g)
    if (cesta.substr(g * 4, 4) == kod) return long(g * 4) + 1;
  return 0;
}

// Group 2 of "10234023" is 4023; an incomplete last group does not count.
uint16_t KodSkupiny(std::string_view cesta, long skupina) {
  if (skupina < 1 || size_t(skupina) > cesta.size() / 4) return 0;
  return uint16_t(CtiCislo(cesta.substr(size_t(skupina - 1) * 4, 4)));
}
