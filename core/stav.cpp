#include "core/stav.h"

int32_t PoziceSifry = 1;

void VynulujStavJadra() {
  PoziceSifry = 1;
}
