/*
 * Turns a shape number, an anchor and two leg lengths into lines, pixels and cleared boxes.
 * KresliTvar packs style and colour into a Kroky and picks one of two tables; the table rows call
 * the Kroky steps, which share the run and diagonal functions offered for plain pieces. The
 * branches of a turnout are separate shapes that each black out a pixel of the other, so the
 * branch drawn last looks connected and the order of calls decides the picture. Nothing is kept
 * between calls, and the style comes from the caller except in the two public short-stub
 * functions, which read StylKresleni.
 */
#include "panel/tvary.h"

#include "core/stav.h"
#include "panel/kresleni.h"

namespace {

// Short stubs in an explicit style; the shapes draw them in the style of
// their own call.
void KratkaSikma(int styl, int x, int y, char smer, int delka, int barva) {
  const int dy = smer == 'U' ? -delka : delka;
  // The sideways shift depends on style and length, and a length other than 5 takes the shifts
  // meant for 3. Going up from (10, 20), a 5 ends at (12, 15) in style 0 and (11, 15) in style 1;
  // a 3 ends at (11, 17) and (10, 17), so it is vertical in style 1.
  int dx;
  if (delka == 5)
    dx = styl == 0 ? 2 : 1;
  else
    dx = styl == 0 ? 1 : 0;
  Cara(x, y, x + dx, y + dy, barva);
}

// The steps the shape tables are written in. Coordinates are absolute; the
// table rows compute them from the anchor and the leg lengths.
struct Kroky {
  // KresliTvar fills the struct by position, so the style must stay ahead of the colour; both are
  // ints and a swap would still compile.
  int styl;
  int barva;
  // A horizontal run, a rising or falling diagonal of n columns.
  void H(int a, int b, int n) const { KresliVodorovnou(a, b, n, barva); }
  void U(int a, int b, int n) const { KresliSikmou(styl, a, b, n, 'U', barva); }
  void D(int a, int b, int n) const { KresliSikmou(styl, a, b, n, 'D', barva); }
  // A pixel in the piece colour; a black gap pixel between two branches.
  void P(int a, int b) const { KresliBodTvaru(a, b, barva); }
  // The pixel lies on the sibling branch. In style 1, shape 1 blackens (x+1, y-1) in the first
  // diagonal column of shape 2, and shape 2 blackens (x+2, y) in the body of shape 1.
  void B(int a, int b) const { KresliBodTvaru(a, b, 0); }
  void K3U(int a, int b) const { KratkaSikma(styl, a, b, 'U', 3, barva); }
  void K3D(int a, int b) const { KratkaSikma(styl, a, b, 'D', 3, barva); }
  void K5U(int a, int b) const { KratkaSikma(styl, a, b, 'U', 5, barva); }
  void K5D(int a, int b) const { KratkaSikma(styl, a, b, 'D', 5, barva); }
  // A line in the piece colour; a box cleared to black, edges included.
  void C(int a, int b, int c, int d) const { Cara(a, b, c, d, barva); }
  void E(int a, int b, int c, int d) const { Obdelnik(a, b, c, d, 0); }
};

// A diagonal leg gets two columns on top of its length as the turnout body. At 3 pixels a column
// they cover 6 rows, y to y-5 when rising, and they remain when the leg length is 0, while a
// horizontal leg then disappears.
void TvarStylu1(const Kroky& k, int s, int x, int y, int L, int R) {
  switch (s) {
    // Branches of a turnout on a horizontal line.
    case 1: k.H(x, y, 4); k.H(x - L, y, L); k.H(x + 4, y, R); k.B(x + 1, y - 1); break;
    case 2: k.U(x + 1, y, R + 2); k.P(x, y); k.H(x - L, y, L); k.B(x + 2, y); break;
    case 3: k.H(x, y, 4); k.H(x - L, y, L); k.H(x + 4, y, R); k.B(x + 1, y + 1); break;
    case 4: k.D(x + 1, y, R + 2); k.P(x, y); k.H(x - L, y, L); k.B(x + 2, y); break;
    case 5: k.H(x - 3, y, 4); k.H(x - L - 3, y, L); k.H(x + 1, y, R); k.B(x - 1, y - 1); break;
    // A left diagonal is drawn from its far end towards the anchor, so its start is worked back
    // from L. With L 4 it begins at (x-6, y-17) and its sixth column, x-1, covers y-2 to y, right
    // beside the anchor pixel.
    case 6: k.D(x - L - 2, y - 3 * L - 5, L + 2); k.P(x, y); k.H(x + 1, y, R); k.B(x - 2, y); break;
    case 7: k.H(x - 3, y, 4); k.H(x - L - 3, y, L); k.H(x + 1, y, R); k.B(x - 1, y + 1); break;
    case 8: k.U(x - L - 2, y + 3 * L + 5, L + 2); k.P(x, y); k.H(x + 1, y, R); k.B(x - 2, y); break;
    // Branches of a turnout on a diagonal line.
    case 9: k.U(x - L, y + 3 * L, L + 2); k.U(x + 2, y - 5, R + 2); k.B(x + 3, y - 5); break;
    // On a diagonal line the branches part five rows from the anchor: columns x and x+1 climb to
    // y-5, and the horizontal body continues there. Shape 9 cuts that body at (x+3, y-5); this one
    // cuts the diagonal of 9 at (x+2, y-6).
    case 10: k.U(x - L, y + 3 * L, L + 2); k.H(x + 2, y - 5, 3); k.H(x + 5, y - 5, R); k.B(x + 2, y - 6); break;
    case 11: k.D(x - L, y - 3 * L, L + 2); k.D(x + 2, y + 5, R + 2); k.B(x + 3, y + 5); break;
    case 12: k.D(x - L, y - 3 * L, L + 2); k.H(x + 2, y + 5, 3); k.H(x + 5, y + 5, R); k.B(x + 2, y + 6); break;
    case 13: k.D(x - L - 3, y - 3 * L - 10, L + 2); k.D(x - 1, y - 5, R + 2); k.B(x - 3, y - 5); break;
    case 14: k.D(x - 1, y - 5, R + 2); k.H(x - 4, y - 5, 3); k.H(x - L - 4, y - 5, L); k.B(x - 2, y - 6); break;
    case 15: k.U(x - L - 3, y + 3 * L + 10, L + 2); k.U(x - 1, y + 5, R + 2); k.B(x - 3, y + 5); break;
    case 16: k.U(x - 1, y + 5, R + 2); k.H(x - 4, y + 5, 3); k.H(x - L - 4, y + 5, L); k.B(x - 2, y + 6); break;
    // Branches of double turnouts.
    case 17: k.H(x, y, 6); k.H(x - L, y, L); k.H(x + 6, y, R); k.B(x + 2, y - 1); k.B(x + 3, y + 1); break;
    // Shapes 17 to 20 combine a straight or falling left leg with a straight or falling right leg;
    // 21 to 24 do the same with rising legs. Here the left is straight and the right falls, so
    // (x+4, y) cuts the straight right leg and (x+2, y-1) the falling left one.
    case 18: k.H(x, y, 3); k.H(x - L, y, L); k.D(x + 3, y, R + 2); k.B(x + 4, y); k.B(x + 2, y - 1); break;
    case 19:
      k.H(x + 3, y, 3); k.H(x + 6, y, R); k.D(x - L + 1, y - 3 * L - 5, L + 2);
      k.B(x + 1, y); k.B(x + 3, y + 1); k.B(x + 3, y - 1);
      break;
    case 20:
      k.D(x - L + 1, y - 3 * L - 5, L + 2); k.D(x + 3, y, R + 2);
      k.B(x + 1, y); k.B(x + 4, y); k.B(x + 3, y - 1);
      break;
    case 21: k.H(x, y, 6); k.H(x - L, y, L); k.H(x + 6, y, R); k.B(x + 2, y + 1); k.B(x + 3, y - 1); break;
    case 22: k.H(x, y, 3); k.H(x - L, y, L); k.U(x + 3, y, R + 2); k.B(x + 4, y); k.B(x + 2, y + 1); break;
    case 23:
      k.H(x + 3, y, 3); k.H(x + 6, y, R); k.U(x - L + 1, y + 3 * L + 5, L + 2);
      k.B(x + 1, y); k.B(x + 3, y - 1); k.B(x + 3, y + 1);
      break;
    case 24:
      k.U(x - L + 1, y + 3 * L + 5, L + 2); k.U(x + 3, y, R + 2);
      k.B(x + 1, y); k.B(x + 4, y); k.B(x + 3, y + 1);
      break;
    // Bends between a diagonal and a horizontal leg.
    case 25: k.U(x - L, y + 3 * L, L + 2); k.P(x + 2, y - 5); k.H(x + 3, y - 5, R); break;
    case 26: k.D(x - 1, y - 5, R + 2); k.P(x - 2, y - 5); k.H(x - L - 2, y - 5, L); break;
    case 27: k.D(x - L, y - 3 * L, L + 2); k.P(x + 2, y + 5); k.H(x + 3, y + 5, R); break;
    case 28: k.U(x - 1, y + 5, R + 2); k.P(x - 2, y + 5); k.H(x - L - 2, y + 5, L); break;
    // Short diagonal stubs.
    case 29: k.U(x, y, 2); break;
    case 30: k.D(x, y, 2); break;
    case 31: k.K3U(x, y); break;
    case 32: k.K3D(x, y); break;
    // End marks: a wedge of four columns over a cleared box, and a stub.
    case 33:
      // The box must be cleared before the columns are drawn, as it covers them. Their heights
      // grow from 1 to 4 pixels, filling 10 of the 16 cleared.
      k.E(x, y - 3, x + 3, y);
      k.C(x, y, x, y); k.C(x + 1, y, x + 1, y - 1); k.C(x + 2, y, x + 2, y - 2); k.C(x + 3, y, x + 3, y - 3);
      break;
    // The even-numbered marks draw just this row of four pixels and clear nothing.
    case 34: k.H(x, y, 4); break;
    case 35:
      k.E(x, y, x + 3, y + 3);
      k.C(x, y, x, y); k.C(x + 1, y, x + 1, y + 1); k.C(x + 2, y, x + 2, y + 2); k.C(x + 3, y, x + 3, y + 3);
      break;
    case 36: k.H(x, y, 4); break;
    case 37:
      k.E(x - 3, y - 3, x, y); k.E(x, y, x + 3, y + 3);
      k.C(x, y, x, y); k.C(x - 1, y, x - 1, y - 1); k.C(x - 2, y, x - 2, y - 2); k.C(x - 3, y, x - 3, y - 3);
      break;
    case 38: k.H(x - 3, y, 4); break;
    case 39:
      k.E(x - 3, y, x, y + 3);
      k.C(x, y, x, y); k.C(x - 1, y, x - 1, y + 1); k.C(x - 2, y, x - 2, y + 2); k.C(x - 3, y, x - 3, y + 3);
      break;
    case 40: k.H(x - 3, y, 4); break;
    default: break;
  }
}

// Columns here are 2 pixels high, so the body takes three extra columns to cover the same 6 rows,
// and branches part at the same height in both styles. Numbers 33 to 40 fall through to the
// default.
void TvarStylu0(const Kroky& k, int s, int x, int y, int L, int R) {
  switch (s) {
    case 1: k.H(x, y, 5); k.H(x - L, y, L); k.H(x + 5, y, R); k.B(x + 1, y - 1); break;
    case 2: k.U(x + 1, y, R + 3); k.P(x, y); k.H(x - L, y, L); k.B(x + 2, y); break;
    case 3: k.H(x, y, 5); k.H(x - L, y, L); k.H(x + 5, y, R); k.B(x + 1, y + 1); break;
    case 4: k.D(x + 1, y, R + 3); k.P(x, y); k.H(x - L, y, L); k.B(x + 2, y); break;
    case 5: k.H(x - 4, y, 5); k.H(x - L - 4, y, L); k.H(x + 1, y, R); k.B(x - 1, y - 1); break;
    case 6: k.D(x - L - 3, y - 2 * L - 5, L + 3); k.P(x, y); k.H(x + 1, y, R); k.B(x - 2, y); break;
    case 7: k.H(x - 4, y, 5); k.H(x - L - 4, y, L); k.H(x + 1, y, R); k.B(x - 1, y + 1); break;
    case 8: k.U(x - L - 3, y + 2 * L + 5, L + 3); k.P(x, y); k.H(x + 1, y, R); k.B(x - 2, y); break;
    case 9: k.U(x - L, y + 2 * L, L + 3); k.U(x + 2, y - 5, R + 3); k.B(x + 3, y - 5); break;
    case 10:
      k.U(x - L, y + 2 * L, L + 3); k.U(x, y, 3); k.H(x + 2, y - 5, 3); k.H(x + 5, y - 5, R);
      k.B(x + 2, y - 6);
      break;
    case 11: k.D(x - L, y - 2 * L, L + 3); k.D(x + 2, y + 5, R + 3); k.B(x + 3, y + 5); break;
    case 12:
      k.D(x - L, y - 2 * L, L + 3); k.D(x, y, 3); k.H(x + 2, y + 5, 3); k.H(x + 5, y + 5, R);
      k.B(x + 2, y + 6);
      break;
    case 13: k.D(x - L - 4, y - 2 * L - 10, L + 3); k.D(x - 2, y - 5, R + 3); k.B(x - 3, y - 5); break;
    case 14: k.D(x - 2, y - 5, R + 3); k.H(x - 4, y - 5, 3); k.H(x - L - 4, y - 5, L); k.B(x - 2, y - 6); break;
    case 15: k.U(x - L - 4, y + 2 * L + 10, L + 3); k.U(x - 2, y + 5, R + 3); k.B(x - 3, y + 5); break;
    case 16: k.U(x - 2, y + 5, R + 3); k.H(x - 4, y + 5, 3); k.H(x - L - 4, y + 5, L); k.B(x - 2, y + 6); break;
    // Both diagonal legs share column x+3 in this style: a falling left leg ends in rows y-1 and
    // y, a falling right leg starts in y and y+1. One pixel above and one below therefore cut
    // either slope, and 17 and 21 draw the same.
    case 17: k.H(x, y, 7); k.H(x - L, y, L); k.H(x + 7, y, R); k.B(x + 3, y - 1); k.B(x + 3, y + 1); break;
    case 18: k.H(x, y, 4); k.H(x - L, y, L); k.D(x + 3, y, R + 3); k.B(x + 4, y); k.B(x + 3, y - 1); break;
    case 19:
      k.H(x + 3, y, 4); k.H(x + 7, y, R); k.D(x - L + 1, y - 2 * L - 5, L + 3);
      k.B(x + 2, y); k.B(x + 3, y + 1);
      break;
    case 20: k.D(x - L + 1, y - 2 * L - 5, L + 3); k.D(x + 3, y, R + 3); k.B(x + 2, y); k.B(x + 4, y); break;
    case 21: k.H(x, y, 7); k.H(x - L, y, L); k.H(x + 7, y, R); k.B(x + 3, y - 1); k.B(x + 3, y + 1); break;
    case 22: k.H(x, y, 4); k.H(x - L, y, L); k.U(x + 3, y, R + 3); k.B(x + 4, y); k.B(x + 3, y + 1); break;
    case 23:
      k.H(x + 3, y, 4); k.H(x + 7, y, R); k.U(x - L + 1, y + 2 * L + 5, L + 3);
      k.B(x + 2, y); k.B(x + 3, y - 1);
      break;
    case 24: k.U(x - L + 1, y + 2 * L + 5, L + 3); k.U(x + 3, y, R + 3); k.B(x + 2, y); k.B(x + 4, y); break;
    // The leg stops at column x-1, row y+1, and the three body columns carry on from (x, y) to
    // y-5.
    case 25: k.U(x, y, 3); k.P(x + 3, y - 5); k.U(x - L, y + 2 * L, L); k.H(x + 4, y - 5, R); break;
    // This bend falls from the left into a horizontal right leg, which the style 1 table numbers
    // 27; 27 here matches 26 there. The two numbers cannot be carried over between styles.
    case 26: k.D(x, y, 3); k.P(x + 3, y + 5); k.D(x - L, y - 2 * L, L); k.H(x + 4, y + 5, R); break;
    case 27: k.D(x - 2, y - 5, 3); k.P(x - 3, y - 5); k.D(x + 1, y + 1, R); k.H(x - L - 3, y - 5, L); break;
    case 28: k.U(x - 2, y + 5, 3); k.P(x - 3, y + 5); k.U(x + 1, y - 1, R); k.H(x - L - 3, y + 5, L); break;
    case 29: k.K5U(x, y); break;
    case 30: k.K5D(x, y); break;
    case 31: k.K3U(x, y); break;
    case 32: k.K3D(x, y); break;
    default: break;
  }
}

}  // namespace

void KresliVodorovnou(int x, int y, int delka, int barva) {
  // Without the test, a length of 0 would hand Cara an end point left of its start.
  if (delka >= 1) Cara(x, y, x + delka - 1, y, barva);
}

void KresliSvislou(int x, int y, int delka, int barva) {
  if (delka >= 1) Cara(x, y, x, y + delka - 1, barva);
}

void KresliSikmou(int styl, int x, int y, int sloupcu, char smer, int barva) {
  // Each column starts one row past the end of the column before, so the run has neither gaps nor
  // overlaps. Going up from (10, 20) in style 1, column 10 covers rows 20 to 18 and column 11 rows
  // 17 to 15. A direction other than 'U' goes down.
  const int krok = styl == 0 ? 2 : 3;
  const int znamenko = smer == 'U' ? -1 : 1;
  for (int i = 0; i < sloupcu; ++i) {
    const int y0 = y + znamenko * krok * i;
    Cara(x + i, y0, x + i, y0 + znamenko * (krok - 1), barva);
  }
}

void KresliKratkouSikmou5(int x, int y, char smer, int barva) { KratkaSikma(StylKresleni, x, y, smer, 5, barva); }

void KresliKratkouSikmou3(int x, int y, char smer, int barva) { KratkaSikma(StylKresleni, x, y, smer, 3, barva); }

void KresliBodTvaru(int x, int y, int barva) { Bod(x, y, barva); }

void KresliTvar(int styl, int tvar, int x, int y, int levaDelka, int pravaDelka, int barva) {
  const Kroky k{styl, barva};
  // A style other than 0 counts as style 1, as in KresliSikmou and KratkaSikma; the three tests
  // have to agree.
  if (styl == 0)
    TvarStylu0(k, tvar, x, y, levaDelka, pravaDelka);
  else
    TvarStylu1(k, tvar, x, y, levaDelka, pravaDelka);
}
