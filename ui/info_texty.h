// Station names as the information lines write them.
#pragma once

#include <string>

#include "core/stav.h"
#include "core/texty.h"
#include "movement/vlaky.h"

// The station's message name without blanks at both ends; empty for a
// letter that names no station.
inline std::string Jmeno(char pismeno) { return OrizniMezery(NazevStaniceZprav(pismeno)); }
// The same for a letter from 'A' to the last station letter of the area
// only (a letter of a note or a label, which may name anything).
inline std::string JmenoVOblasti(char pismeno) {
  return pismeno >= 'A' && pismeno <= PosledniPismenoStanice ? Jmeno(pismeno) : std::string();
}
