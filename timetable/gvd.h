// The timetable file, its time arithmetic, the day list lookups and the
// consent box of a line track, as the panel's train lists use them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads timetable record n (from 0) as its 143 characters; false when it
// cannot be read.
bool CtiRadekGVD(long zaznam, std::string& radek);
// HHMM shifted by a signed number of minutes, modulo a day.
std::string PrictiMinuty(std::string_view cas, int32_t minuty);
// Minutes from a to b folded into -719..720.
int32_t RozdilMinut(std::string_view a, std::string_view b);
// Whether a line with operating-day code `kod` runs on weekday `den` (1
// Monday); 'P' only when `priznak` is 1. Draws one random number.
bool JedeVDen(uint8_t den, char kod, std::string_view radek, uint8_t priznak);
// Index of the first day-list entry of that train number that runs today;
// -1 when none.
int32_t NajdiJedouciVlak(std::string_view cislo);
// The consent box whose line track is t; 0 when none.
uint16_t NajdiSouhlasTrate(long trat);
