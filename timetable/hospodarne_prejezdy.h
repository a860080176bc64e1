// Economical level crossings: with the setting on (settings byte 20, its time
// limit in byte 21), a crossing behind an exit signal closes only when the
// departure of the train standing before the signal comes close.
// VypniHospodarnePrejezdy (timetable/kroky.h) resets the crossings when the
// setting is switched off.
#pragma once

#include <cstdint>

// 1 when the crossing on the route from main signal a to the end element
// may close now, 0 while the standing train's departure is still far (the
// seconds left are in SekundyDoOdjezdu). Crossing 0 takes the one the
// signal remembers.
uint8_t MaSeUzavritPrejezd(long navestidlo, uint16_t konec, int prejezd);
