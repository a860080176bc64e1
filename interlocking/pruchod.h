// Route passage: a set train route is a reservation until the train behind
// its start signal is tied to it. Tying announces the train at the route's
// end (its number in the end track's window, or a run slot of the end line
// track), gives the signal its aspect and carries the train on into the
// routes set one after another ahead; untying takes the announcement back;
// the start of the train over the route puts the signal to stop.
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
// The train behind main signal a is tied to a's train route: the signal's
// next signal and aspect from the route's speed and length, the aspect
// announced from the next signal, the signals behind brought up to date, the
// train's length in the route's slot, its number at the route's end, the
// line-entry record of the next station, and the routes ahead that show
// proceed take the train as well.
void VjezdDoCestyV(long navestidlo);
// The same for the shunting unit behind a main signal (H) or a shunting
// signal (P).
void VjezdDoCestyH(long navestidlo);
void VjezdDoCestyP(long navestidlo);
// Renews the aspect of the signal whose route leads to a.
void AktualizujPredchoziNavestidla(long navestidlo);
// The line-entry record watched at the signal `za` (a code, taken mod 1000)
// learns that run r departed from signal a: now, and its planned departure.
void ZapisOdjezdDoTabulky(long navestidlo, uint16_t za, long vlak);
// Removes the first run of the line track (the runs behind move up) with
// its two departure digits.
void OdeberPrvniVlakTrate(long trat);
// Unties the single run of a line track from the routes at both its ends.
void PostupVlakuZTratoveKoleje(long trat);
// The train has started over a's route from the element (k, i) behind a:
// the signal goes to stop, and the station track or line track left gives
// the train up.
void DojezdNaKonecCesty(long navestidlo, int druh, long index);
// With the bits of the signal's route-state word that the start clears:
// 0x0001 (a train tied) and 0x0010, or in the editions' form
// (pruchod_telvo.cpp) 0x0001 alone.
void DojezdNaKonecCestyDle(long navestidlo, int druh, long index, uint16_t bityStavu);
void DojezdNaKonecCestyTelvo(long navestidlo, int druh, long index);
// Unties the movement from the route of main signal a (train route, or
// shunting route H) or of shunting signal a (P) and brings the aspects of
// the signal and of those behind it up to date; a signal at stop shows
// "00".
void PostupVlakuPoCesteV(long navestidlo);
void PostupPoCesteH(long navestidlo);
void PostupPoCesteP(long navestidlo);
