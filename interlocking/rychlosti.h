// Speeds of routes; the speed codes of track pieces are in core/rychlosti.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/rychlosti.h"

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
