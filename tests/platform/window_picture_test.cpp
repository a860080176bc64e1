// The picture a real window shows is composed anew only where something
// drew, and an update hands back no more than what changed.
#include "platform/window_picture.h"

#include <functional>
#include <string>

#include "tests/platform/forms_fixture.h"

namespace formstest {
namespace {

class WindowPictureTest : public FormsTest {
 protected:
  // One update. Whatever it returns, the picture must be the whole window as
  // it composes now, and every pixel that changed must lie in the rectangle
  // handed back.
  plat::Rect Update() {
    const plat::Canvas before = picture.Picture();
    const plat::Rect changed = picture.Update(window);
    EXPECT_TRUE(window.Surface().Changed().Empty()) << "the canvas's change mark was not taken";
    plat::Canvas composed;
    window.Compose(composed);
    EXPECT_TRUE(picture.Picture() == composed) << "the picture is not what the window composes";
    if (before.Width() == composed.Width() && before.Height() == composed.Height())
      for (int y = 0; y < composed.Height(); ++y)
        for (int x = 0; x < composed.Width(); ++x)
          if (before.Pixel(x, y) != composed.Pixel(x, y) && !changed.Contains(x, y)) {
            ADD_FAILURE() << "pixel " << x << "," << y << " changed outside the rectangle handed back";
            return changed;
          }
    return changed;
  }

  plat::WindowPicture picture;
};

constexpr plat::Rgb kRed = plat::RgbOf(255, 0, 0);

TEST_F(WindowPictureTest, OnlyWhatTheCanvasChangedComesBackAndARedrawOfTheSameComesBackEmpty) {
  EXPECT_EQ(Update(), (plat::Rect{0, 0, 800, 600}));
  EXPECT_TRUE(Update().Empty());
  window.Surface().FillRect(10, 20, 30, 25, kRed);
  EXPECT_EQ(Update(), (plat::Rect{10, 20, 30, 25}));
  window.Surface().FillRect(10, 20, 30, 25, kRed);
  EXPECT_TRUE(Update().Empty());
  // Two places far apart come back as one rectangle that holds both.
  window.Surface().SetPixel(5, 5, kRed);
  window.Surface().SetPixel(700, 500, kRed);
  EXPECT_EQ(Update(), (plat::Rect{5, 5, 701, 501}));
  // A new size, and an invalidated picture, come back whole.
  window.SetClientSize(960, 600);
  EXPECT_EQ(Update(), (plat::Rect{0, 0, 960, 600}));
  picture.Invalidate();
  EXPECT_EQ(Update(), (plat::Rect{0, 0, 960, 600}));
  EXPECT_TRUE(Update().Empty());
}

TEST_F(WindowPictureTest, AControlThatChangesComesBackWithinWhereItLiesAndTheCanvasUnderItStaysHidden) {
  plat::Panel panel(&form);
  panel.SetBounds(100, 100, 300, 200);
  plat::CheckBox check(&panel, "Přejezdy");
  check.SetBounds(10, 10, 120, 17);
  plat::Label label(&panel, "Den");
  label.SetBounds(10, 40, 0, 0);
  plat::Button button(&panel, "Start");
  button.SetBounds(10, 160, 121, 25);
  plat::ComboBox combo(&panel, plat::ComboStyle::DropDownList);
  combo.SetBounds(150, 10, 120, 21);
  combo.Items() = {"uživ.", "ne", "ano"};
  Update();

  const auto around = [](const plat::Control& c) { return c.WindowRect(); };
  struct Step {
    std::string what;
    std::function<void()> act;
    std::function<plat::Rect()> within;  // empty: nothing may come back
  };
  const Step steps[] = {
      {"a check box ticked", [&] { check.SetChecked(true); }, [&] { return around(check); }},
      {"a longer caption", [&] { label.SetCaption("Den v týdnu"); }, [&] { return around(label); }},
      {"the focus on a button", [&] { button.SetFocus(); }, [&] { return around(button); }},
      {"a list opened", [&] { combo.SetDroppedDown(true); },
       [&] { return around(combo).Union(combo.PopupRect()); }},
      {"a list closed", [&] { combo.SetDroppedDown(false); },
       [&] { return around(combo).Union(combo.PopupRect()); }},
      {"the canvas drawn under the panel", [&] { window.Surface().FillRect(150, 150, 250, 250, kRed); }, nullptr},
      {"the panel hidden", [&] { panel.Hide(); }, [&] { return around(panel); }},
      {"the canvas drawn where the panel was",
       [&] { window.Surface().FillRect(100, 100, 120, 120, plat::RgbOf(0, 0, 255)); },
       [] { return plat::Rect{100, 100, 120, 120}; }},
      {"the panel shown again", [&] { panel.Show(); }, [&] { return around(panel); }},
      {"nothing", [] {}, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    const plat::Rect changed = Update();
    if (!s.within) {
      EXPECT_TRUE(changed.Empty());
      continue;
    }
    EXPECT_FALSE(changed.Empty());
    EXPECT_EQ(changed.Union(s.within()), s.within());
  }
}

}  // namespace
}  // namespace formstest
