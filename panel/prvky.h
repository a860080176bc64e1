// Track pieces on the plan. Drawing a piece is also bookkeeping: the colour
// is stored in the piece, where the interlocking and the movement read it as
// the piece's state (12 occupied), and it sets or clears the piece's lock
// bits and the count of movements announced at its level crossing.
//
// Colours: 8 free, 10 train route, 2 train route ending on an occupied
// section, 15 shunting route, 12 occupied, 14 closure, 18 the area granted to
// an auxiliary post. Lock bits of the piece's flag word: 0x4000 train route,
// 0x2000 shunting route or granted area, 0x1000 a second shunting route,
// 0x0800 closure, 0x8000 kept by a signal's automatic working.
#pragma once

#include <cstdint>

#include "core/zaznamy_graf.h"

// Draws track piece i in the colour, stores the colour, redraws its chain of
// background lines and keeps its lock bits and crossing count.
void KresliPrvek(long dil, int barva);
// An odd value is ANDed into the piece's flag word as a mask, an even value
// is ORed into it.
void NastavBityPrvku(long dil, uint16_t hodnota);
// The left and right leg lengths of the piece's shape.
int LevaDelkaDilu(const TKolejovyDil& dil);
int PravaDelkaDilu(const TKolejovyDil& dil);
