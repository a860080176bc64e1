/*
 * Copies profile sums 0..5 into entries 1..6 of OcekavaneSoucty.
 */
#include "core/kontrola_telvo.h"

#include "core/stav.h"
#include "edition/profil.h"

bool NactiOcekavaneSouctyTelvo() {
  for (long i = 1; i <= 6; ++i) OcekavaneSoucty[i] = Profil().soucty[size_t(i - 1)];
  return true;
}
