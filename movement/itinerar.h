// The itinerary of a run: its compact timetable line from column 44 on, in
// three-byte groups (a station letter, then two byte values).
#pragma once

#include <cstdint>
#include <string>

// The planned dwell of run r at the station in minutes; 0 when the run has
// no counted stop there.
uint16_t CtiKodZastavky(long vlak, char stanice);
// The planned arrival (1) or departure (2) of run r at the station as hhmm;
// "****" when none.
std::string UrciCasVeStanici(long vlak, char stanice, int druh);
