// The editions' time of a stored clock value.
#include <cstdint>
#include <string>

#include "core/cisla.h"
#include "core/koleje.h"
#include "core/stav.h"

std::string FormatujCasTelvo(int32_t t) {
  // Whole minutes from now, truncated toward zero: a time to come counts as
  // its next whole minute, a time up to two minutes past as this one.
  const int32_t m = int32_t((int64_t(t) - SimulacniCas + 599) / 600);
  int32_t minuty = (PrevedCasNaMinuty(CasHHMM) + m) % 1440;
  if (minuty < 0) minuty += 1440;
  return FormatujCasSTeckou(FormatujCisloSNulami(minuty / 60, 2) + FormatujCisloSNulami(minuty % 60, 2));
}
