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

// Length (pieces x 10, sections x 100) and lowest speed over the route's
// pieces from group 2 on, the lowest starting at `pocatek`, in km/h or in
// m/s; the area rules of "05" (a route into its station G is long) and of
// "90" (sections add no length) when asked for.
struct TSoucetCesty {
  int32_t delka = 0;
  int nejnizsi;
};
TSoucetCesty SectiCestu(std::string_view cesta, int pocatek, bool kmh, bool pravidla05, bool pravidlo90);

// The editions' forms (rychlosti_telvo.cpp), without any area's rules. A
// candidate is long also when its last main signal has flag 0x0400.
uint8_t RychlostCestyTelvo(std::string_view cesta);
char RychlostCestyMsTelvo(std::string_view cesta, int dlouha);
// The editions' table of route speeds: 23 km/h gives 6 m/s, the rest as
// PrevedKmHNaMs (30 km/h 8).
void PrevedKmHNaMsTelvo(int kmh, uint8_t& ms);
