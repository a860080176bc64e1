// Whether a train is in the area, running, or awaited by a standing set.
// Train numbers are five-character texts compared exactly, leading blanks
// included; five blanks are no number and never match.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number (mode 1, columns 1-5) or continuing number (mode 2, columns
// 39-43) of a run; five blanks for run 0, a free run, another mode and a
// shunting movement ("POSUN").
std::string ZjistiCisloVlaku(long vlak, int rezim);
// Whether the train stands on a station track, runs on a line track or
// waits at a consent box, by its number or continuing number.
bool JeVlakVOblasti(std::string_view cislo);
// Whether a running run has the number and the number prefix.
bool JeVlakAktivni(std::string_view cislo, uint16_t predcisli);
// Whether the label holds "*=" with the number after it: a set there waits
// for that train.
bool ObsahujeCekaniNaVlak(std::string_view cislo, std::string_view text);
// The editions' form (timetable/pritomnost_telvo.cpp): the first occurrence
// of the number from position 3 with '*' two places before it, whatever
// follows it.
bool ObsahujeCekaniNaVlakTelvo(std::string_view cislo, std::string_view text);
// The same over the labels of every station track, then every window.
bool CekaSoupravaNaVlak(std::string_view cislo);
// Frees the last run slot of the line track (a train left it into a route):
// with `uvolnit` set, a run no longer in the area is freed too.
void UvolniSlotTrate(long trat, bool uvolnit);
