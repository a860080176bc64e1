// The editions' header pages.
#include "panel/hlavicka.h"
#include "timetable/stav.h"

void SeznamVlakuTelvo() {
  SeznamVlakuDle([](long i) { return VlakyDne[i].JedeDnes == 1; });
}
