// The editions' running speed on line sections and planned section time:
// the reserves, gradient factors and banking factor of their area rows, no
// cap of the speed, and the plan held at 1.0 for an early train and 0.94
// for any other.
#include "movement/rychlost.h"

uint16_t UrciRychlostNaUsekuTelvo(long vlak, long usek) { return UrciRychlostNaUsekuDle(vlak, usek, false); }

int32_t OverPoradiStanicTelvo(long usek, int32_t cas) { return OverPoradiStanicDle(usek, cas, true); }
