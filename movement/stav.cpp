#include "movement/stav.h"

PevnePole<uint16_t, 1, 3> DelkyUG;  // panel1

void VynulujStavPohybu() {
  DelkyUG = {};  // panel1
}
