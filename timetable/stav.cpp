#include "timetable/stav.h"

uint8_t StartZeZaznamu = 0;
char ZvolenySlot = '@';
uint8_t NacitaniStartu = 0;

void VynulujStavJizdnihoRadu() {
  StartZeZaznamu = 0;
  ZvolenySlot = '@';
  NacitaniStartu = 0;
}
