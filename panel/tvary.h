// Track shapes: the pixel patterns that a track piece is built from. A piece
// is a horizontal, vertical or diagonal run, or one of 40 numbered shapes
// (turnout branches, bends, short stubs and end marks) given by its anchor
// and its left and right leg lengths L and R.
//
// Drawing style 1 draws diagonals 3 pixels a column and turnout bodies one
// pixel shorter; style 0 draws diagonals 2 pixels a column and knows only
// shapes 1 to 32.
#pragma once

// Pixels x .. x+n-1 of row y; nothing when n is 0.
void KresliVodorovnou(int x, int y, int delka, int barva);
// Pixels y .. y+n-1 of column x.
void KresliSvislou(int x, int y, int delka, int barva);
// A diagonal of n columns from column x: each column a vertical run of 3
// pixels (style 1) or 2 (style 0), stepping up ('U') or down ('D').
void KresliSikmou(int styl, int x, int y, int sloupcu, char smer, int barva);
// Short stubs in the area's drawing style, 5 or 3 rows up ('U') or down
// ('D'): a line from (x, y) to (x+2, y-+5) in style 0 or (x+1, y-+5) in
// style 1; to (x+1, y-+3) in style 0 or (x, y-+3) in style 1.
void KresliKratkouSikmou5(int x, int y, char smer, int barva);
void KresliKratkouSikmou3(int x, int y, char smer, int barva);
// One pixel of a shape.
void KresliBodTvaru(int x, int y, int barva);
// One numbered shape; a number the style does not know draws nothing.
void KresliTvar(int styl, int tvar, int x, int y, int levaDelka, int pravaDelka, int barva);
