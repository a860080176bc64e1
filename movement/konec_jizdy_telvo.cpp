// The editions' end of a run at its end station: a '!' in column 11 stays
// when the train turns, the continuing train is looked for at this station
// or a nearby one, and a shunting run left as a set keeps the track's
// second run word.
#include "movement/konec_jizdy.h"

void ZpracujPrijezdTelvo(long kolej) {
  ZpracujPrijezdDle(kolej, {.smazVykricnik = false, .navaznyVeStanici = true, .uvolniDruhyBeh = false});
}
