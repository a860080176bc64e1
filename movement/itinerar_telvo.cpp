// The editions' forms of the itinerary's rules: a train of the special
// range with a blank column 22 does not stop, a reported earliness counts
// as growth of the delay, and the renumbered run keeps no note.
#include <string>

#include "movement/itinerar.h"

uint16_t CtiKodZastavkyTelvo(long vlak, char pismeno) { return CtiKodZastavkyDle(vlak, pismeno, true); }

void VyhodnotZpozdeniTelvo(long vlak, int32_t zpozdeni) { VyhodnotZpozdeniDle(vlak, zpozdeni, true); }

void PrecislujVlakTelvo(std::string& pracovni, long vlak) { PrecislujVlakDle(pracovni, vlak, true); }
