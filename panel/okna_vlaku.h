// Train-number windows of the station tracks: a box 31 pixels wide and 9 high
// right of the track's anchor (x .. x+30, y-3 .. y+5). It shows the number of
// the train on the track, a dash symbol for a track held for a direction, or,
// empty, the track's own name between two grey leader lines. Window texts
// take 6 pixels a character, whatever the face.
#pragma once

#include <string_view>

// Draws the window of station track t with a text colour and a box colour,
// and stores the two colours (as drawn) in the track.
void KresliCisloVlaku(long kolej, int barvaTextu, int barvaRamecku);
// Clears the window box to black, taking the descender of a 'g' in the
// track's name with it.
void SmazOknoVlaku(long kolej);
// The empty window: the track's name centred between two grey leader lines.
void KresliPopisKoleje(long kolej);
// Whether the window of station track t is empty of traffic: no run stands
// on the track and no set is left on it, or only parked repair cars are.
// Such a window shows the track's name while its piece is free and nothing
// over a piece in any other colour.
bool JeOknoBezProvozu(long kolej);
// Clears the windows empty of traffic of the tracks other than t that lie
// on track piece `dil` (a twin track lies on its partner's piece), so that
// no name stays over the piece when t's traffic takes it; the piece is
// drawn afterwards.
void SmazPrazdnaOknaNaDilu(long dil, long kolej);
// The number of non-blank characters among the first five.
int SpocitejZnaky(std::string_view text);
// The frame one pixel outside the window, open at its middle row; only in
// the area "02".
void KresliRamVlaku(long kolej, int barva);
