// Resting the cursor on the panel: the hover step (ui/mys.h) shows what
// lies under it, and the message line's upper text line can be copied down
// to the information line so that two texts stand one above the other.
#pragma once

// Copies the upper text line of the message line (y 566..576, left of the
// message log) onto the information line (y 589..599).
void PosunRadkyZprav();

// The hover's parts that the editions share: the menu highlight and the
// cursor's rest (true once it has rested long enough, with its position);
// the detail view of a signal or crossing under the cursor (true for a main
// signal, which ends the search); the run of a line-track row.
bool KurzorVKlidu(int& x, int& y);
// The station-track window under the cursor unless it was shown last (0
// then, and when none, which forgets the last one).
long NoveOknoKoleje(int x, int y);
bool UkazNavestidlo(int x, int y);
bool UkazVlakNaTrati(int x, int y);
