// Main and shunting signals on the plan. A main signal is a triangle with its
// apex at the anchor, grey 8 at rest, green 10 while a train route starts at
// it, white 15 for a shunting route; hollow while its automatic working is
// on. A shunting signal is a small chevron, grey 8 or white 15. The colour
// drawn is stored in the signal.
#pragma once

// Draws main signal i in the colour. Green also draws the labels of a line
// track in front of it and writes the route's speed into its route string.
void KresliNavestidlo(long navestidlo, int barva);
// Draws shunting signal i in the colour.
void KresliSeradovaciNavestidlo(long navestidlo, int barva);
