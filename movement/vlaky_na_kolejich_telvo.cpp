// The editions' check of a station track's label against its train: a
// track without a standing train whose set route brings a run that is not
// on a station track has no train to check, '@' in the label or not.
#include "movement/vlaky_na_kolejich.h"

void KontrolujVlakNaKolejiTelvo(long kolej) { KontrolujVlakNaKolejiDle(kolej, true); }
