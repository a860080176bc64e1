// The full redraw of the panel. The panel has no off-screen copy: when the
// whole picture must be rebuilt (start, a loaded situation, a closed window,
// the end of the pause, a key), every element is drawn again in the colour
// its record holds, then the header, the clock and the counters.
#pragma once

#include <cstdint>
#include <string_view>

// Redraws the whole panel in its current state (every caller passes 1).
// While the elements are drawn PlnePrekresleni is 1, so the drawing adds no
// lock bits and changes no crossing counts. The message log keeps its lines
// unless the pause replaces them with its own line.
void PrekresliPanel(uint8_t rezim);

// The steps of the full redraw, in its order, which the editions' form
// shares. The panel blacked (the message log with it), the detail views
// forgotten. The static marks: vertical ticks, small boxes, dashes and
// captions. Main signals, shunting signals, sections and track pieces, each
// kind in turn, in the colour their records hold. Line tracks with their
// trains, the via-points hidden, the station boxes and the auxiliary posts.
// The pieces that lie on the set legs of their turnouts again, on top of the
// legs not set. The station-track windows, level crossings, posts again,
// background lines and consent boxes. Then the arrows, the pause line (when
// paused and a text is given), header, clock, counters and indicators, the
// cursor and the sky.
void ZacniPrekresleni();
void KresliZnacky();
void KresliPrvkyVeSvychBarvach();
void KresliTrateAStanice();
void KresliPlatneVetve();
void KresliOknaAZbytekPlanu();
void DokonciPrekresleni(std::string_view pauza);
// True when the position of some main signal reads back black: the panel
// has lost its drawing and wants a full redraw.
bool ChybiKresbaNavestidla();

// The editions' form (panel/prekresleni_telvo.cpp). Mode 1, the current
// colours, is the shared redraw with the tongue of every turnout drive drawn
// from its position after the auxiliary posts, and the pause line "PAUZA".
// Mode 0 draws everything grey without the full-redraw flag (so the grey
// drawing releases the locks): signals, sections, pieces, the windows of the
// station tracks, line tracks, via-points hidden, station boxes, level
// crossings, posts, every turnout's tongue, arrows and background lines. It
// keeps the links' orientations and the drives' positions.
void PrekresliPanelTelvo(uint8_t rezim);
