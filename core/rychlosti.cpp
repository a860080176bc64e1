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

int32_t PrevedMsNaKmH(int32_t ms) {
  // 36v + 50 over 100 rounded down is 0.36v rounded; v is whole, so there
  // is never a tie to break.
  const int64_t citatel = int64_t(ms) * 36 + 50;
  return int32_t(10 * (citatel >= 0 ? citatel / 100 : -((-citatel + 99) / 100)));
}
