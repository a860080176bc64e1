#include "timetable/stav.h"

uint8_t StartZeZaznamu = 0;  // panel1

void VynulujStavJizdnihoRadu() {
  StartZeZaznamu = 0;  // panel1
}
