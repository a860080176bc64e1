#include "core/kontrola_telvo.h"

#include "core/stav.h"
#include "edition/profil.h"

void NactiOcekavaneSouctyTelvo() {
  for (long i = 1; i <= 6; ++i) OcekavaneSoucty[i] = Profil().soucty[size_t(i - 1)];
}
