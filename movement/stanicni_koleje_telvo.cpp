// The editions' departure countdown on a station track: at the departure
// minute the train keeps the station letter of column 17.
#include "movement/stanicni_koleje.h"

void AktualizujVlakNaKolejiTelvo(long kolej) { AktualizujVlakNaKolejiDle(kolej, false); }
