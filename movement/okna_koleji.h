// Twin station tracks: two records of one physical track (a track that a
// VCRP route may end on and its partner named in its "dp" word), one of them
// linked into the track graph and showing the window at a time.
#pragma once

// The first station track whose twin word names the track; 0 when none.
long NajdiKolejPrvku(long kolej);
// Rewrites every link to station track `stara` as one to `nova`: the end-1
// link of each main signal and the second and fourth links of each piece.
void PrepisOdkazyKoleje(long nova, long stara);
// Track a and the track d that names it as its twin: a takes d's window
// colours; mode 0: d takes a's place (a's window cleared, a moved off the
// panel, the links to a turned to d, d's window drawn); mode 1: a comes back
// (onto the panel, the links to d turned to a).
void PrenesOknoKoleje(long kolej, int rezim);
