// The editions' keyboard dispatch.
#include "ui/klavesnice.h"
#include "ui/stav.h"

void ZpracujKlavesuTelvo(uint16_t klavesa, uint8_t modifikatory) {
  TextKlavesy = "";
  ProvedKlavesu(klavesa, modifikatory);
}
