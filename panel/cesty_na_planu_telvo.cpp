// The editions' lighting of train routes.
#include "panel/cesty_na_planu.h"

void RozsvitVlakovouCestuTelvo(long navestidlo, std::string_view cesta, uint8_t typ, int barva, int castecne,
                               long slot) {
  (void)typ;  // no route kind 11 (onto an occupied track) in the editions
  RozsvitVlakovouCestuDle(navestidlo, cesta, 1, barva, castecne, slot, {true, false});
}
