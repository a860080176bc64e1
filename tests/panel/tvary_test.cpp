// Track shapes: the straight runs, and the 40 numbered shapes of both drawing
// styles checked against their recipes written out as text.
#include "panel/tvary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "panel_fixture.h"

namespace {

// Checks KresliTvar by drawing each numbered shape twice on the same coloured ground, once through
// KresliTvar and once by carrying out its text recipe, and comparing the two whole canvases.
// Proved splits a recipe into steps, Hodnota turns each argument into a number, and the drawing
// primitives do the rest. The later tests compare those primitives, and two finished shapes, with
// literal pictures, so the recipes do not rest on themselves alone. All drawing lands on the
// shared PaintBox1 canvas, so it has to be refilled before each new comparison.
class Tvary : public PanelTest {};

// The recipe of every numbered shape in style 1 and style 0, as the shape
// table states it: H a horizontal run, U and D a rising and falling diagonal
// of n columns, P a pixel in the piece colour, B a black gap pixel, K3U K3D
// K5U K5D the short stubs, C a line in the piece colour, E a box cleared to
// black. An empty recipe draws nothing.
struct Recept {
  int tvar;
  const char* styl1;
  const char* styl0;
};
// Steps run from left to right and later ones paint over earlier ones, so a box E must come before
// the lines C inside it. The offsets make pieces meet: in shape 6, style 1, with x 200, y 300 and
// L 5, the diagonal starts at (193, 280) and falls 7 columns of 3 rows, ending at (199, 300),
// right beside the pixel P at (200, 300).
const Recept kRecepty[] = {
    {1, "H(x, y, 4); H(x-L, y, L); H(x+4, y, R); B(x+1, y-1)",
     "H(x, y, 5); H(x-L, y, L); H(x+5, y, R); B(x+1, y-1)"},
    {2, "U(x+1, y, R+2); P(x, y); H(x-L, y, L); B(x+2, y)",
     "U(x+1, y, R+3); P(x, y); H(x-L, y, L); B(x+2, y)"},
    {3, "H(x, y, 4); H(x-L, y, L); H(x+4, y, R); B(x+1, y+1)",
     "H(x, y, 5); H(x-L, y, L); H(x+5, y, R); B(x+1, y+1)"},
    {4, "D(x+1, y, R+2); P(x, y); H(x-L, y, L); B(x+2, y)",
     "D(x+1, y, R+3); P(x, y); H(x-L, y, L); B(x+2, y)"},
    {5, "H(x-3, y, 4); H(x-L-3, y, L); H(x+1, y, R); B(x-1, y-1)",
     "H(x-4, y, 5); H(x-L-4, y, L); H(x+1, y, R); B(x-1, y-1)"},
    {6, "D(x-L-2, y-3L-5, L+2); P(x, y); H(x+1, y, R); B(x-2, y)",
     "D(x-L-3, y-2L-5, L+3); P(x, y); H(x+1, y, R); B(x-2, y)"},
    {7, "H(x-3, y, 4); H(x-L-3, y, L); H(x+1, y, R); B(x-1, y+1)",
     "H(x-4, y, 5); H(x-L-4, y, L); H(x+1, y, R); B(x-1, y+1)"},
    {8, "U(x-L-2, y+3L+5, L+2); P(x, y); H(x+1, y, R); B(x-2, y)",
     "U(x-L-3, y+2L+5, L+3); P(x, y); H(x+1, y, R); B(x-2, y)"},
    {9, "U(x-L, y+3L, L+2); U(x+2, y-5, R+2); B(x+3, y-5)",
     "U(x-L, y+2L, L+3); U(x+2, y-5, R+3); B(x+3, y-5)"},
    {10, "U(x-L, y+3L, L+2); H(x+2, y-5, 3); H(x+5, y-5, R); B(x+2, y-6)",
     "U(x-L, y+2L, L+3); U(x, y, 3); H(x+2, y-5, 3); H(x+5, y-5, R); B(x+2, y-6)"},
    {11, "D(x-L, y-3L, L+2); D(x+2, y+5, R+2); B(x+3, y+5)",
     "D(x-L, y-2L, L+3); D(x+2, y+5, R+3); B(x+3, y+5)"},
    {12, "D(x-L, y-3L, L+2); H(x+2, y+5, 3); H(x+5, y+5, R); B(x+2, y+6)",
     "D(x-L, y-2L, L+3); D(x, y, 3); H(x+2, y+5, 3); H(x+5, y+5, R); B(x+2, y+6)"},
    {13, "D(x-L-3, y-3L-10, L+2); D(x-1, y-5, R+2); B(x-3, y-5)",
     "D(x-L-4, y-2L-10, L+3); D(x-2, y-5, R+3); B(x-3, y-5)"},
    {14, "D(x-1, y-5, R+2); H(x-4, y-5, 3); H(x-L-4, y-5, L); B(x-2, y-6)",
     "D(x-2, y-5, R+3); H(x-4, y-5, 3); H(x-L-4, y-5, L); B(x-2, y-6)"},
    {15, "U(x-L-3, y+3L+10, L+2); U(x-1, y+5, R+2); B(x-3, y+5)",
     "U(x-L-4, y+2L+10, L+3); U(x-2, y+5, R+3); B(x-3, y+5)"},
    {16, "U(x-1, y+5, R+2); H(x-4, y+5, 3); H(x-L-4, y+5, L); B(x-2, y+6)",
     "U(x-2, y+5, R+3); H(x-4, y+5, 3); H(x-L-4, y+5, L); B(x-2, y+6)"},
    {17, "H(x, y, 6); H(x-L, y, L); H(x+6, y, R); B(x+2, y-1); B(x+3, y+1)",
     "H(x, y, 7); H(x-L, y, L); H(x+7, y, R); B(x+3, y-1); B(x+3, y+1)"},
    {18, "H(x, y, 3); H(x-L, y, L); D(x+3, y, R+2); B(x+4, y); B(x+2, y-1)",
     "H(x, y, 4); H(x-L, y, L); D(x+3, y, R+3); B(x+4, y); B(x+3, y-1)"},
    {19, "H(x+3, y, 3); H(x+6, y, R); D(x-L+1, y-3L-5, L+2); B(x+1, y); B(x+3, y+1); B(x+3, y-1)",
     "H(x+3, y, 4); H(x+7, y, R); D(x-L+1, y-2L-5, L+3); B(x+2, y); B(x+3, y+1)"},
    {20, "D(x-L+1, y-3L-5, L+2); D(x+3, y, R+2); B(x+1, y); B(x+4, y); B(x+3, y-1)",
     "D(x-L+1, y-2L-5, L+3); D(x+3, y, R+3); B(x+2, y); B(x+4, y)"},
    {21, "H(x, y, 6); H(x-L, y, L); H(x+6, y, R); B(x+2, y+1); B(x+3, y-1)",
     "H(x, y, 7); H(x-L, y, L); H(x+7, y, R); B(x+3, y-1); B(x+3, y+1)"},
    {22, "H(x, y, 3); H(x-L, y, L); U(x+3, y, R+2); B(x+4, y); B(x+2, y+1)",
     "H(x, y, 4); H(x-L, y, L); U(x+3, y, R+3); B(x+4, y); B(x+3, y+1)"},
    {23, "H(x+3, y, 3); H(x+6, y, R); U(x-L+1, y+3L+5, L+2); B(x+1, y); B(x+3, y-1); B(x+3, y+1)",
     "H(x+3, y, 4); H(x+7, y, R); U(x-L+1, y+2L+5, L+3); B(x+2, y); B(x+3, y-1)"},
    {24, "U(x-L+1, y+3L+5, L+2); U(x+3, y, R+2); B(x+1, y); B(x+4, y); B(x+3, y+1)",
     "U(x-L+1, y+2L+5, L+3); U(x+3, y, R+3); B(x+2, y); B(x+4, y)"},
    {25, "U(x-L, y+3L, L+2); P(x+2, y-5); H(x+3, y-5, R)",
     "U(x, y, 3); P(x+3, y-5); U(x-L, y+2L, L); H(x+4, y-5, R)"},
    {26, "D(x-1, y-5, R+2); P(x-2, y-5); H(x-L-2, y-5, L)",
     "D(x, y, 3); P(x+3, y+5); D(x-L, y-2L, L); H(x+4, y+5, R)"},
    {27, "D(x-L, y-3L, L+2); P(x+2, y+5); H(x+3, y+5, R)",
     "D(x-2, y-5, 3); P(x-3, y-5); D(x+1, y+1, R); H(x-L-3, y-5, L)"},
    {28, "U(x-1, y+5, R+2); P(x-2, y+5); H(x-L-2, y+5, L)",
     "U(x-2, y+5, 3); P(x-3, y+5); U(x+1, y-1, R); H(x-L-3, y+5, L)"},
    {29, "U(x, y, 2)",
     "K5U(x, y)"},
    {30, "D(x, y, 2)",
     "K5D(x, y)"},
    {31, "K3U(x, y)",
     "K3U(x, y)"},
    {32, "K3D(x, y)",
     "K3D(x, y)"},
    {33, "E(x, y-3, x+3, y); C(x, y, x, y); C(x+1, y, x+1, y-1); C(x+2, y, x+2, y-2); C(x+3, y, x+3, y-3)",
     ""},
    {34, "H(x, y, 4)",
     ""},
    {35, "E(x, y, x+3, y+3); C(x, y, x, y); C(x+1, y, x+1, y+1); C(x+2, y, x+2, y+2); C(x+3, y, x+3, y+3)",
     ""},
    {36, "H(x, y, 4)",
     ""},
    {37, "E(x-3, y-3, x, y); E(x, y, x+3, y+3); C(x, y, x, y); C(x-1, y, x-1, y-1); C(x-2, y, x-2, y-2); C(x-3, y, x-3, y-3)",
     ""},
    {38, "H(x-3, y, 4)",
     ""},
    {39, "E(x-3, y, x, y+3); C(x, y, x, y); C(x-1, y, x-1, y+1); C(x-2, y, x-2, y+2); C(x-3, y, x-3, y+3)",
     ""},
    {40, "H(x-3, y, 4)",
     ""},
};

// The values put in place of the letters in a recipe: the anchor point x, y, and the lengths L and
// R by which a shape is extended to the left and to the right.
struct Promenne {
  int x, y, L, R;
};

// A sum of terms such as "y+3L+10" or "x-L-2".
int Hodnota(std::string_view v, const Promenne& p) {
  int soucet = 0, znamenko = 1;
  size_t i = 0;
  // Every pass consumes at least one character as long as the text holds only digits, letters,
  // signs and spaces. With y 300 and L 5, "y+3L+10" adds up as 300 + 15 + 10 = 325.
  while (i < v.size()) {
    const char c = v[i];
    if (c == ' ') { ++i; continue; }
    if (c == '+' || c == '-') { znamenko = c == '+' ? 1 : -1; ++i; continue; }
    int cislo = 0;
    // Tells a bare letter, which counts once, from a letter with a written factor; cislo is 0 in
    // the first case and could not show the difference.
    bool maCislo = false;
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) {
      cislo = cislo * 10 + (v[i++] - '0');
      maCislo = true;
    }
    if (i < v.size() && std::isalpha(static_cast<unsigned char>(v[i]))) {
      const char p0 = v[i++];
      // Any letter other than x, y and L is read as R, so recipes must keep to these four.
      const int promenna = p0 == 'x' ? p.x : p0 == 'y' ? p.y : p0 == 'L' ? p.L : p.R;
      soucet += znamenko * (maCislo ? cislo : 1) * promenna;
    } else {
      soucet += znamenko * cislo;
    }
    // A sign holds for one term only: in "x-L-2" each minus is read anew, which gives 193 for x
    // 200 and L 5.
    znamenko = 1;
  }
  return soucet;
}

// Carries out a recipe with the drawing primitives.
void Proved(std::string_view recept, int styl, const Promenne& p, int barva) {
  while (!recept.empty()) {
    const size_t zavorka = recept.find('(');
    const size_t konec = recept.find(')');
    // A fatal assertion leaves only this function, which is why it returns void; the caller still
    // goes on to compare the canvases.
    ASSERT_NE(zavorka, std::string_view::npos) << recept;
    // From the second step on, the text before the bracket still carries the "; " separator, which
    // has to go before the name can be compared.
    std::string_view op = recept.substr(0, zavorka);
    while (!op.empty() && (op.front() == ' ' || op.front() == ';')) op.remove_prefix(1);
    std::vector<int> a;
    std::string_view args = recept.substr(zavorka + 1, konec - zavorka - 1);
    // Each pass evaluates the text before the next comma and then cuts it off. The last argument
    // has no comma after it, so it is added after the loop.
    for (size_t carka; (carka = args.find(',')) != std::string_view::npos; args.remove_prefix(carka + 1))
      a.push_back(Hodnota(args.substr(0, carka), p));
    a.push_back(Hodnota(args, p));
    recept.remove_prefix(konec + 1);

    // Columns the short stubs move sideways, which depend on the style: K5U from (20, 10) ends at
    // (21, 5) in style 1 and at (22, 5) in style 0, while K3U stays in its column in style 1.
    const int k5 = styl == 0 ? 2 : 1, k3 = styl == 0 ? 1 : 0;
    if (op == "H") KresliVodorovnou(a[0], a[1], a[2], barva);
    else if (op == "U") KresliSikmou(styl, a[0], a[1], a[2], 'U', barva);
    else if (op == "D") KresliSikmou(styl, a[0], a[1], a[2], 'D', barva);
    else if (op == "P") Bod(a[0], a[1], barva);
    else if (op == "B") Bod(a[0], a[1], 0);
    else if (op == "K3U") Cara(a[0], a[1], a[0] + k3, a[1] - 3, barva);
    else if (op == "K3D") Cara(a[0], a[1], a[0] + k3, a[1] + 3, barva);
    else if (op == "K5U") Cara(a[0], a[1], a[0] + k5, a[1] - 5, barva);
    else if (op == "K5D") Cara(a[0], a[1], a[0] + k5, a[1] + 5, barva);
    else if (op == "C") Cara(a[0], a[1], a[2], a[3], barva);
    else if (op == "E") Obdelnik(a[0], a[1], a[2], a[3], 0);
    else FAIL() << "unknown step " << op;
  }
}

TEST_F(Tvary, KazdyTvarObouStyluKresliSvujRecept) {
  // Zero lengths check that the extensions vanish, and unequal L and R would show up a swap of the
  // two.
  const Promenne varianty[] = {{200, 300, 0, 0}, {200, 300, 5, 7}, {420, 150, 2, 11}};
  for (const Recept& r : kRecepty)
    for (int styl : {0, 1})
      for (const Promenne& p : varianty) {
        // A coloured ground shows the black gaps and cleared boxes.
        Pozadi(13);
        KresliTvar(styl, r.tvar, p.x, p.y, p.L, p.R, 8);
        // This must be a copy, because the recipe is drawn next on the same canvas.
        const plat::Canvas kreslene = PaintBox1();
        Pozadi(13);
        Proved(styl == 1 ? r.styl1 : r.styl0, styl, p, 8);
        EXPECT_TRUE(kreslene == PaintBox1()) << "shape " << r.tvar << " style " << styl << " L " << p.L << " R "
                                             << p.R;
      }
}

TEST_F(Tvary, CislaMimoTabulkuStyluNekresliNic) {
  // Style 1 has shapes 1 to 40 and style 0 only 1 to 32, so 33, 35 and 40 are valid numbers in one
  // style and empty in the other.
  struct Pripad {
    int styl, tvar;
  } pripady[] = {{1, 0}, {1, 41}, {1, -3}, {0, 0}, {0, 33}, {0, 35}, {0, 40}, {0, 41}};
  for (const Pripad& p : pripady) {
    Pozadi(13);
    KresliTvar(p.styl, p.tvar, 100, 100, 4, 4, 8);
    // The whole panel was filled with colour 13, so a single pixel of another colour, black
    // included, fails the case.
    EXPECT_EQ(PocetJinych(13), 0) << "style " << p.styl << " shape " << p.tvar;
  }
}

TEST_F(Tvary, SikmaKrokujeTriNeboDveRadkyNaSloupec) {
  KresliSikmou(1, 10, 20, 3, 'D', 8);
  EXPECT_TRUE(Obrazek(10, 20, {"#..", "#..", "#..", ".#.", ".#.", ".#.", "..#", "..#", "..#"}));
  // The picture covers only its own rectangle; the count over the whole panel, 3 columns of 3
  // rows, rules out pixels elsewhere.
  EXPECT_EQ(PocetJinych(0), 9);

  PaintBox1().Fill(0);
  KresliSikmou(0, 10, 20, 3, 'D', 8);
  EXPECT_TRUE(Obrazek(10, 20, {"#..", "#..", ".#.", ".#.", "..#", "..#"}));
  EXPECT_EQ(PocetJinych(0), 6);

  PaintBox1().Fill(0);
  KresliSikmou(1, 10, 20, 2, 'U', 8);
  // A rising diagonal has its starting point at the bottom: 2 columns of 3 rows from row 20 reach
  // up to row 15, where the picture begins.
  EXPECT_TRUE(Obrazek(10, 15, {".#", ".#", ".#", "#.", "#.", "#."}));
  EXPECT_EQ(PocetJinych(0), 6);

  PaintBox1().Fill(0);
  // Shapes pass their L and R straight on as lengths, so a length of 0 must not leave even the
  // starting pixel.
  KresliSikmou(1, 10, 20, 0, 'D', 8);
  KresliVodorovnou(10, 20, 0, 8);
  KresliSvislou(10, 20, 0, 8);
  EXPECT_EQ(PocetJinych(0), 0);
}

TEST_F(Tvary, PrimeBehyMajiSvouDelku) {
  KresliVodorovnou(10, 20, 4, 12);
  KresliSvislou(30, 20, 3, 10);
  // One picture holds both runs: 4 pixels from x 10, then 16 black ones, which puts the vertical
  // run at x 30.
  EXPECT_TRUE(Obrazek(10, 20, {"RRRR................G", "....................G", "....................G"},
                      {{'.', 0}, {'R', 12}, {'G', 10}}));
  EXPECT_EQ(PocetJinych(0), 7);
}

TEST_F(Tvary, KratkeSikmeBerouStylOblasti) {
  // The short stubs take no style argument and follow this global, unlike KresliSikmou, so it must
  // be set before they are called.
  StylKresleni = 1;
  KresliKratkouSikmou3(10, 10, 'D', 8);
  KresliKratkouSikmou5(20, 10, 'U', 8);
  EXPECT_TRUE(Obrazek(10, 10, {"#", "#", "#", "#"}));
  // For the five-row stub only the two end points are checked, not the way the line steps between
  // them.
  EXPECT_EQ(BarvaBodu(21, 5), 8);
  EXPECT_EQ(BarvaBodu(20, 10), 8);

  PaintBox1().Fill(0);
  StylKresleni = 0;
  KresliKratkouSikmou3(10, 10, 'U', 8);
  KresliKratkouSikmou5(20, 10, 'D', 8);
  EXPECT_EQ(BarvaBodu(10, 10), 8);
  EXPECT_EQ(BarvaBodu(11, 7), 8);
  EXPECT_EQ(BarvaBodu(22, 15), 8);
}

TEST_F(Tvary, VyhybkaNaVodorovneKolejiSMezerou) {
  // Shape 1, style 1, L 5 and R 7: row y from x-5 to x+10, the gap above x+1.
  Pozadi(13);
  // The 5, 4 and 7 pixels of the three runs join into one line of 16, from x 95 to x 110.
  KresliTvar(1, 1, 100, 50, 5, 7, 8);
  EXPECT_TRUE(Obrazek(94, 49, {"mmmmmmm.mmmmmmmmmm", "m################m", "mmmmmmmmmmmmmmmmmm"},
                      {{'.', 0}, {'#', 8}, {'m', 13}}));
}

TEST_F(Tvary, KoncovaZnackaSmazePolicko) {
  // Shape 35: the 4 x 4 box below right of the anchor is cleared and a wedge
  // of 1, 2, 3 and 4 pixels grows towards the free end.
  Pozadi(13);
  KresliTvar(1, 35, 100, 50, 0, 0, 10);
  // The picture starts one pixel up and left of the anchor, so the frame of untouched ground shows
  // that the clearing stops at the edges of the box.
  EXPECT_TRUE(Obrazek(99, 49, {"mmmmmm", "mGGGGm", "m.GGGm", "m..GGm", "m...Gm", "mmmmmm"},
                      {{'.', 0}, {'G', 10}, {'m', 13}}));
}

}  // namespace
