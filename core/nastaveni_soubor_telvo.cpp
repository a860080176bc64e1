// The editions' settings file: the ten keys before "zp=".
#include "core/nastaveni_soubor.h"
#include "core/stav.h"

namespace {
constexpr size_t kKlicuTelvo = kKlicuNastaveni - 1;
}

// A line "zp=" is skipped like an unknown key; byte 23 stays as it is.
void NactiNastaveniTelvo() { CtiNastaveni(kKlicuTelvo); }

void UlozNastaveniTelvo() {
  if (KodOblasti.empty()) return;
  ZapisNastaveni(kKlicuTelvo);
}
