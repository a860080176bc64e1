// The click dispatcher: a press on the panel while no command is being
// entered. It records the first point of a route request (a main or
// shunting signal), opens an element menu or a station's queue window, or
// performs a plain command of the panel (clears the message line or log,
// picks a header tab, carries out the highlighted item of the open menu,
// steps a station's queue mode, names the target station of an engine's
// path, lets a consent box answer).
#pragma once

#include <cstdint>

#include "core/pole.h"

// Button codes: 1 left, 2 right, 4 middle; a left press with Ctrl counts
// as 4. Writes at most the point at IndexBoduCesty of `body`, then sets
// DruhCesty and StanicePozadavku from it.
void ZpracujKliknuti(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body);
