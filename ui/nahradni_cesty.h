// A train route that the interlocking cannot find in one piece: within the
// start signal's station group it is retried as consecutive segments from
// intermediate main signals of the same direction; when the end lies beyond
// the group, a chain of separate requests from signal to signal is prepared
// and replayed on the next tick as if the user had clicked every pair.
#pragma once

#include <cstdint>

#include "core/pole.h"

// The retry of a train request from start S (1000 + i) to the end element
// E, xe the x of the end press. Searches candidates 1..5; found only when
// every segment was found.
void HledejNahradniCestu(uint16_t start, uint16_t konec, int xKonce, bool& nalezeno);
// Appends main signals at height y ahead of the last point and sorts the
// points by x in its running direction.
void SeradBodyCesty(PevnePole<uint16_t, 1, 5>& body, int y);
// Whether the end lies in the start's station group; also KonecVeSkupine.
bool DejPismenaBodu(uint16_t start, uint16_t konec);
// Prepares the chain of requests in UlozeneCesty; a chain with no signal
// between start and end is not kept.
void NajdiMeziNavestidla(uint16_t start, uint16_t konec);
// Tick step: replays the chain, request by request, and empties it.
void PrehrajUlozeneCesty();
