// Turnout tongues: the four pixels at the point of a turnout branch that show
// its position, and the inverted patch that marks a turnout while it moves.
//
// The inversion works by reading the panel back, not from the turnout's
// state: drawn once when a throw starts and once when it ends, it leaves the
// patch as it was; a redraw in between leaves it inverted.
#pragma once

// Offset of the tongue point from the anchor of a turnout body of the shape;
// (0, 0) for shapes that are no turnout body.
void PosunJazyka(int tvar, int& dx, int& dy);
// Swaps the positions 1 ('+') and 2 ('-'); any other value stays.
int ObratPolohu(int poloha);
// Draws the tongues of both branches of turnout drive t in its position.
void KresliVyhybku(long vyhybka);
// The four tongue pixels of one branch: orientation 1..4 gives the direction
// of the tongue, position 1 or 2 which branch is cut, 3 moving.
void KresliJazykVyhybky(int x, int y, int orientace, int poloha);
// Inverts the patch at a tongue between black and grey: 6 rows of 4 pixels
// (style 1) or 5 (style 0), from the tongue point towards (sx, sy).
void ProblikniJazyk(int x, int y, int sx, int sy);
