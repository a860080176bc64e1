// Labels of station-track windows acting on trains: an engine that stands
// on the departure side of a train and carries its number is coupled to it,
// a placeholder engine behind a train that needs a banking engine becomes
// it, and a set left on a track takes the engine of an area marker group
// and leaves as a shunting movement when its time comes.
//
// A label lists what stands on the track from left to right: '@' is the
// standing train, the rest seven-character groups of a marker, '=' and five
// characters ("#=" a run slot, "*=" a vehicle group, "+=" a set left on the
// track: direction, mark, engine and two length digits).
#pragma once

#include <string_view>

// Whether train number a equals b; the placeholders "?????" and "OPER."
// stand for any engine only of a run whose flag 0x08 (it waits for its
// engine) is set.
bool PorovnejCisla(std::string_view a, std::string_view b, long vlak);
// Whether a equals b or b is a placeholder engine.
bool JeCisloNeboZvlastni(std::string_view a, std::string_view b);

// Couples engines from the label of station track k to the train on it.
void KontrolujVlakNaKoleji(long kolej);
// With `jenZKoleje`, a run that a set route brings counts only while it
// stands on a station track; else also when the label holds '@'.
void KontrolujVlakNaKolejiDle(long kolej, bool jenZKoleje);
// The editions' form (vlaky_na_kolejich_telvo.cpp).
void KontrolujVlakNaKolejiTelvo(long kolej);
// A set on station track k with an area marker group beside it takes that
// group's engine and, when its time comes, leaves as a shunting movement.
void ZpracujZnackyOkna(long kolej);

// The bar gauge (1..3) of the station of track k: the gauge whose window
// lies in the same station; else 1 when gauge 1 has a window, else 0.
int NajdiZaznamStaniceKoleje(long kolej);
