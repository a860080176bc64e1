// Release of trains into the area. Once a tick the dispatcher looks at the
// train at the dispatch pointer of the day's list: from five minutes before
// its delayed entry time it brings it in at its entry station, straight onto
// the first section of the line track when the line has no consent box, or
// by queueing it at the box, whose consent logic brings it in later. When no
// timetabled train is due, a random extra train from the pool of untimed
// lines may come after a least interval.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "timetable/stav.h"

// The dispatcher of the editions (timetable/vypousteni_telvo.cpp): the line
// is released as the dispatch pointer reads it, its note cut off already;
// a train offered at a consent box is not tested again for being in the
// area or running.
void VypustVlakyDleGVDTelvo();

// The steps of the dispatch before the release: nothing before the clock
// passes 999; the train at the dispatch pointer from five minutes before its
// time (a train that does not run today, or is in the area, is skipped),
// else an extra train after the interval; a train in the area or without an
// entry station waits; an untimed 7xxxx line may be refused for the tick;
// an inspection may be dropped. False when nothing is released this tick.
bool VyberVlakKVypusteni(TVypousteni& v);
// The dispatch's work area, cleared as a new TVypousteni is.
TVypousteni& NovaPraceVypousteni();
// The release of the chosen train at its entry station (a station without
// a line entry skips the line under dispatch): onto the first section of a
// line track without a consent box, when both the entry section and the
// next are free and the train is neither in the area nor running; else
// queued at the consent box, whose consent logic offers it and brings it
// in: a timed train under dispatch into the first free slot (the pointer
// moves on; on a closed line the train is dropped), an extra train into
// slot 1 only, when the box shows no request or consent. With
// `overitPritomnost` a train in the area or running is queued neither.
void VypustVybranyVlak(const TVypousteni& v, bool overitPritomnost);

// Draws a random extra train into the line and NahodnyRadek; false (and
// NahodnyRadek 0) when no draw found one or extra trains are off.
bool VyberNahodnyVlak(std::string& radek);
// Puts a timetable line into the first free run record and returns it; 0
// when every record is in use. The run gets its compact line, note, class
// points, series letter and follow-up train, and its entry on the board.
long ZaradAktivniVlak(std::string radek);
// The editions' form (timetable/vypousteni_telvo.cpp): the run keeps no
// note, and its word +115 is 100.
long ZaradAktivniVlakTelvo(std::string radek);
// The record the shared form fills, the editions' form too.
long ZaradVlakDoZaznamu(std::string radek);
// The side of the station's line entry ('L', 'S'), else a blank.
char ZjistiSmerVstupu(char stanice);
// The station's entry section; 0 when it has no line entry (or names no
// section of the area).
uint16_t ZjistiVstupniUsek(char stanice);
// The line track of a line section; of a consent box.
uint16_t ZjistiTratUseku(long usek);
uint16_t ZjistiTratSouhlasu(long souhlas);
// The first consent box of the line track; 0 when none.
uint16_t NajdiSouhlasTrate(long trat);

// Puts new run r on line section s of line track t, as a train that comes
// onto a line from outside the area: its position on the track, the section
// occupied by it, its speed there (at least 1 m/s) and the section's running
// time, the run in the track's next run slot with the two minute digits of
// its entry appended to the track's minute text (at most ten entries), the
// track's labels drawn; when the main signal of code `vjezd` has a train
// route lit and the run is now the track's only one, the run enters the
// route. A track whose ten slots are taken takes nothing: the callers look
// first.
void PostavVlakNaTrat(long vlak, uint16_t trat, uint16_t usek, uint16_t rychlost, std::string_view minuty,
                      uint16_t vjezd);
// The notices of a train that comes onto a line, into the operator message
// list, by its column 22: the banking engine it needs from a station ('A' to
// 'Z'), the technical inspection at a station ('a' to 'z'), the exceptional
// consignment ('!', counted in PocetMimoradnychZasilek). A train sent by a
// neighbour (`odSouseda`) also tells that it runs with a banking engine
// ('1') and that its crew changes at the station of column 17 (column 38
// 'o'). Any other character gives no notice.
void OhlasVlakNaTrati(std::string_view radek, bool odSouseda);
// The short name of a station for the notices; three blanks for a letter
// that names no station of the area.
std::string NazevStaniceOhlaseni(char pismeno);
