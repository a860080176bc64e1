#include "platform/window_picture.h"

#include <cstring>

namespace plat {

namespace {

// The smallest rectangle within r that holds every pixel in which the two
// pictures (of one size) differ; empty when they agree there.
Rect Difference(const Canvas& a, const Canvas& b, Rect r) {
  r = r.Intersect({0, 0, a.Width(), a.Height()});
  if (r.Empty()) return {};
  const size_t stride = size_t(a.Width());
  const Rgb* pa = a.Pixels().data();
  const Rgb* pb = b.Pixels().data();
  Rect out;
  for (int y = r.top; y < r.bottom; ++y) {
    const Rgb* ra = pa + size_t(y) * stride;
    const Rgb* rb = pb + size_t(y) * stride;
    if (std::memcmp(ra + r.left, rb + r.left, size_t(r.Width()) * sizeof(Rgb)) == 0) continue;
    int left = r.left, right = r.right;
    while (ra[left] == rb[left]) ++left;
    while (ra[right - 1] == rb[right - 1]) --right;
    out = out.Union({left, y, right, y + 1});
  }
  return out;
}

}  // namespace

Rect WindowPicture::Update(Window& window) {
  Canvas& canvas = window.Surface();
  const Rect drawn = canvas.TakeChanged();
  const Rect all{0, 0, canvas.Width(), canvas.Height()};
  if (whole_ || composed_.Width() != canvas.Width() || composed_.Height() != canvas.Height()) {
    whole_ = false;
    // The canvas's mark is taken, so the copy starts without one and its
    // mark is where the controls drew.
    window.Compose(composed_);
    overlay_ = composed_.TakeChanged();
    shown_ = composed_;
    return all;
  }
  // Outside what the canvas drew and where the controls lay, the composed
  // picture is the canvas as it stands: only there does it go back to the
  // bare canvas before the controls are painted over it again.
  for (const Rect& r : {drawn, overlay_})
    if (!r.Empty()) composed_.CopyRect(r.left, r.top, canvas, r.left, r.top, r.Width(), r.Height());
  composed_.TakeChanged();
  window.Sink().DrawOverlay(composed_);
  const Rect overlay = composed_.TakeChanged();
  // The controls mostly lie where they lay: their place is compared once.
  Rect changed = Difference(composed_, shown_, drawn);
  changed = changed.Union(Difference(composed_, shown_, overlay_));
  if (!(overlay == overlay_)) changed = changed.Union(Difference(composed_, shown_, overlay));
  overlay_ = overlay;
  if (!changed.Empty())
    shown_.CopyRect(changed.left, changed.top, composed_, changed.left, changed.top, changed.Width(),
                    changed.Height());
  return changed;
}

}  // namespace plat
