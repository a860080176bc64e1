// The one random generator of the system. Every random decision draws from
// it, and the order and number of draws are behaviour: the same data and seed
// give the same run. Its state is RandSeed (core/stav.h).
#pragma once

#include <cstdint>

#include "core/stav.h"

// Seeds from the wall clock, or from SIM_SEED when that is set.
void ZamichejNahodu();
// seed := seed x 134775813 + 1 (mod 2^32); returns the upper 32 bits of the
// new seed x n, a number below n for n > 0. Inline: a tick may draw a hundred
// times.
inline int32_t NahodneCislo(int32_t n) {
  RandSeed = RandSeed * 134775813u + 1u;
  return int32_t((uint64_t(RandSeed) * uint64_t(uint32_t(n))) >> 32);
}
