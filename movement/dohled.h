// What the supervision of trains at signals offers the movement: the delay
// recorded as a train departs, and whether a piece belongs to a set route.
#pragma once

#include <cstdint>

// Records run r's delay at station L from its planned departure there (the
// current time when it has none): the delay reported so far takes the same
// value the first time, and never stays below 0. Only for runs whose
// planned time (columns 7-10) is a time of day ("2400" at most).
void ZaznamenejZpozdeni(long vlak, char pismeno);
// Track piece k carries a route bit (0x3000).
bool JePrvekVCeste(long dil);
