// Train-number windows moved between a station track and its partner track
// (the "dp" twin of a track that a VCRP route may end on).
#pragma once

// The first station track whose partner is track t; 0 when none.
long NajdiKolejPrvku(long kolej);
// The partner track takes over its owner's window (mode 1) or gives it back
// (mode 0).
void PrenesOknoKoleje(long partner, int rezim);
