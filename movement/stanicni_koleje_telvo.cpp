// The editions' once-a-second check of the station tracks.
#include "movement/stanicni_koleje.h"

void KontrolujVlakyVeStanicichTelvo() { KontrolujVlakyVeStanicichDle(true); }
