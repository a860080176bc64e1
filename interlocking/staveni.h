// Setting and release of routes. A queued route (codes beginning with its
// start signal, then the start index and the speed as characters) is tested
// (mode 0) and prepared (mode 1, its turnouts thrown) by JeCestaPostavitelna,
// then filed into its slot, referenced from its start signal and lit by
// StavCestuZFronty. ZrusCestu cancels a set route.
#pragma once

#include <cstdint>
#include <string_view>

// Whether the queued route can be set now (mode 0) or is ready once its
// turnouts lie (mode 1, throwing what is not in position). Two-character
// crossing commands ("U"/"Z" and the crossing's letter) are carried out
// here. A line track in the wrong direction is turned when it may be.
bool JeCestaPostavitelna(std::string_view cesta, uint8_t typ, int rezim);
// Files a route that passed mode 1, references it from its start signal and
// lights it; a full slot list sets nothing.
void StavCestuZFronty(std::string_view cesta, uint8_t typ);
// Cancels the route set from the main signal (kind 1) or shunting signal
// (kind 2) of the code: the whole route is released, its slot freed and
// the signal's reference cleared to 0.
void ZrusCestu(uint16_t kodNavestidla);
// The rules that the editions set otherwise.
struct TPravidlaStaveni {
  bool vlakNaNavestidle;    // the test looks up the train at a start main signal
  bool privolavaci;         // command type 11 exists: a train route that may end on an occupied track
  bool priznak2ProVsechny;  // an occupied piece with flag 2 blocks no route (else shunting routes only)
  bool presmerovaniKonce;   // a train route's end is moved back to its track's partner on release
};
bool JeCestaPostavitelnaDle(std::string_view cesta, uint8_t typ, int rezim, const TPravidlaStaveni& pravidla);
void StavCestuZFrontyDle(std::string_view cesta, uint8_t typ, const TPravidlaStaveni& pravidla);
void ZrusCestuDle(uint16_t kodNavestidla, const TPravidlaStaveni& pravidla);
// The editions' forms (staveni_telvo.cpp): no train looked up at the
// start, no type 11, no end rewrite, and an occupied piece with flag 2
// blocks no route of any type.
bool JeCestaPostavitelnaTelvo(std::string_view cesta, uint8_t typ, int rezim);
void StavCestuZFrontyTelvo(std::string_view cesta, uint8_t typ);
void ZrusCestuTelvo(uint16_t kodNavestidla);

// Turns the line track's direction (and its twin's), at most once in 10
// clock units.
void ZmenSmerTratoveKoleje(long trat);
// No section of the line track is occupied (colour 12 or 14).
bool JeTratovaKolejVolna(long trat);
// Notes the end object of a queued route in its start signal: mode 1 the
// end code, mode 2 also the train at the signal as the end's expected
// train, mode 0 clears both.
void ZapisKonecCesty(std::string_view cesta, int rezim);
// The route end noted in a main or shunting signal again from its set
// route (mode 1) or cleared (mode 0).
void ObnovKonecCestyHl(long navestidlo, int rezim);
void ObnovKonecCestySe(long navestidlo, int rezim);
// No free piece of the route needs a turnout that another lit route holds.
bool JsouVyhybkyCestyVolne(std::string_view cesta);
// The index of the start signal a route string names in its tail: the
// character after the last whole group, in the queued and in the filed form.
long NavestidloCesty(std::string_view cesta);
// The end object of a route string in either form: its last whole group.
uint16_t KonecCesty(std::string_view cesta);
