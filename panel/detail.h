// Detail views of signals and level crossings in the header.
#pragma once

// One lamp of a detail view: a 5 x 5 disk without corners in the colour.
void KresliZarovku(int x, int y, int barva);
// Redraws the header's detail view with main signal i when the signals are
// shown (settings byte 6).
void ZobrazDetailNavestidla(long navestidlo);
// The detail view of shunting signal i and of level crossing i; empty until
// the detail views are built.
void ZobrazDetailSeradovaciho(long navestidlo);
void ZobrazDetailPrejezdu(long prejezd);
// Clears the detail view (a click on it).
void SmazDetail();
