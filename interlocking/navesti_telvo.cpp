// The editions' measure of a set train route and their aspect state
// machine: no area has a rule of its own.
#include <cstdint>
#include <string_view>

#include "interlocking/navesti.h"
#include "interlocking/rychlosti.h"
#include "interlocking/stav.h"

int32_t DelkaCestyARychlostTelvo(long a) {
  RychlostCestyKmH = 160;
  const long slot = SlotNastaveneVlakoveCesty(a);
  if (slot == 0) return 0;
  const TSoucetCesty s = SectiCestu(SeznamCestV[slot].view(), 160, true, false, false);
  RychlostCestyKmH = uint8_t(s.nejnizsi);
  PrevedKmHNaMsTelvo(RychlostCestyKmH, RychlostNavestiMs);
  return s.delka;
}

void StavNavestidlaTelvo(long a, std::string_view navestDalsiho, int vynutit) {
  StavNavestidlaDle(a, navestDalsiho, vynutit, false);
}
