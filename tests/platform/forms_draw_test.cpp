// The controls are drawn over a copy of the canvas, never into it.
#include <string>
#include <vector>

#include "tests/platform/forms_fixture.h"

namespace formstest {
namespace {

void Pattern(plat::Canvas& c) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) c.SetPixel(x, y, plat::Rgb((x * 7 + y * 13) & 0xFFFFFF));
}

// True when every pixel outside the rectangles is the canvas's.
bool SameOutside(const plat::Canvas& a, const plat::Canvas& b, std::initializer_list<plat::Rect> skip) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      bool inside = false;
      for (const plat::Rect& r : skip) inside = inside || r.Contains(x, y);
      if (!inside && a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  return true;
}

TEST_F(FormsTest, ControlsAreComposedOverACopyAndClippedToTheirParent) {
  Pattern(window.Surface());
  const plat::Canvas before = window.Surface();

  plat::Panel panel(&form);
  panel.SetBounds(64, 16, 640, 400);
  plat::Label label(&panel, "Nastavení");
  label.SetBounds(288, 8, 0, 0);
  plat::Button button(&panel, "Start / Pokračování");
  button.SetBounds(32, 360, 121, 25);
  plat::CheckBox check(&panel);
  check.SetBounds(384, 38, 25, 25);
  check.SetChecked(true);
  plat::SpinEdit spin(&panel);
  spin.SetBounds(152, 40, 33, 22);
  plat::Edit edit(&panel);
  edit.SetBounds(152, 72, 57, 21);
  edit.SetText("4711");
  plat::Memo memo(&panel);
  memo.SetBounds(300, 100, 200, 100);
  memo.SetScrollBars(plat::ScrollStyle::Both);
  memo.Add("Os 4711");
  plat::StringGrid grid(&panel);
  grid.SetBounds(20, 200, 65, 100);
  plat::Image image(&panel);
  image.SetBounds(520, 100, 50, 50);
  image.Canvas().Fill(plat::RgbOf(1, 2, 3));
  plat::Button overhanging(&panel, "Storno");
  overhanging.SetBounds(600, 380, 105, 25);  // reaches past the panel's edges
  plat::ComboBox combo(&panel, plat::ComboStyle::DropDownList);
  combo.SetBounds(32, 220, 281, 21);
  combo.Items() = {"Nejnovější", "A", "B"};
  button.SetFocus();
  combo.SetDroppedDown(true);

  plat::Canvas shown;
  window.Compose(shown);
  EXPECT_EQ(&paint.Canvas(), &window.Surface());
  EXPECT_TRUE(window.Surface() == before);
  EXPECT_TRUE(SameOutside(shown, before, {panel.WindowRect(), combo.PopupRect()}));
  EXPECT_NE(shown.Pixel(100, 100), before.Pixel(100, 100));
  EXPECT_EQ(shown.Pixel(image.WindowRect().left + 3, image.WindowRect().top + 3), plat::RgbOf(1, 2, 3));
  EXPECT_EQ(shown.Pixel(combo.PopupRect().left, combo.PopupRect().bottom - 1), plat::colors::kDarkShadow);

  // A hidden panel draws nothing.
  combo.SetDroppedDown(false);
  panel.Hide();
  window.Compose(shown);
  EXPECT_TRUE(shown == before);
}

TEST_F(FormsTest, FocusCheckAndDisablingShowInThePicture) {
  plat::Panel panel(&form);
  panel.SetBounds(0, 0, 300, 200);
  plat::Button a(&panel, "A");
  a.SetBounds(10, 10, 60, 25);
  plat::Button b(&panel, "B");
  b.SetBounds(100, 10, 60, 25);
  plat::CheckBox check(&panel);
  check.SetBounds(10, 50, 25, 25);
  plat::Canvas shown;

  a.SetFocus();
  window.Compose(shown);
  EXPECT_EQ(shown.Pixel(10, 10), plat::colors::kDarkShadow);   // the focused button's frame
  EXPECT_EQ(shown.Pixel(100, 10), plat::colors::kHighlight);   // a plain raised edge
  const auto inkInBox = [&] {
    int ink = 0;
    const plat::Rect r = check.WindowRect();
    const int top = r.top + (r.Height() - 13) / 2;
    for (int y = top + 2; y < top + 11; ++y)
      for (int x = r.left + 2; x < r.left + 11; ++x) ink += shown.Pixel(x, y) == plat::colors::kWindowText;
    return ink;
  };
  EXPECT_EQ(inkInBox(), 0);
  check.SetChecked(true);
  window.Compose(shown);
  EXPECT_GT(inkInBox(), 0);
  check.SetEnabled(false);
  window.Compose(shown);
  EXPECT_EQ(inkInBox(), 0);  // the tick turns grey
}

// The focus never covers a caption. A button too small for the dotted mark
// to go round its caption (the train list's 16 x 17 close button) shows
// its caption as it is without the focus, the dark frame alone marking the
// focus; a roomy button gets the dotted mark, clear of its caption.
TEST_F(FormsTest, TheFocusMarkNeverCoversTheCaption) {
  const struct {
    const char* caption;
    int w, h;
    bool bold, dotted;
  } cases[] = {
      {"X", 16, 17, true, false},
      {"OK", 75, 25, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    plat::Button focused(&form, c.caption), plain(&form, c.caption);
    plat::FontSpec font;
    font.name = "Microsoft Sans Serif";
    font.bold = c.bold;
    focused.SetFont(font);
    plain.SetFont(font);
    focused.SetBounds(10, 10, c.w, c.h);
    plain.SetBounds(100, 10, c.w, c.h);
    ASSERT_TRUE(focused.SetFocus());
    plat::Canvas shown;
    window.Compose(shown);
    EXPECT_EQ(shown.Pixel(10, 10), plat::colors::kDarkShadow);  // the focus frame
    // Inside the edges: the dotted mark is all that may differ.
    int ink = 0, dots = 0, other = 0;
    for (int y = 3; y < c.h - 3; ++y)
      for (int x = 3; x < c.w - 3; ++x) {
        const plat::Rgb a = shown.Pixel(10 + x, 10 + y), b = shown.Pixel(100 + x, 10 + y);
        ink += a == plat::colors::kWindowText;
        if (a == b) continue;
        const bool onMark = x == 4 || y == 4 || x == c.w - 5 || y == c.h - 5;
        (onMark && a == plat::colors::kDarkShadow && b == plat::colors::kFace ? dots : other) += 1;
      }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(other, 0) << "the caption as without the focus";
    EXPECT_EQ(dots > 0, c.dotted);
  }
}

// Each arrow points the way it is named: its tip, one pixel, lies on that
// side, its widest line of seven pixels on the other. The spin edit's up
// button shows the up arrow.
TEST(PainterTriangle, ArrowsPointTheWayTheySay) {
  const struct {
    plat::Painter::Arrow arrow;
    const char* rows[9];
  } cases[] = {
      {plat::Painter::Arrow::Up,
       {".........", ".........", "....#....", "...###...", "..#####..", ".#######.", ".........", ".........",
        "........."}},
      {plat::Painter::Arrow::Down,
       {".........", ".........", ".........", ".#######.", "..#####..", "...###...", "....#....", ".........",
        "........."}},
      {plat::Painter::Arrow::Left,
       {".........", ".....#...", "....##...", "...###...", "..####...", "...###...", "....##...", ".....#...",
        "........."}},
      {plat::Painter::Arrow::Right,
       {".........", "...#.....", "...##....", "...###...", "...####..", "...###...", "...##....", "...#.....",
        "........."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.arrow));
    plat::Canvas canvas(9, 9);
    plat::Painter p(canvas, {0, 0, 9, 9});
    p.Triangle({0, 0, 9, 9}, c.arrow, plat::RgbOf(0, 0, 0xFF));
    for (int y = 0; y < 9; ++y) {
      std::string row;
      for (int x = 0; x < 9; ++x) row += canvas.Pixel(x, y) == plat::RgbOf(0, 0, 0xFF) ? '#' : '.';
      EXPECT_EQ(row, c.rows[y]) << "row " << y;
    }
  }
}

TEST_F(FormsTest, TheSpinEditsUpButtonPointsUp) {
  plat::SpinEdit spin(&form);
  spin.SetBounds(0, 0, 33, 22);
  plat::Canvas shown;
  window.Compose(shown);
  // The ink of each row of the upper button, from the top.
  std::vector<int> widths;
  // Inside the button's bevel, whose dark edges are of the arrow's colour.
  for (int y = 3; y < 9; ++y) {
    int ink = 0;
    for (int x = 18; x < 29; ++x) ink += shown.Pixel(x, y) == plat::colors::kWindowText;
    if (ink) widths.push_back(ink);
  }
  EXPECT_EQ(widths, (std::vector<int>{1, 3, 5, 7}));
}

}  // namespace
}  // namespace formstest
