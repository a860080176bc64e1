// The selection frame around the signal from which a route is being entered.
#pragma once

#include <cstdint>

// Draws (zapnout) or erases the frame of the route start point: 1000 + i a
// train route from main signal i (green), 11000 + i the route kind that may
// end on an occupied track (green), 2000 + i a shunting route from main
// signal i (white), 3000 + j a shunting route from shunting signal j
// (white). Other codes draw nothing. The frame leaves the signal's own
// anchor pixel alone.
void OznacPrvek(int32_t kod, bool zapnout);
// The frames alone, around main signal i and shunting signal j; nothing for a
// signal that the area does not have.
void RamHlavnihoNavestidla(long i, int barva);
void RamSeradovacihoNavestidla(long j, int barva);

// The editions' form (panel/oznaceni_telvo.cpp): the route kinds 1, 2 and 3
// only, as there is no route kind 11.
void OznacPrvekTelvo(int32_t kod, bool zapnout);
