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
// The rules of the start that the editions set otherwise.
struct TPravidlaRozjezdu {
  bool stavovyBit1;                 // a train on a line starts only with bit 1 of its state flags
  bool rychlost16VeVsechOblastech;  // a route speed of 16 from a signal without 60 km/h becomes 14 in every area, not in "07" only
  bool zavinacPrvni;                // the train stands at the signal's end when the first '@' of the label is there
  bool zastavkaBezKodu;             // an itinerary that begins at the station counts as a stop there
  bool pravidlaOblasti;             // the start speeds of the areas "05" and "08"
};
void RozjedVlakOdNavestidlaDle(long navestidlo, const TPravidlaRozjezdu& pravidla);
// The editions' form (rozjezdy_telvo.cpp).
void RozjedVlakOdNavestidlaTelvo(long navestidlo);
// The shunting unit before a main signal ('H') or a shunting signal ('P')
// into its shunting route.
void RozjedPosunOdNavestidla(long navestidlo, char druh);
// With the two holds of a unit or without them: a '_' beside a group of
// cars at the signal's end, and a lone unit on a piece that a route still
// passes over. The editions' form (rozjezdy_posunu_telvo.cpp) has neither.
void RozjedPosunOdNavestidlaDle(long navestidlo, char druh, bool zdrzeni);
void RozjedPosunOdNavestidlaTelvo(long navestidlo, char druh);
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
