// Starting trains at signals: a train standing before a main signal that
// shows a set train route (in the last line section before an entry signal,
// or on a station track before an exit signal) is started into the route
// once its time there is up: the route's speed is fixed for the train, a
// start wait drawn, and the route's movement armed. Two conditions hold the
// start with a message until the operator puts them right: a banking engine
// to detach before the line, and a route leading away from the itinerary.
#pragma once

#include <cstdint>

// Starts the train before main signal s into its train route.
void RozjedVlakOdNavestidla(long navestidlo);
// The shunting unit before a main signal ('H') or a shunting signal ('P')
// into its shunting route.
void RozjedPosunOdNavestidla(long navestidlo, char druh);
// The run may start in the signal's direction: it is under way (column 28
// 'T'; on a line section in front of an entry signal a blank counts, since
// nothing writes 'T' for a train placed on a line) and its direction is the
// signal's or any; a banking engine waiting for this station's track to go
// on from a station track ending here keeps it.
bool JeSmerVlakuShodny(long navestidlo, long vlak);
// A banking engine must be detached before the run goes onto line track c
// (an element code; any other kind never needs it).
bool MaVlakPostrkNaTrati(long vlak, uint16_t kod, bool priznakKoleje);
// The route ending at element c leads away from the run's itinerary.
bool JeCestaSpatnymSmerem(long vlak, uint16_t kod);
// The run's itinerary begins at the station with no running time and no
// dwell.
bool JeZastavkaVlaku(long vlak, char pismeno);
