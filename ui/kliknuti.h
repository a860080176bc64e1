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
// The rules of the click dispatcher that the editions set otherwise (the
// width of a station box is the build profile's).
struct TPravidlaKliknuti {
  bool cestaNaObsazenou;         // a signal clicked while its request onto an occupied track waits gives a point
                                 // of kind 11; a right click forgets the signal chosen for that request
  bool pravidlaOblasti;          // the name labels of the area "02" are hit where that area draws them
  bool nabidkaSouhlasuHlasenim;  // a right click on a consent box shows its first offer on the message line
                                 // (else the box's information)
  bool posunovaKolejPokazde;     // a shunting track's information comes at every right click (else not again
                                 // for the window shown last)
};
// The editions' form (ui/kliknuti_telvo.cpp) and the body both share.
void ZpracujKliknutiTelvo(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body);
void ZpracujKliknutiDle(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body,
                        const TPravidlaKliknuti& pravidla);
// The editions' line of the first train a consent box offers, as a right
// click shows it: number, length, speed in tens of km/h, station, kind.
std::string SestavNabidkuSouhlasuKliknutim(long souhlas);
