// A main form attached to a window of its own, with a paint box over the
// whole client area, driven through the window's sink as the backends
// drive it.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/app.h"
#include "platform/forms.h"

namespace formstest {

class FormsTest : public ::testing::Test {
 protected:
  FormsTest() {
    form.AttachToWindow(window);
    paint.SetBounds(0, 0, 800, 600);
  }

  void Press(int x, int y, plat::MouseButton b = plat::MouseButton::Left, unsigned shift = 0) {
    window.Sink().MouseDown(x, y, b, shift);
  }
  void Release(int x, int y, plat::MouseButton b = plat::MouseButton::Left, unsigned shift = 0) {
    window.Sink().MouseUp(x, y, b, shift);
  }
  void Click(int x, int y, plat::MouseButton b = plat::MouseButton::Left, unsigned shift = 0) {
    Press(x, y, b, shift);
    Release(x, y, b, shift);
  }
  void ClickOn(const plat::Control& c) {
    const plat::Rect r = c.WindowRect();
    Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void Key(uint16_t key, unsigned shift = 0) {
    window.Sink().KeyDown(key, shift);
    window.Sink().KeyUp(key, shift);
  }
  void Type(std::string_view text) {
    for (char c : text) window.Sink().KeyPress(c);
  }

  plat::Window window;
  plat::Form form;
  plat::PaintBox paint{&form};
};

}  // namespace formstest
