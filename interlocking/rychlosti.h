// Speeds: the speed codes of track pieces (the low six bits of a piece's word
// +26; a code with exactly one bit set names a speed, any other value is the
// default) and the speed of a route.
#pragma once

#include <cstdint>
#include <string_view>

// km/h of a speed code: 1 60, 2 80, 4 100, 8 120, 16 140, 32 160, else 40.
uint8_t RychlostKmH(uint16_t kod);
// m/s of a speed code: 1 17, 2 22, 4 28, 8 33, 16 39, 32 44, else 11.
uint8_t RychlostMs(uint16_t kod);

// The speed of a route in metres per second as a character code, written as
// the route string's last character.
char RychlostCestyMs(std::string_view cesta, int rezim);
