// The editions' once-a-second check of the station tracks, and their
// departure countdown: at the departure minute the train keeps the station
// letter of column 17.
#include "movement/stanicni_koleje.h"

void KontrolujVlakyVeStanicichTelvo() { KontrolujVlakyVeStanicichDle(true); }

void AktualizujVlakNaKolejiTelvo(long kolej) { AktualizujVlakNaKolejiDle(kolej, false); }
