#include "movement/stav.h"

PevnePole<uint16_t, 1, 3> DelkyUG;  // panel1
int32_t Skore = 0;                  // panel4
int32_t SkoreMax = 0;               // panel4

void VynulujStavPohybu() {
  DelkyUG = {};  // panel1
  VynulujBehPohybu();  // panel4
}

void VynulujBehPohybu() { Skore = SkoreMax = 0; }
