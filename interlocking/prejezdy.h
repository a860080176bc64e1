// Level crossings as the drawing of track pieces sees them.
#pragma once

#include <cstdint>
#include <string_view>

// The crossing number (1..50) of a track piece; 0 when it has none, when it
// is a turnout body, or while level crossings are switched off.
int CisloPrejezduPrvku(long dil);
// True while the movement approaching the crossing is still far enough for
// it to stay open.
bool PrejezdMuzeBytOtevren(long dil, int prejezd);
// For a level-crossing piece of a station, looks again at the station's
// queued routes over the crossing and redraws what changed.
void PrejezdAFrontaStanice(long dil);
// Clears the fault mark of the piece's crossing and redraws the crossing.
void ZrusPriznakPrejezdu(long dil);
// Seconds until the movement on a set route of the list ('V', 'H', 'P'; 'A'
// the approach to a crossing piece, 'N' a route holding the piece) reaches
// track piece p; 0 when there is none.
uint16_t DobaPriblizeni(long dil, char rezim);
// Registers the crossings of a set route, demands their closing and notes
// approach times (mode 1 when the route is set, 2 each second).
void UzavriPrejezdyNaCeste(std::string_view cesta, long slot, char seznam, int rezim);
// The movement on route slot `slot` of list 'V', 'H' or 'P' has passed track
// piece p: when p has a crossing, the first occurrence of its letter leaves
// the slot's list of crossings on the route.
void OdeberPrejezdCeste(long dil, long slot, char seznam);
