// Route passage: how a set route is read back, and the entry of the movement
// standing before a signal into the route set from it.
#pragma once

#include <cstdint>

// A set route as the passage reads it.
struct TKonecCesty {
  char Smer = ' ';        // effective direction: the start signal's own, turned by a reversed piece
  uint16_t Za = 0;        // the signal at the far end of the end object, facing the way the route runs
  uint16_t Konec = 0;     // the end object
};
// Reads slot k of list t (1 V, 2 H, 3 P) of the route from signal s.
TKonecCesty DekodujCestu(int seznam, long navestidlo, long slot);
// The train behind main signal a enters a's train route: the signal's next
// signal and aspect from the route's speed and length, the announcement
// ahead, and the signals behind brought up to date. Tying the train itself
// to the route (its number at the route's end, its length in the slot, the
// chain of routes ahead) comes with the movement over routes.
void VjezdDoCestyV(long navestidlo);
// The same for the shunting unit behind a main signal (H) or a shunting
// signal (P).
void VjezdDoCestyH(long navestidlo);
void VjezdDoCestyP(long navestidlo);
// Renews the aspect of the signal whose route leads to a.
void AktualizujPredchoziNavestidla(long navestidlo);
// Unties the movement from the route of main signal a (train route, or
// shunting route H) or of shunting signal a (P) and brings the aspects of
// the signal and of those behind it up to date; a signal at stop shows
// "00".
void PostupVlakuPoCesteV(long navestidlo);
void PostupPoCesteH(long navestidlo);
void PostupPoCesteP(long navestidlo);
