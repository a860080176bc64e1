// What a real window shows, kept up to date part by part.
//
// The picture is the window's canvas with the controls drawn over it. It is
// composed anew only where something drew: where the canvas's change mark
// says the system drew, and where the controls lay the last time and lie
// now (they are painted over a copy of the canvas on every update, which
// costs nothing while none is shown). The result is compared with the
// picture as it was last handed out, so that a redraw of the same pixels
// shows nothing anew.
#pragma once

#include "platform/app.h"
#include "platform/canvas.h"

namespace plat {

class WindowPicture {
 public:
  // Brings the picture up to date with the window and returns the rectangle
  // in which it differs from the picture of the last update (all of it the
  // first time and after Invalidate; empty when nothing changed). Takes the
  // canvas's change mark.
  Rect Update(Window& window);
  // The picture as the last update left it.
  const Canvas& Picture() const { return shown_; }
  // The next update composes the whole picture and returns all of it.
  void Invalidate() { whole_ = true; }

 private:
  Canvas composed_;  // the canvas with the controls over it, as composed now
  Canvas shown_;     // the picture of the last update
  Rect overlay_;     // where the controls drew in the last update
  bool whole_ = true;
};

}  // namespace plat
