// The full redraw of the panel. The panel has no off-screen copy: when the
// whole picture must be rebuilt (start, a loaded situation, a closed window,
// the end of the pause, a key), every element is drawn again in the colour
// its record holds, then the header, the clock and the counters.
#pragma once

#include <cstdint>

// Redraws the whole panel in its current state (every caller passes 1).
// While the elements are drawn PlnePrekresleni is 1, so the drawing adds no
// lock bits and changes no crossing counts. The message log keeps its lines
// unless the pause replaces them with its own line.
void PrekresliPanel(uint8_t rezim);
// Main signals, shunting signals, sections and track pieces, each kind in
// turn, drawn in the colour their records hold.
void KresliPrvkyVeSvychBarvach();
// True when the position of some main signal reads back black: the panel
// has lost its drawing and wants a full redraw.
bool ChybiKresbaNavestidla();
