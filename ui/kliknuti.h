// The click dispatcher: a press on the panel while no command is being
// entered. It records the first point of a route request (a main or
// shunting signal), opens an element menu or a station's queue window, or
// performs a plain command of the panel (clears the message line or log,
// picks a header tab, carries out the highlighted item of the open menu,
// steps a station's queue mode, names the target station of an engine's
// path, lets a consent box answer).
#pragma once

#include <cstdint>
#include <string>

#include "core/pole.h"

// Button codes: 1 left, 2 right, 4 middle; a left press with Ctrl counts
// as 4. Writes at most the point at IndexBoduCesty of `body`, then sets
// DruhCesty and StanicePozadavku from it.
void ZpracujKliknuti(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body);
// The editions' form (ui/kliknuti_telvo.cpp): a route point is always a
// plain signal code, the station box is as wide as the build draws it, a
// shunting track's line comes every time and a consent box's offer shows a
// line of its own. The body both share.
void ZpracujKliknutiTelvo(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body);
void ZpracujKliknutiDle(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body, bool edice);
// The editions' line of the first train a consent box offers, as a right
// click shows it: number, length, speed in tens of km/h, station, kind.
std::string SestavNabidkuSouhlasuKliknutim(long souhlas);
