// Time arithmetic on four-character times HHMM and the operating days of a
// timetable line. Every time of the timetable, of the day list and of the
// runs goes through these, so their edge behaviour is shared by all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// HHMM of the time shifted by a signed number of minutes, modulo a day; only
// the first four characters of the time count.
std::string PrictiMinuty(std::string_view cas, int32_t minuty);
// HHMM of a minute of the day 0..1439.
std::string CasZMinut(int32_t minuty);
// Minutes from a to b folded into -719..720: positive when b is later, 0 the
// same minute, exactly twelve hours +720.
int32_t RozdilMinut(std::string_view a, std::string_view b);
// Whether a line with operating-day code `kod` runs on weekday `den` (1
// Monday .. 7 Sunday). With a line given, a line whose hour (columns 7-8) is
// above ReferencniHodina is judged by the day before. 'P' (on demand) runs
// only when `priznak` is 1. Every call draws one random number below 9 and
// drops it: the random sequence of the day counts on it.
bool JedeVDen(uint8_t den, char kod, std::string_view radek, uint8_t priznak);
// The test of JedeVDen alone, on the day as given: it draws nothing, so a
// caller that only asks (a list of the day's trains, a check) leaves the
// run's random sequence as it was.
bool JedeKodVDen(uint8_t den, char kod, uint8_t priznak);
// Whether the first four characters of the text are digits: "****", blanks
// and other marks of a missing time are never read as 00:00.
bool JeCasHHMM(std::string_view cas);
