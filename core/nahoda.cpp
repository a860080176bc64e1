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
