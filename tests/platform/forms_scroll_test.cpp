// The scroll bars of a second form (the graph window's): the thumb follows a
// drag and stops at the ends of its track, the wheel scrolls three lines of
// eight pixels a notch, a click in the track pages.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/forms.h"

namespace {

using plat::MouseButton;

constexpr int kHorzRange = 600, kVertRange = 800;
constexpr int kNotch = 3 * 8;

class FormScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::app::InitForTests();
    form.SetBounds(0, 0, 300, 200);
    form.SetHorzScrollRange(kHorzRange);
    form.SetVertScrollRange(kVertRange);
    image.SetBounds(0, 0, kHorzRange, kVertRange);
  }
  void TearDown() override { plat::app::InitForTests(); }

  // One bar, worked out from the client area as a user sees it: the track
  // between the two arrows, the thumb as long as the page is of the range.
  struct Bar {
    bool vertical;
    int across;      // the middle of the bar, across it
    int trackStart;  // where the track begins, along the bar
    int free;        // the pixels the thumb can travel
    int maximum;
    int thumb;
    // A window point at `along` pixels along the bar.
    void At(int along, int& x, int& y) const {
      x = vertical ? across : along;
      y = vertical ? along : across;
    }
  };
  Bar BarOf(bool vertical) const {
    const plat::Rect c = form.ClientRectWindow();
    const int page = vertical ? c.Height() : c.Width();
    const int track = page - 2 * plat::kScrollBarSize;
    Bar b;
    b.vertical = vertical;
    b.across = (vertical ? c.right : c.bottom) + plat::kScrollBarSize / 2;
    b.trackStart = (vertical ? c.top : c.left) + plat::kScrollBarSize;
    b.maximum = (vertical ? kVertRange : kHorzRange) - page;
    b.thumb = track * page / (b.maximum + page);
    b.free = track - b.thumb;
    return b;
  }
  int Position(bool vertical) const { return vertical ? form.VertScrollPosition() : form.HorzScrollPosition(); }

  plat::Form form;
  plat::Image image{&form};
};

TEST_F(FormScroll, TheThumbFollowsADragAndStopsAtTheEnds) {
  for (const bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    form.SetVertScrollPosition(0);
    form.SetHorzScrollPosition(0);
    const Bar b = BarOf(vertical);
    ASSERT_GT(b.free, 20);
    const int grab = b.trackStart + b.thumb / 2;
    int x = 0, y = 0;
    b.At(grab, x, y);
    form.MouseDown(x, y, MouseButton::Left, 0);
    EXPECT_EQ(Position(vertical), 0) << "a press on the thumb alone moves nothing";

    // Half the travel is half the range, to the nearest position; the
    // moves come with the button held, off the bar and off the form too.
    const struct {
      int along;
      int position;
    } moves[] = {
        {grab + b.free / 2, b.free / 2 * b.maximum / b.free},
        {grab + b.free, b.maximum},
        {5000, b.maximum},
        {grab + 7, 7 * b.maximum / b.free},
        {-300, 0},
    };
    for (const auto& m : moves) {
      b.At(m.along, x, y);
      form.MouseMove(vertical ? x + 40 : x, vertical ? y : y + 40, plat::kLeftButton);
      EXPECT_NEAR(Position(vertical), m.position, 1) << m.along;
      EXPECT_EQ(Position(!vertical), 0);
    }
    b.At(grab + 10, x, y);
    form.MouseMove(x, y, plat::kLeftButton);
    const int dragged = Position(vertical);
    EXPECT_GT(dragged, 0);
    form.MouseUp(x, y, MouseButton::Left, 0);
    b.At(grab + 60, x, y);
    form.MouseMove(x, y, 0);
    EXPECT_EQ(Position(vertical), dragged) << "the release ended the drag";

    // A drag that the window's losing the focus cuts short.
    b.At(b.trackStart + b.thumb / 2 + 10 * b.free / b.maximum, x, y);
    form.MouseDown(x, y, MouseButton::Left, 0);
    form.Deactivated();
    b.At(grab + b.free, x, y);
    form.MouseMove(x, y, plat::kLeftButton);
    EXPECT_EQ(Position(vertical), dragged);
  }
}

TEST_F(FormScroll, TheWheelScrollsDownTheFormAndSidewaysOverTheHorizontalBar) {
  const Bar v = BarOf(true), h = BarOf(false);
  const plat::Rect c = form.ClientRectWindow();
  const struct {
    int x, y, notches;
    int vert, horz;
  } turns[] = {
      {c.left + 50, c.top + 50, 2, 2 * kNotch, 0},  // over the image, which leaves it to the form
      {c.left + 50, c.top + 50, -1, kNotch, 0},
      {v.across, c.top + 40, 1, 2 * kNotch, 0},  // over the vertical bar
      {c.left + 50, h.across, 1, 2 * kNotch, kNotch},
      {c.left + 50, c.top + 50, 1000, v.maximum, kNotch},
      {c.left + 50, h.across, 1000, v.maximum, h.maximum},
      {400, 100, -1000, v.maximum, h.maximum},  // beside the form: nothing
      {c.left + 50, c.top + 50, -1000, 0, h.maximum},
      {c.left + 50, h.across, -1, 0, h.maximum - kNotch},
  };
  for (const auto& t : turns) {
    form.MouseWheel(t.x, t.y, t.notches, 0);
    EXPECT_EQ(form.VertScrollPosition(), t.vert) << t.x << "," << t.y << " " << t.notches;
    EXPECT_EQ(form.HorzScrollPosition(), t.horz) << t.x << "," << t.y << " " << t.notches;
  }
}

// As before the drag came: a press in the track beside the thumb pages, an
// arrow steps a line.
TEST_F(FormScroll, AClickInTheTrackPagesAndAnArrowStepsALine) {
  const Bar v = BarOf(true);
  const plat::Rect c = form.ClientRectWindow();
  form.MouseDown(v.across, v.trackStart + v.thumb + 5, MouseButton::Left, 0);
  form.MouseUp(v.across, v.trackStart + v.thumb + 5, MouseButton::Left, 0);
  EXPECT_EQ(form.VertScrollPosition(), c.Height());
  form.MouseDown(v.across, c.top + 3, MouseButton::Left, 0);
  form.MouseUp(v.across, c.top + 3, MouseButton::Left, 0);
  EXPECT_EQ(form.VertScrollPosition(), c.Height() - 8);
}

}  // namespace
