// Auxiliary interlocking posts on the plan: the "!" sign of a post and the
// three bar gauges of the header that show the progress of a post's work.
#pragma once

#include <cstdint>
#include <string_view>

// Bar gauge 1..3 at its place from the gauge table: 41 pixels wide, coloured
// for value / maximum of its length and grey for the rest; value 0 fills it.
// Mode 1 erases it.
void KresliSloupec(int sloupec, int32_t hodnota, int rezim);
// The "!" sign of post i in the colour of its state. The frame is drawn only
// when the colour at the post's position changes; turning white plays
// sound 8.
void KresliStavedlo(long stavedlo);
// Shows the route of an auxiliary post (colour 18) or removes it (8).
void BarviNavestidlaCesty(std::string_view cesta, int barva);
