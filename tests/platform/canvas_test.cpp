#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>
#include <set>
#include <utility>

#include "platform/font.h"

namespace {

using Points = std::set<std::pair<int, int>>;

Points Inked(const plat::Canvas& c) {
  Points p;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.Pixel(x, y)) p.insert({x, y});
  return p;
}

TEST(Canvas, LineLeavesOutItsLastPixel) {
  plat::Canvas c(10, 10);
  c.LineTo(1, 1, 4, 1, 7);
  EXPECT_EQ(c.Pixel(1, 1), 7u);
  EXPECT_EQ(c.Pixel(3, 1), 7u);
  EXPECT_EQ(c.Pixel(4, 1), 0u);
  c.LineTo(5, 5, 5, 5, 7);
  EXPECT_EQ(c.Pixel(5, 5), 0u);
}

// Every direction: one pixel per step of the major axis, from the first end
// up to the last one left out, each step moving at most one on the minor axis.
TEST(Canvas, LinesInEveryDirectionStepOnePixelAtATime) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {1, 2, 8, 2},  {8, 2, 1, 2},  {2, 1, 2, 8},  {2, 8, 2, 1},  // straight, both ways
      {0, 0, 9, 3},  {9, 3, 0, 0},                                // shallow
      {0, 0, 3, 9},  {3, 9, 0, 0},  {3, 0, 0, 9},  {0, 9, 3, 0},  // steep, four ways
      {1, 1, 8, 8},  {8, 1, 1, 8},                                // diagonal
  };
  for (const Case& k : cases) {
    plat::Canvas c(10, 10);
    c.LineTo(k.x1, k.y1, k.x2, k.y2, 5);
    const Points p = Inked(c);
    const int steps = std::max(std::abs(k.x2 - k.x1), std::abs(k.y2 - k.y1));
    SCOPED_TRACE(testing::Message() << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2);
    EXPECT_EQ(int(p.size()), steps);
    EXPECT_TRUE(p.count({k.x1, k.y1}));
    EXPECT_FALSE(p.count({k.x2, k.y2}));
    const bool steep = std::abs(k.y2 - k.y1) > std::abs(k.x2 - k.x1);
    std::set<int> major;
    for (auto [x, y] : p) major.insert(steep ? y : x);
    EXPECT_EQ(int(major.size()), steps);  // one pixel per step
  }
}

TEST(Canvas, RedrawingALineInBlackErasesExactlyIt) {
  plat::Canvas c(20, 20);
  c.LineTo(2, 17, 15, 3, 9);
  c.LineTo(2, 17, 15, 3, 0);
  EXPECT_TRUE(Inked(c).empty());
}

TEST(Canvas, LinesAreClippedAtTheEdges) {
  plat::Canvas c(10, 10);
  c.LineTo(-50, -50, 50, 50, 3);
  const Points p = Inked(c);
  EXPECT_EQ(p.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(p.count({i, i}));
  c.LineTo(-5, 20, 30, 20, 3);  // wholly outside
  EXPECT_EQ(Inked(c).size(), 10u);
}

TEST(Canvas, FillLeavesOutRightAndBottomEdgesAndClips) {
  plat::Canvas c(10, 10);
  c.FillRect(-5, 8, 2, 20, 9);
  EXPECT_EQ(c.Pixel(0, 9), 9u);
  EXPECT_EQ(c.Pixel(1, 8), 9u);
  EXPECT_EQ(c.Pixel(2, 8), 0u);
  EXPECT_EQ(c.Pixel(-1, 9), 0u);  // outside reads black
}

TEST(Canvas, FillNormalisesSwappedCornersAndIgnoresEmptyRectangles) {
  plat::Canvas c(10, 10);
  c.FillRect(5, 5, 2, 3, 4);  // fills 2..4 x 3..4
  EXPECT_EQ(Inked(c), (Points{{2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}));
  plat::Canvas d(10, 10);
  d.FillRect(3, 3, 3, 8, 4);
  d.FillRect(20, 20, 30, 30, 4);
  d.FillRect(-9, -9, -1, -1, 4);
  EXPECT_TRUE(Inked(d).empty());
}

TEST(Canvas, PixelsStoreTheExactValueAndReadBlackOutside) {
  plat::Canvas c(4, 4);
  c.SetPixel(1, 2, 0x7B7878);
  c.SetPixel(4, 0, 5);  // outside: ignored
  EXPECT_EQ(c.Pixel(1, 2), 0x7B7878u);
  EXPECT_EQ(c.Pixel(-1, 0), 0u);
  EXPECT_EQ(c.Pixel(0, 4), 0u);
  EXPECT_EQ(Inked(c).size(), 1u);
}

TEST(Canvas, OverlappingCopyReadsTheSourceFirst) {
  plat::Canvas c(4, 4);
  for (int y = 0; y < 4; ++y) c.SetPixel(0, y, plat::Rgb(y + 1));
  c.CopyRect(0, 0, c, 0, 1, 1, 4);  // up by one; the last source row is outside
  EXPECT_EQ(c.Pixel(0, 0), 2u);
  EXPECT_EQ(c.Pixel(0, 2), 4u);
  EXPECT_EQ(c.Pixel(0, 3), 4u);  // its source lay outside: unchanged

  plat::Canvas r(5, 1);
  for (int x = 0; x < 5; ++x) r.SetPixel(x, 0, plat::Rgb(x + 1));
  r.CopyRect(1, 0, r, 0, 0, 4, 1);  // right by one
  for (int x = 0; x < 5; ++x) EXPECT_EQ(r.Pixel(x, 0), plat::Rgb(x == 0 ? 1 : x)) << x;
}

TEST(Canvas, CopyBetweenCanvasesClipsBothSides) {
  plat::Canvas src(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.SetPixel(x, y, plat::Rgb(10 * y + x + 1));
  plat::Canvas dst(4, 4, 99);
  dst.CopyRect(2, -1, src, -1, 0, 3, 3);  // source column -1 is outside
  EXPECT_EQ(dst.Pixel(2, 0), 99u);        // from source (-1, 1): unchanged
  EXPECT_EQ(dst.Pixel(3, 0), 11u);        // from source (0, 1)
  EXPECT_EQ(dst.Pixel(3, 1), 21u);        // from source (0, 2)
  EXPECT_EQ(dst.Pixel(2, 1), 99u);
  // A rectangle far larger than either canvas copies only what exists.
  plat::Canvas big(4, 4, 99);
  big.CopyRect(0, 0, src, 0, 0, 1 << 30, 1 << 30);
  EXPECT_EQ(big.Pixel(2, 2), 23u);
  EXPECT_EQ(big.Pixel(3, 3), 99u);
}

TEST(CanvasText, OnlyGlyphPixelsChange) {
  const plat::Font& f = plat::FontByName("spec8");
  plat::Canvas c(40, 12, 0x123456);
  const int w = c.Text(2, 1, 0xFF, f, "AB?g");
  EXPECT_EQ(w, 4 * f.advance);
  int ink = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const int cx = x - 2, cy = y - 1;
      const bool glyph = cx >= 0 && cx < w && f.Ink(uint8_t("AB?g"[cx / f.advance]), cx % f.advance, cy);
      EXPECT_EQ(c.Pixel(x, y), glyph ? 0xFFu : 0x123456u) << x << "," << y;
      ink += glyph;
    }
  EXPECT_GT(ink, 20);
}

TEST(CanvasText, ClipsAtEveryEdgeAndUnderlinesBelowTheBaseline) {
  const plat::Font& f = plat::FontByName("spec8");
  plat::Canvas c(10, 10);
  EXPECT_EQ(c.Text(-4, -3, 1, f, "WWW"), 18);
  EXPECT_EQ(c.Text(7, 6, 1, f, "WWW"), 18);
  EXPECT_EQ(c.Text(-100, 50, 1, f, "WWW"), 18);
  plat::Canvas u(20, 12);
  u.Text(0, 0, 2, f, "  ", true);
  EXPECT_EQ(Inked(u).size(), 12u);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(u.Pixel(x, f.baseline + 1), 2u);
}

// Whatever lies wholly beside the surface, on any of its four sides, far off
// or near, with its corners in either order, draws nothing and touches no
// memory outside the surface (the sanitizers watch the last part).
TEST(CanvasClip, PrimitivesWhollyOutsideChangeNothing) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  struct Box {
    const char* where;
    int x1, y1, x2, y2;
    bool textFits;  // a text from (x1, y1) runs right and down, and stays in the box
  };
  const Box boxes[] = {
      {"left", -30, 2, -1, 8, false},       {"right", 10, 2, 40, 8, true},
      {"above", 2, -30, 8, -1, false},      {"below", 2, 10, 8, 40, true},
      {"far right", 9000, 2, 9040, 8, true}, {"far below", 2, 9000, 8, 9040, true},
      {"int ends", kMax - 5, kMin, kMax, kMin + 5, true},
  };
  const plat::Font& f = plat::FontByName("spec8");
  plat::Canvas src(10, 10, 0x55);
  for (const Box& b : boxes)
    for (bool swapped : {false, true}) {
      const int x1 = swapped ? b.x2 : b.x1, x2 = swapped ? b.x1 : b.x2;
      const int y1 = swapped ? b.y2 : b.y1, y2 = swapped ? b.y1 : b.y2;
      SCOPED_TRACE(testing::Message() << b.where << (swapped ? " swapped" : ""));
      plat::Canvas c(10, 10, 0x123456);
      const plat::Canvas before = c;
      c.FillRect(x1, y1, x2, y2, 7);
      c.LineTo(x1, y1, x2, y2, 7);
      if (b.textFits) c.Text(b.x1, b.y1, 7, f, "WWW", true);
      // A copy into the box, and one out of the same box of a source as big
      // as this surface.
      c.CopyRect(x1, y1, src, 0, 0, x2 - x1, y2 - y1);
      c.CopyRect(0, 0, src, x1, y1, x2 - x1, y2 - y1);
      EXPECT_TRUE(c == before);
    }
  // Texts left of and above the surface, ending just before it.
  plat::Canvas c(10, 10);
  c.Text(-18, 2, 7, f, "WWW", true);  // three W are 18 wide
  c.Text(2, -f.height, 7, f, "WWW", true);
  c.Text(kMin, 2, 7, f, "WWW", true);
  EXPECT_TRUE(Inked(c).empty());
}

// What reaches into the surface from outside, with its corners in either
// order, draws exactly its part inside.
TEST(CanvasClip, PrimitivesAcrossAnEdgeDrawTheirPartInside) {
  plat::Canvas c(10, 10);
  c.FillRect(9040, 5, 8, 3, 4);  // swapped corners, right end far off
  EXPECT_EQ(Inked(c), (Points{{8, 3}, {9, 3}, {8, 4}, {9, 4}}));
  plat::Canvas d(10, 10);
  d.LineTo(7, 6, 9007, 6, 4);  // stops at the edge
  d.LineTo(2, -9000, 2, 1, 4);
  EXPECT_EQ(Inked(d), (Points{{7, 6}, {8, 6}, {9, 6}, {2, 0}}));
  plat::Canvas e(10, 10);
  plat::Canvas src(4, 4, 6);
  e.CopyRect(8, -2, src, 0, 0, 4, 4);
  EXPECT_EQ(Inked(e), (Points{{8, 0}, {9, 0}, {8, 1}, {9, 1}}));
}

// A rectangle of the canvas as rows, '#' for ink and '.' for none.
std::vector<std::string> Rows(const plat::Canvas& c, int x, int y, int w, int h) {
  std::vector<std::string> rows;
  for (int r = 0; r < h; ++r) {
    std::string row;
    for (int k = 0; k < w; ++k) row += c.Pixel(x + k, y + r) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// The styles repeat their patterns from the first end; wider pens add
// pixels across the major axis; the last pixel is left out as with LineTo.
TEST(CanvasPen, WidthsAndStylesAcrossBothAxes) {
  using S = plat::PenStyle;
  struct Case {
    int x1, y1, x2, y2, width;
    S style;
    std::vector<std::string> rows;  // of the 20 x 3 rectangle at (0, 0)
  };
  const Case cases[] = {
      {0, 1, 20, 1, 1, S::Solid, {"....................", "####################", "...................."}},
      {0, 1, 20, 1, 1, S::Dash, {"....................", "######...######...##", "...................."}},
      {0, 1, 20, 1, 1, S::Dot, {"....................", "##..##..##..##..##..", "...................."}},
      {0, 1, 20, 1, 1, S::DashDot, {"....................", "######..##..######..", "...................."}},
      {0, 1, 20, 1, 2, S::Solid, {"....................", "####################", "####################"}},
      {0, 1, 20, 1, 3, S::Dot, {"##..##..##..##..##..", "##..##..##..##..##..", "##..##..##..##..##.."}},
      {19, 1, 9, 1, 1, S::Dash, {"....................", "..........#...######", "...................."}},
      {1, 0, 1, 3, 3, S::Solid, {"###.................", "###.................", "###................."}},
      {1, 0, 1, 3, 2, S::Solid, {".##.................", ".##.................", ".##................."}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2 << " width "
                                    << k.width << " style " << int(k.style));
    plat::Canvas c(20, 3);
    c.PenLine(k.x1, k.y1, k.x2, k.y2, 7, k.width, k.style);
    EXPECT_EQ(Rows(c, 0, 0, 20, 3), k.rows);
  }
  // A thin solid pen is the plain line, in every direction.
  plat::Canvas a(12, 12), b(12, 12);
  a.PenLine(1, 10, 9, 2, 5, 1, S::Solid);
  b.LineTo(1, 10, 9, 2, 5);
  EXPECT_TRUE(a == b);
  // Wide pens clip at the edges; the pattern counts from the first end even
  // where it lies outside.
  plat::Canvas e(10, 10);
  e.PenLine(-1, -9000, -1, 9000, 3, 3, S::Solid);
  e.PenLine(-1001, 4, 9000, 4, 3, 1, S::Dot);
  EXPECT_EQ(Rows(e, 0, 0, 2, 1), (std::vector<std::string>{"#."}));
  EXPECT_EQ(Rows(e, 0, 4, 10, 1), (std::vector<std::string>{"#..##..##."}));
}

// A turned text is the upright one turned about its reference corner; bold
// adds the glyphs once more one pixel along the text.
TEST(CanvasText, TurnedAndBoldTextsAreTheUprightGlyphsMoved) {
  const plat::Font& f = plat::FontByName("Arial", -11);
  const std::string text = "12L";
  plat::Canvas upright(40, 20);
  const int w = upright.Text(0, 0, 9, f, text);
  plat::Canvas bold(40, 20);
  EXPECT_EQ(bold.Text(0, 0, 9, f, text, plat::TextStyle{.bold = true}), w + 1);
  for (int angle : {90, 180, 270}) {
    SCOPED_TRACE(angle);
    plat::Canvas c(60, 60);
    EXPECT_EQ(c.Text(30, 30, 9, f, text, plat::TextStyle{.angle = angle}), w);
    int ink = 0;
    for (int v = 0; v < 20; ++v)
      for (int u = 0; u < 40; ++u) {
        const int x = angle == 90 ? 30 + v : angle == 180 ? 30 - u : 30 - v;
        const int y = angle == 90 ? 30 - u : angle == 180 ? 30 - v : 30 + u;
        EXPECT_EQ(c.Pixel(x, y), upright.Pixel(u, v)) << u << "," << v;
        ink += upright.Pixel(u, v) != 0;
      }
    EXPECT_EQ(int(Inked(c).size()), ink);
  }
  for (int v = 0; v < 20; ++v)
    for (int u = 0; u < 40; ++u)
      EXPECT_EQ(bold.Pixel(u, v) != 0, upright.Pixel(u, v) != 0 || upright.Pixel(u - 1, v) != 0) << u << "," << v;
}

// The change mark of every drawing call holds each pixel the call changed,
// lies on the surface, and stays empty when the call falls wholly outside.
TEST(CanvasMark, HoldsEveryPixelDrawnAndNothingOffTheSurface) {
  const plat::Font& f = plat::FontByName("Arial", -11);
  plat::Canvas other(30, 30, 0x0000AA);
  struct Case {
    const char* what;
    std::function<void(plat::Canvas&)> draw;
    bool draws;
  };
  const Case cases[] = {
      {"pixel", [](plat::Canvas& c) { c.SetPixel(39, 0, 1); }, true},
      {"pixel outside", [](plat::Canvas& c) { c.SetPixel(40, 0, 1); }, false},
      {"line across an edge", [](plat::Canvas& c) { c.LineTo(-5, 3, 10, 20, 1); }, true},
      {"wide dashed line", [](plat::Canvas& c) { c.PenLine(35, 2, 35, 27, 1, 3, plat::PenStyle::Dash); }, true},
      {"line of one point", [](plat::Canvas& c) { c.LineTo(5, 5, 5, 5, 1); }, false},
      {"line outside", [](plat::Canvas& c) { c.LineTo(-9, -1, 50, -2, 1); }, false},
      {"fill with swapped corners", [](plat::Canvas& c) { c.FillRect(50, 25, 30, 10, 1); }, true},
      {"fill outside", [](plat::Canvas& c) { c.FillRect(0, 30, 40, 40, 1); }, false},
      {"text at the right edge", [&](plat::Canvas& c) { c.Text(30, 20, 1, f, "WWW", true); }, true},
      {"bold text", [&](plat::Canvas& c) { c.Text(1, 1, 1, f, "12", plat::TextStyle{.bold = true}); }, true},
      {"text turned 90", [&](plat::Canvas& c) { c.Text(2, 25, 1, f, "L1", plat::TextStyle{.angle = 90}); }, true},
      {"text turned 180", [&](plat::Canvas& c) { c.Text(39, 29, 1, f, "L1", plat::TextStyle{.angle = 180}); }, true},
      {"text turned 270", [&](plat::Canvas& c) { c.Text(20, 0, 1, f, "L1", plat::TextStyle{.angle = 270}); }, true},
      {"text outside", [&](plat::Canvas& c) { c.Text(-100, 5, 1, f, "WWW"); }, false},
      {"copy from another canvas", [&](plat::Canvas& c) { c.CopyRect(25, -5, other, 0, 0, 30, 30); }, true},
      {"copy within itself", [](plat::Canvas& c) { c.CopyRect(0, 0, c, 20, 10, 20, 20); }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    plat::Canvas c(40, 30, 0x123456);
    c.FillRect(20, 10, 40, 30, 0x654321);
    EXPECT_FALSE(c.TakeChanged().Empty());
    EXPECT_TRUE(c.Changed().Empty());
    const plat::Canvas before = c;
    k.draw(c);
    const plat::Rect mark = c.TakeChanged();
    plat::Rect drawn;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (c.Pixel(x, y) != before.Pixel(x, y)) drawn = drawn.Union({x, y, x + 1, y + 1});
    EXPECT_EQ(drawn.Empty(), !k.draws);
    EXPECT_EQ(mark.Empty(), !k.draws);
    EXPECT_EQ(mark.Union(drawn), mark) << "drawn outside the mark";
    EXPECT_EQ(mark.Intersect({0, 0, 40, 30}), mark) << "marked off the surface";
  }
}

}  // namespace
