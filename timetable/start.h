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

// --- The start from the timetable (timetable/start_gvd.cpp) ---

// The letter of the station where the train of the line is at the current
// time, or a blank when it is not in the area. A train that has passed the
// station where it continues under another number is rewritten to that
// number (Prevzato, PrevzataStanice).
char VytvorVlakZRadku(std::string& radek);
// A free station track of station s for the train, tried in the area's
// order of track characters; false (and `kolej` untouched in the areas
// that never place trains so) when none.
bool UrciPoradiKoleji(char s, char smer, char vstup, char prevzeti, char cil, uint16_t& kolej);
// The line track on which the train leaves station s in direction `smer`,
// and whether the track's direction mark admits the direction.
uint16_t NajdiTratVlaku(char stanice, char smer, std::string_view radek);
bool PovolujeTratSmer(long trat, char smer);
// Whether line track `trat` runs (or can be turned) in the direction, with
// a free section for the train near its far end in `usek`.
bool OverSmerTrate(long trat, char smer, uint16_t& usek);

// --- Start states of the stations (timetable/rozmisteni.cpp) ---

// Whether an untimed line may stand at a station at the start, per area.
bool VyhovujeOblasti(std::string_view radek);
// The fixed waiting sets of the areas that start without a situation file,
// and those of every start.
void NastavPevneOknaOblasti();
void NastavOknaSouprav();
// Puts the waiting set of entry k (1..3) of the header table into its
// window; an entry naming a window or piece the area lacks places nothing.
void UmistiPevnouSoupravu(int k);
// Plans a line-track possession (VylukaTrat and the rest) at random.
void VytvorUdalostNaTrati();
// Moves the dispatch pointer past trains already in the area, at most once
// round the day's list.
void PreskocPritomneVlaky();
