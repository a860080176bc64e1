// Station names as the information lines write them.
#pragma once

#include <string>

#include "core/stav.h"
#include "core/texty.h"
#include "movement/vlaky.h"

// The station's message name without blanks at both ends; empty for a
// letter that names no station.
inline std::string Jmeno(char pismeno) { return OrizniMezery(NazevStaniceZprav(pismeno)); }
// Whether the letter names a station record of the area ('A' up to its
// highest letter, drawn on the panel or not).
inline bool JeStaniceOblasti(char pismeno) { return pismeno >= 'A' && Stanice.Platny(pismeno - 'A' + 1); }
// The name of such a station only (a letter of a note or a label, which
// may name anything); empty for any other character.
inline std::string JmenoVOblasti(char pismeno) { return JeStaniceOblasti(pismeno) ? Jmeno(pismeno) : std::string(); }
