// Start situations: the trains, sets and engines a new run begins with, and
// the lookups that place them. A run starts either from a start-situation
// file (a numbered static situation, or the section of its start hour) or,
// when the area has no start-hour situations, from the timetable itself:
// every train that should be somewhere in the area at the start time stands
// on a station track or runs on a line. The stations are then completed
// with parked repair cars, station possessions, extra trains and the fixed
// waiting sets, and a line possession is planned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The timetable line of train `cislo` (five characters) to be placed at
// station `stanice` ('!' any station) on a day that `kodDne` admits; empty
// when none. Leaves column 17 of the line in StaniceObratu and in
// NalezenyRadekVlaku the last line of the number that runs on the day;
// PoznamkaRadku becomes the accepted line's note.
std::string NajdiRadekProKolej(std::string_view cislo, char stanice, char kodDne);
// Whether the dispatch event of the line (column 22) lies at or before the
// station StaniceZaznamu in its stops.
bool JeUdalostZaVlakem(std::string_view radek);
// Whether a run-schedule record for the train is still to come on the
// simulated day (a record that names no station track); its consent box's
// station name goes into StaniceZaznamuHDKV.
bool MaVlakZaznamHDKV(char kodDne, std::string_view cislo);
// Number of the first station track ('V') or train-number window ('M')
// whose name equals `jmeno`; for '3' the number written in the name; 0 when
// none or for another kind.
long NajdiPodleJmena(char druh, std::string_view jmeno);

