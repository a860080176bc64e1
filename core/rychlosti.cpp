#include "core/rychlosti.h"

uint8_t RychlostKmH(uint16_t kod) {
  switch (kod & 0x3F) {
    case 1: return 60;
    case 2: return 80;
    case 4: return 100;
    case 8: return 120;
    case 16: return 140;
    case 32: return 160;
    default: return 40;
  }
}

uint8_t RychlostMs(uint16_t kod) {
  switch (kod & 0x3F) {
    case 1: return 17;
    case 2: return 22;
    case 4: return 28;
    case 8: return 33;
    case 16: return 39;
    case 32: return 44;
    default: return 11;
  }
}
