// The editions' check of a train held on a station track without its exit
// route: the delay is updated only on a track with flag 2, and there it may
// also fall; the missing route costs as soon as the train stands ready to
// leave, whatever its planned departure (so a train passing without a stop
// that is held at its exit signal pays at the next check).
#include "movement/itinerar.h"

void KontrolujJizdniCestuTelvo(long kolej) {
  KontrolujJizdniCestuDle(kolej, {.poPobytu = false, .jenNarust = false, .poOdjezdu = false});
}
