// Turnout tongues: the four pixels at the point of a turnout branch that show
// its position, and the inverted patch that marks a turnout while it moves.
//
// The inversion works by reading the panel back, not from the turnout's
// state: drawn once when a throw starts and once when it ends, it leaves the
// patch as it was; a redraw in between leaves it inverted.
#pragma once

#include <cstdint>

// Offset of the tongue point from the anchor of a turnout body of the shape;
// (0, 0) for shapes that are no turnout body.
void PosunJazyka(int tvar, int& dx, int& dy);
// Swaps the positions 1 ('+') and 2 ('-'); any other value stays.
int ObratPolohu(int poloha);
// Draws the tongues of both branches of turnout drive t in its position.
void KresliVyhybku(long vyhybka);

// One branch of a turnout drive as its tongue is drawn: the piece's anchor
// moved to the tongue point of its shape, the link's orientation, the piece's
// shape number and colour, and the position the tongue shows (the drive's,
// swapped for a reversed link and once more on a diagonal line).
struct JazykVetve {
  int x, y;
  int tvar;
  int orientace;
  uint8_t barva;
  int poloha;
};
// The branches of drive t, in link order up to the first link 0; a link or a
// piece that the area does not have is left out, and a drive it does not
// have has none.
struct JazykyVyhybky {
  JazykVetve vetve[2];
  int pocet = 0;
  const JazykVetve* begin() const { return vetve; }
  const JazykVetve* end() const { return vetve + pocet; }
};
JazykyVyhybky UrciJazyky(long vyhybka);
// The four tongue pixels of one branch: orientation 1..4 gives the direction
// of the tongue, position 1 or 2 which branch is cut, 3 moving.
void KresliJazykVyhybky(int x, int y, int orientace, int poloha);
// Inverts the patch at a tongue between black and grey: 6 rows of 4 pixels
// (style 1) or 5 (style 0), from the tongue point towards (sx, sy).
void ProblikniJazyk(int x, int y, int sx, int sy);

// The editions' tongues (panel/vyhybky_telvo.cpp), which their full redraw
// draws for every drive from its position. A resting tongue is never
// inverted; a moving one inverts its patch on every call once the run's
// clock has passed 650, so it flickers with the redraws. The tongue of a
// double-turnout branch is not moved left for orientations 2 and 3. A branch
// whose shape number lies outside 0..255 draws no tongue.
void KresliPolohuVyhybky(long vyhybka);
// The four tongue pixels of one branch: orientation 1..4 (the pixels of any
// other value fold onto the tongue point), position 1 or 2 the branch that
// is cut, 3 moving. The colour is not used.
void KresliJazykPolohy(int x, int y, int orientace, int barva, int poloha);
