// A drawing surface that stores exact 32-bit colour values.
//
// The panel keeps part of its state in the picture and reads pixels back, so a
// canvas stores the colour value that was drawn, not an index, and a read
// returns exactly that value. Everything drawn outside the surface is clipped
// silently; a point outside reads as black.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// Red in the low byte, green in the middle byte, blue in the high byte.
using Rgb = uint32_t;

constexpr Rgb RgbOf(uint8_t r, uint8_t g, uint8_t b) {
  return Rgb(r) | (Rgb(g) << 8) | (Rgb(b) << 16);
}
constexpr uint8_t RedOf(Rgb c) { return uint8_t(c & 0xFF); }
constexpr uint8_t GreenOf(Rgb c) { return uint8_t((c >> 8) & 0xFF); }
constexpr uint8_t BlueOf(Rgb c) { return uint8_t((c >> 16) & 0xFF); }

class Font;

// A rectangle of pixels.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  Rect Intersect(const Rect& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect Inflate(int d) const { return {left - d, top - d, right + d, bottom + d}; }
  // The smallest rectangle that holds both; an empty one adds nothing.
  Rect Union(const Rect& o) const {
    if (o.Empty()) return *this;
    if (Empty()) return o;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  bool operator==(const Rect&) const = default;
};

// Pen styles of PenLine. The patterns are counted in pixels along the line
// from its first end: dash 6 on 3 off, dot 2 on 2 off, dash-dot 6 on 2 off
// 2 on 2 off.
enum class PenStyle { Solid, Dash, Dot, DashDot };

// How a text is drawn: bold (every glyph drawn a second time one pixel
// further along the text, so the text grows by one pixel), underlined, and
// turned by an angle in degrees counter-clockwise: 0, 90 (the text runs
// upwards, the tops of the glyphs face left), 180 or 270 (the text runs
// downwards, the tops face right). (x, y) is the top left corner of the
// first cell before the turn, so the text turns about it. Other angles draw
// upright.
struct TextStyle {
  bool bold = false;
  bool underline = false;
  int angle = 0;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgb fill = 0);

  // Gives the surface a new size; every pixel takes the fill colour.
  void Resize(int width, int height, Rgb fill = 0);
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void SetPixel(int x, int y, Rgb c);
  // The stored value (low 24 bits significant); 0 for a point outside.
  Rgb Pixel(int x, int y) const;

  // A pen line from (x1, y1) towards (x2, y2) that leaves out its last pixel,
  // as a pen's line-to does. A line whose ends are equal sets nothing.
  void LineTo(int x1, int y1, int x2, int y2, Rgb c);
  // A pen line of the given width and style. Like LineTo it leaves out its
  // last pixel. A wider pen adds pixels across the line's major axis: width
  // 2 one below (or right of) each pixel, width 3 one on either side. A width
  // below 1 draws as 1.
  void PenLine(int x1, int y1, int x2, int y2, Rgb c, int width, PenStyle style);
  // Fills x1..x2-1 by y1..y2-1: the right and bottom edges are left out.
  // The corners are normalised first, so x2 < x1 fills x2..x1-1.
  void FillRect(int x1, int y1, int x2, int y2, Rgb c);
  void Fill(Rgb c) { FillRect(0, 0, width_, height_, c); }

  // Text with a transparent background: only the glyph pixels change. The
  // text is code page 1250 bytes, one glyph per byte. Returns its width in
  // pixels.
  int Text(int x, int y, Rgb c, const Font& font, std::string_view text, bool underline = false);
  // Text in a style (see TextStyle). Returns its length along its direction.
  int Text(int x, int y, Rgb c, const Font& font, std::string_view text, const TextStyle& style);

  // Copies a w x h rectangle of src at (sx, sy) to (dx, dy). src may be this
  // canvas; overlapping copies behave as if the source were read first.
  // Source pixels outside src leave their destination unchanged.
  void CopyRect(int dx, int dy, const Canvas& src, int sx, int sy, int w, int h);

  const std::vector<Rgb>& Pixels() const { return pixels_; }
  // Two canvases are equal when their pictures are; the change marks are
  // not compared.
  bool operator==(const Canvas& o) const {
    return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
  }

  // The change mark: a rectangle that holds every pixel drawn since the mark
  // was last taken (empty when nothing inside the surface was drawn). It may
  // hold pixels that kept their value; the window's picture compares before
  // it shows anything.
  const Rect& Changed() const { return changed_; }
  // The mark, which starts anew empty.
  Rect TakeChanged() {
    const Rect r = changed_;
    changed_ = {};
    return r;
  }

 private:
  // Adds a rectangle, clipped to the surface, to the change mark. 64 bits:
  // the callers' boxes may lie anywhere.
  void Mark(int64_t left, int64_t top, int64_t right, int64_t bottom);

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
  Rect changed_;
};

}  // namespace plat
