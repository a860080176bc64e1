// The sky colour of the detail views: palette entry 11 follows the simulated
// time of day and the season of the PC's calendar.
#pragma once

#include <cstdint>
#include <string_view>

// Reads the PC's date, sets DenVRoce, Leto and FazeDne and writes the tint
// of the phase into palette entry 11. It redraws nothing: what is drawn in
// colour 11 afterwards takes the new tint, and pixels in the old tint read
// back as no palette colour.
void NastavBarvuOblohy();
// The daylight phase 0 (night) .. 4 (day) at the time whose first four
// characters are hhmm, in summer (1) or winter (0) time, for DenVRoce and
// PosunSlunce.
uint8_t FazeSoumraku(std::string_view cas, uint8_t leto);
// The day of the year of a date, as a year of 365 days counts it (29
// February counts as 1 March).
uint16_t DenRoku(int mesic, int den);
