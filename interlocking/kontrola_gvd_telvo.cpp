// The editions' look-up of the train at a signal, and their test of a
// train's itinerary against a line's two stations: the general test alone,
// no area has a rule of its own.
#include "interlocking/kontrola_gvd.h"

uint16_t VlakNaPrvkuTelvo(uint16_t kodNavestidla) { return VlakNaPrvkuDle(kodNavestidla, false); }

bool JedeVlakPresStaniceTelvo(std::string_view text, std::string_view stanice, int rezim) {
  return JedeVlakPresStaniceObecne(text, stanice, rezim);
}
