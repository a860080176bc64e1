// Speed codes of track pieces: the low six bits of a piece's word +26; a
// code with exactly one bit set names a speed, any other value is the
// default. The topology loader and the interlocking read them.
#pragma once

#include <cstdint>

// km/h of a speed code: 1 60, 2 80, 4 100, 8 120, 16 140, 32 160, else 40.
uint8_t RychlostKmH(uint16_t kod);
// m/s of a speed code: 1 17, 2 22, 4 28, 8 33, 16 39, 32 44, else 11.
uint8_t RychlostMs(uint16_t kod);
// km/h of a speed in m/s rounded to tens, as the information lines show it:
// 10 x (v x 0.36 rounded to the nearest whole number); 33 gives 120.
int32_t PrevedMsNaKmH(int32_t ms);
