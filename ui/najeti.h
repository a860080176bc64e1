// Resting the cursor on the panel: the hover step (ui/mys.h) shows what
// lies under it, and the message line's upper text line can be copied down
// to the information line so that two texts stand one above the other.
#pragma once

// Copies the upper text line of the message line (y 566..576, left of the
// message log) onto the information line (y 589..599).
void PosunRadkyZprav();
