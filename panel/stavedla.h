// Auxiliary interlocking posts on the plan: the "!" sign of a post and the
// three bar gauges of the header that show the progress of a post's work.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bar gauge 1..3 at its place from the gauge table: 41 pixels wide, coloured
// for value / maximum of its length and grey for the rest; value 0 fills it.
// Mode 1 erases it.
void KresliSloupec(int sloupec, int32_t hodnota, int rezim);
// The "!" sign of post i in the colour of its state. The frame is drawn only
// when the colour at the post's position changes; turning white plays
// sound 8.
void KresliStavedlo(long stavedlo);
// The permission string of post i: "K", the post's number in three digits
// and its route text (its start signal, then the codes of its area); at
// most 170 characters. Empty for a post the area does not have.
std::string PovoleniStavedla(long stavedlo);
// The area of an auxiliary post by its permission string. Colour 18 grants
// it: the pieces are counted as locked and drawn blue (cut back again from
// a forced-red piece in front of an occupied station track to the nearest
// shunting signal facing the start), the start signal shows white and the
// post is marked granted. Colour 8 releases and greys the area and resets
// the post. Colour 0 only puts the area's shunting signals back to rest.
void BarviNavestidlaCesty(std::string_view povoleni, int barva);
