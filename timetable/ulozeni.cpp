#include <cstdint>

#include "core/stav.h"
#include "timetable/kroky.h"

// The last save may be the "none" mark, so the sum is taken in 64 bits.
void PeriodickeUlozeni() {
  if (int64_t(SimulacniCas) >= int64_t(PosledniAutosave) + 600) {
    UlozZaznam(1);
    PosledniAutosave = SimulacniCas;
  }
}
