// The run array's records.
#pragma once

#include <algorithm>

#include "core/meze.h"
#include "core/stav.h"

// Resets run record n (1..500) to its free state: empty train line, delays
// 1000 (none known), speed percentage 100, flag word 1. A record outside the
// array is left alone.
void VynulujVlak(long n);

// The three below are asked for every slot of every table each tick: they
// are inline so that a free slot costs a comparison.

// The run records in use: the allocated ones, at most 500. Every scan over
// the runs stops there.
inline long PocetZaznamuVlaku() { return std::min(Vlaky.Pocet(), kMezVlaku); }
// Whether n names one of those records.
inline bool JeZaznamVlaku(long n) { return n >= 1 && n <= PocetZaznamuVlaku(); }
// n when it names a run record in use (its train line not empty), else 0:
// a run slot read from a record, a label or a link that names a free or a
// missing record counts as no run.
inline long PlatnyVlak(long n) { return JeZaznamVlaku(n) && !Vlaky[n].RadekVlaku.empty() ? n : 0; }
