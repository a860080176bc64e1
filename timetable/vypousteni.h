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

// Draws a random extra train into the line and NahodnyRadek; false (and
// NahodnyRadek 0) when no draw found one or extra trains are off.
bool VyberNahodnyVlak(std::string& radek);
// Puts a timetable line into the first free run record and returns it; 0
// when every record is in use. The run gets its compact line, note, class
// points, series letter and follow-up train, and its entry on the board.
long ZaradAktivniVlak(std::string radek);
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
