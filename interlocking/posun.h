// Shunting units on shunting routes. A unit is a seven-character entry in
// the label of the station track or train-number window where it stands:
// a marker ('#' a train run used for shunting, '*' a lone engine, '+' a
// group of cars), a state ('=' standing, '<' moving away toward L, '>'
// toward S) and five characters (the run index for '#', the group's length
// in 10 m in the last two for '+'). When a shunting route shows proceed the
// unit behind its signal is entered into it (VjezdDoCestyH/P, declared with
// the route passage): a copy joins the label at the route's end and the unit
// behind is marked as moving. Withdrawal takes this back; the start puts
// the signal to stop and leaves the copy standing at the end.
#pragma once

#include <cstdint>
#include <string_view>

// Counts a unit on its way to body piece `dil` up (mode 1: bit 0x04 of the
// piece flags, a second one 0x08) or down (mode 0: 0x08 first).
void OznacPrujezdVyhybkou(long dil, int rezim);
// Withdraws the unit of the signal at the other end of station track T
// (H) or train-number window W (P) from that signal's route.
void PostupZaKolejiH(long navestidlo, long kolej);
void PostupZaKolejiP(long navestidlo, long okno);
// The unit sets off over the route of main signal a (H) or shunting signal
// a (P): the signal to stop, the unit gone from behind it, its copy at the
// route's end standing.
void ZrusCestuH(long navestidlo);
void ZrusCestuP(long navestidlo);
// The rules of the units' passage that the editions set otherwise. The
// family is 'H' (a route from a main signal) or 'P' (from a shunting
// signal).
struct TPravidlaPosunu {
  bool obraceni;        // a route over a piece laid against the signal runs the other way
  bool znackyPruchodu;  // the end's body piece counts the units on their way (OznacPrujezdVyhybkou)
};
void VjezdDoCestyDle(char rodina, long navestidlo, const TPravidlaPosunu& pravidla);
void PostupPoCesteDle(char rodina, long navestidlo, const TPravidlaPosunu& pravidla);
void ZrusCestuPosunuDle(char rodina, long navestidlo, const TPravidlaPosunu& pravidla);
// The editions' forms (posun_telvo.cpp): the unit runs the start signal's
// own way on every route, and no passage is counted.
void VjezdDoCestyHTelvo(long navestidlo);
void VjezdDoCestyPTelvo(long navestidlo);
void PostupPoCesteHTelvo(long navestidlo);
void PostupPoCestePTelvo(long navestidlo);
void ZrusCestuHTelvo(long navestidlo);
void ZrusCestuPTelvo(long navestidlo);
// A unit's length in 10 m by its marker: the run's train length for '#'
// (0 when the number names no run in use), 2 for '*', characters 6-7 for
// '+'; 0 for anything that is not a unit.
int32_t DelkaJednotky(std::string_view jednotka);
