// The editions' running speed on line sections and planned section time:
// the reserves, gradient factors and banking factor of their area rows, no
// cap of the speed, the plan held at 1.0 for an early train and 0.94 for
// any other, and no planned time kept.
#include "movement/rychlost.h"

namespace {

constexpr TPravidlaRychlosti kPravidlaTelvo = {.maximum = false,
                                               .podilNaskok2 = 1.0,
                                               .podilNaskok1 = 1.0,
                                               .podilJinak = 0.94,
                                               .mezPlanovaneho = false};

}  // namespace

uint16_t UrciRychlostNaUsekuTelvo(long vlak, long usek) { return UrciRychlostNaUsekuDle(vlak, usek, kPravidlaTelvo); }

int32_t OverPoradiStanicTelvo(long usek, int32_t cas) { return OverPoradiStanicDle(usek, cas, kPravidlaTelvo); }
