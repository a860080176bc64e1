// Paths of sets and engines on station tracks: a set becomes a running train
// by the number of a timetabled train, an engine by a path template (an
// untimed line with '7' in column 1) from its station to a station that the
// user clicks. Either way the line becomes a run standing on the track in
// state "F2", and a route already set from the track's exit signal is taken.
#pragma once

#include <cstdint>
#include <string_view>

// Gives the set on station track `kolej` of station `stanice` the train of
// number `cislo` (five characters): the first line of that number (or
// continuing number) that stops at the station makes the run; lines that do
// not stop there only say which station they are routed from.
void TrasujVlak(uint16_t kolej, std::string_view cislo, char stanice);
// Finds a path template for the engine on station track `kolej` towards
// station `cil` and sends it; the request (PozadavekTrasy, CekaNaCilTrasy) is
// cleared either way.
void NajdiTrasu(uint16_t kolej, char cil);
// A movement standing on station track `kolej` takes a route already set
// from a main signal at the track: a shunting route (colour 15) or a train
// route (colour 10).
void ObnovNavestidlaKoleje(uint16_t kolej);
// Position (1-based) of station letter `pismeno` in a stop text of
// five-character groups, only at group starts (a running or dwell field
// written with a letter is no station); 0 when absent.
long PoziceStaniceVZastavkach(char pismeno, std::string_view zastavky);
