// A train standing on a station track turned into a shunting unit and back.
// As a unit the run keeps its record but leaves the track's run slot: the
// label remembers it as "#=" and its run number in five digits, and the
// shunting routes from the track's signals take it. Turning it back puts
// the run on the track again, ready to depart with a fresh dwell and a
// departure time, on the departure board, with the signals' movements at
// the track brought up to date.
#pragma once

#include <cstdint>
#include <string>

// "VLAK>PD": the train on station track `kolej` (its piece `dil`) becomes a
// shunting unit, or a refusal goes to the message log and nothing changes.
void ZmenVlakNaPosun(long kolej, long dil);
// "PD>VLAK": the unit on the track whose planned departure is most overdue
// becomes a train again.
void ZmenPosunNaVlak(long kolej, long dil);
// The departure of run `vlak` made ready to leave station `stanice`
// (PD>VLAK, a placed train): its planned departure there when it lies far
// enough ahead, else a few minutes from now.
std::string OdjezdPripravenehoVlaku(long vlak, char stanice);
// Phase 1 before and 2 after the track's label changes; kind 'P' a train
// became a unit, 'V' the way back: the routes set from the signals at the
// track untie and tie again, and their movements are armed afresh.
void AktualizujNavestidlaUVlaku(long kolej, int faze, char druh);
// Position in the track's label of the unit to turn back (the "#=" whose
// run's planned departure here lies furthest in the past, a run without a
// planned time here counting as due now); 0 when none, or while a run
// stands in the track's slot.
long RozeberSoupravu(long kolej);

// The rules of the change between train and shunting unit that the
// editions set otherwise.
struct TPravidlaZmenyNaPosun {
  bool odmitaDlouhyVlak;       // a train longer than its piece is refused ("NEJPRVE VLAK ZKRAŤTE")
  bool dvojiceKoleji;          // station tracks may have twins: a new unit on a track another names as its twin
                               // is marked by a line in the window (else its piece is drawn red), and a unit
                               // sharing the window with a train goes to the partner parked off the panel
                               // before it is turned back
  bool seradovaciNavestidla;   // the shunting signals at the track are brought up to date as a train becomes
                               // a unit
};
// The editions' forms (movement/vlak_posun_telvo.cpp) and the bodies they
// share with the universal program's.
void ZmenVlakNaPosunTelvo(long kolej, long dil);
void ZmenPosunNaVlakTelvo(long kolej, long dil);
void AktualizujNavestidlaUVlakuTelvo(long kolej, int faze, char druh);
void ZmenVlakNaPosunDle(long kolej, long dil, const TPravidlaZmenyNaPosun& pravidla);
void ZmenPosunNaVlakDle(long kolej, long dil, const TPravidlaZmenyNaPosun& pravidla);
void AktualizujNavestidlaUVlakuDle(long kolej, int faze, char druh, const TPravidlaZmenyNaPosun& pravidla);

// Run r is a light engine at its destination, station `stanice`: it goes
// shunting as an engine, not as a train.
bool JeLokomotivaVCili(long vlak, char stanice);
// "LV>POS.": the run of the path engine on station track `kolej` ends there
// and the engine stays for shunting, marked "*=" + the train it is to take
// over ("?????" none) in place of its number; a second engine is uncoupled
// first. Allowed for a path train (number beginning with '7') whose last
// stop is this station, elsewhere for 5 of the 11 values of a random draw
// that is made for every train; else "U VLAKU n NENÍ ZMĚNA MOŽNÁ.".
// `rezim` (0 menu, 1 key) changes nothing.
void ZmenLokomotivuNaPosun(long kolej, int rezim);
