// Paths of engines on station tracks: an engine sent from a station track
// waits for the user to click the station its path leads to.
#pragma once

#include <cstdint>

// Finds the path of the engine on station track `kolej` to station
// `stanice` and sends it; not built yet (timetable/kroky_prazdne.cpp).
void NajdiTrasu(uint16_t kolej, char stanice);
