// Whether elements are occupied, by their colour on the plan.
#pragma once

#include <cstdint>

// Line section s / track piece k shows occupied (12) or closed (14); false
// for an index outside the area.
bool JeUsekObsazen(long usek);
bool JePrvek4Obsazen(long dil);
// The same by element code: kind 3 a section, kind 4 a track piece; any
// other kind is never occupied.
bool JePrvekObsazen(uint16_t kod);
// The colour byte of track piece k (0 outside the area).
uint8_t CtiStavPrvku4(long dil);
// Line section s is free: s is 0, it shows grey (8), or it has neither a
// position nor a run.
bool JeUsekVolny(long usek);
