// The editions' start of a train at its signal: a train on a line waits for
// bit 1 of its state flags, a route speed of 16 from a signal without its
// 60 km/h becomes 14 wherever the route does not lead onto a line, the
// train stands at the signal's end when the first '@' of its track's label
// is there, it counts as stopping at the station only by a stop code, and
// no area has a start speed of its own.
#include "movement/rozjezdy.h"

namespace {

constexpr TPravidlaRozjezdu kPravidlaTelvo = {.stavovyBit1 = true,
                                              .rychlost16VeVsechOblastech = true,
                                              .zavinacPrvni = true,
                                              .zastavkaBezKodu = false,
                                              .pravidlaOblasti = false};

}  // namespace

void RozjedVlakOdNavestidlaTelvo(long s) { RozjedVlakOdNavestidlaDle(s, kPravidlaTelvo); }
