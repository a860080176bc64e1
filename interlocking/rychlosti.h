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
// A route speed in km/h as m/s: 30 8 (9 in the area "08"), 40 11, 60 17,
// 80 22, 100 28, 120 33, 140 39, 160 44, 0 0; any other value leaves
// `ms` as it is.
void PrevedKmHNaMs(int kmh, uint8_t& ms);

// km/h of a route candidate: the lowest over its pieces, or 30 for a route
// shorter than the area's long-route length (unless its start signal has
// flag 0x0400).
uint8_t RychlostCesty(std::string_view cesta);
// The km/h of the five candidates (0 for an empty one; 40 for every
// shunting request, kinds 2 and above), and the m/s of the first in
// RychlostKandidataMs.
void RychlostiCest(uint8_t (&rychlosti)[5], int druh);
// The speed of a route in metres per second as a character code, written as
// the route string's speed character: the lowest over its pieces from group
// 2 on for a long route (or with `dlouha` 1), 8 for a short one.
char RychlostCestyMs(std::string_view cesta, int dlouha);
