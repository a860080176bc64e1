#include "movement/okna_koleji.h"

#include "core/stav.h"

long NajdiKolejPrvku(long kolej) {
  if (kolej == 0) return 0;
  for (long i = 1; i <= StanicniKoleje.Pocet(); ++i)
    if (StanicniKoleje[i].KolejDp == kolej) return i;
  return 0;
}
