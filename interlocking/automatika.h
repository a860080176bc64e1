// Automatic working of stations: each second the line ahead of a train
// waiting at a main signal of a station marked for automatic working
// (station flag 0x02) is walked, and at a crossing piece on the way the
// crossing logic works out the approach time. Setting routes for such a
// train is not part of it.
#pragma once

#include <cstdint>

// Walks the line ahead of the train waiting at main signal a, if any.
void AutomatikaNavestidla(long navestidlo);
// The train waiting at the signal of the code (1000 + index of a main
// signal, 2000 + index of a shunting signal) on the element behind it: the
// run standing on a station track, or on a line track the first run when
// the line runs toward the signal, else the run of the route set over the
// line. Notes the waiting place; 0 when there is no train.
long VlakUNavestidla(uint16_t kod);
// The first sections of the line ahead of the train waiting at main signal
// a: 3 steps, 4 on a line of a class character above '!'.
void AutomatikaPredVlakem(long navestidlo, long vlak);
// Whether the train (an "Os" train, column 15 'z') stops in the section
// (its stop marks 0x01 or 0x10).
bool UsekPovolenVlaku(long usek, long vlak);
