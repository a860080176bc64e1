/*
 * Sets the numeric clock and both its texts in one step, so 7:05 gives "0705" and "07:05:00", then
 * has the sky colour follow the new time.
 */
#include "panel/cas_dne.h"

#include <cstdint>

#include "core/cisla.h"
#include "core/nahoda.h"
#include "core/stav.h"
#include "panel/kroky.h"
#include "panel/stav.h"

void NastavCas(int hodiny, int minuty) {
  CasHodiny = uint8_t(hodiny);
  CasMinuty = uint8_t(minuty);
  CasSekundy = 0;
  CasHHMM = FormatujCisloSNulami(hodiny, 2) + FormatujCisloSNulami(minuty, 2);
  CasText = FormatujCisloSNulami(hodiny, 2) + ":" + FormatujCisloSNulami(minuty, 2) + ":00";
  PosunSlunce = uint8_t(NahodneCislo(2) + 1);
  NastavBarvuOblohy();
}
