// Line sections along their line track.
#pragma once

#include <cstdint>

// The neighbour of line section s along its line track in the track's
// current direction: 'C' the next one, 'Z' the previous one. Its index; 0
// when the neighbour is not a section (a signal at the line's end); -1 when
// there is none.
int32_t NajdiSousedniUsek(long usek, char smer);
