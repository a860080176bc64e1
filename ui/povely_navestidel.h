// The signal menu's commands and the timed release of routes.
//
// STŮJ puts a signal to stop at once (its route stays reserved), RC puts it
// to stop and files a timed release of its route with the signal's station
// (4.8 s without an approaching movement, 3 min for a train route and 1
// min for a shunting route with one), DN gives the proceed aspect again on
// a route put to stop that has not been released, AS switches automatic
// working of a set train route, VCRP starts a request for a train route
// that may end on an occupied track.
#pragma once

#include <cstdint>

// The left click while menu 1 is open: item VybranaPolozka on the element
// PrvekMenu (1000 + i a main signal, 2000 + i a shunting signal). Closes the
// menu, except when RC is refused because a movement already runs past the
// route's second element.
void ProvedPovelNavestidla();
// The rules of the signal menu that the editions set otherwise.
struct TPravidlaPoveluNavestidel {
  bool asUvolniUlozenou;  // AS on a signal whose route is kept for the next train (bit 0x08 of its third
                          // flags) releases that route, as it ends automatic working
  bool cestaNaObsazenou;  // VCRP (item 8) chooses a signal that may start a request onto an occupied track
};
// The editions' form (ui/povely_navestidel_telvo.cpp) and the body both
// share.
void ProvedPovelNavestidlaTelvo();
void ProvedPovelNavestidlaDle(const TPravidlaPoveluNavestidel& pravidla);
// Called first by every menu action with its menu number (1 signals, 2
// turnout, 3 station, 4 line track, 5 station-track window, 6 train on a
// line, 7 crossing, 8 second station-track menu, 9 post), the element kind
// or 0, the element index and the item. It does nothing: the place for a
// log of menu actions.
void OhlasAkciMenu(int menu, int druh, long index, int polozka);
// Reset the signal's aspect (or a shunting signal's state) and the movement
// state of its route slot; the route, its reference and its elements stay.
// Nothing for a slot outside its list.
void ZrusVlakovouCestuNavestidla(long navestidlo);
void ZrusPosunovouCestuNavestidla(long navestidlo);
void ZrusCestuSeradovacihoNavestidla(long navestidlo);
// Files the timed release of the signal of menu code c (1000 + i, 2000 + i)
// in slot n (1 4.8 s, 2 1 min, 3 3 min) of its station, unless the code
// stands there already or the slot is in use.
void ZaradPozadavekNavestidla(uint16_t kod, int slot);
