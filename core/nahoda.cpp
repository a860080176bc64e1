#include "core/nahoda.h"

#include <cmath>

#include "core/stav.h"
#include "platform/app.h"

void ZamichejNahodu() {
  if (const auto pevne = plat::app::SeedOverride()) {
    RandSeed = *pevne;
    return;
  }
  // Milliseconds of the local date and time: a new value on every start.
  const double dny = plat::app::Now().dateTime;
  RandSeed = uint32_t(uint64_t(std::llround(dny * 86400000.0)));
}

int32_t NahodneCislo(int32_t n) {
  RandSeed = RandSeed * 134775813u + 1u;
  return int32_t((uint64_t(RandSeed) * uint64_t(uint32_t(n))) >> 32);
}
