#include "platform/canvas.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/font.h"

namespace plat {

Canvas::Canvas(int width, int height, Rgb fill) { Resize(width, height, fill); }

void Canvas::Resize(int width, int height, Rgb fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(size_t(width_) * size_t(height_), fill);
  changed_ = {0, 0, width_, height_};
}

void Canvas::Mark(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, width_);
  bottom = std::min<int64_t>(bottom, height_);
  if (left < right && top < bottom) changed_ = changed_.Union({int(left), int(top), int(right), int(bottom)});
}

void Canvas::SetPixel(int x, int y, Rgb c) {
  if (!Inside(x, y)) return;
  pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
  changed_ = changed_.Union({x, y, x + 1, y + 1});
}

Rgb Canvas::Pixel(int x, int y) const {
  return Inside(x, y) ? pixels_[size_t(y) * size_t(width_) + size_t(x)] : 0;
}

void Canvas::LineTo(int x1, int y1, int x2, int y2, Rgb c) { PenLine(x1, y1, x2, y2, c, 1, PenStyle::Solid); }

namespace {

// On and off runs of a pen style, in pixels; no runs for solid.
struct Pattern {
  int runs[4];
  int count;
};
constexpr Pattern kPatterns[] = {{{0}, 0}, {{6, 3}, 2}, {{2, 2}, 2}, {{6, 2, 2, 2}, 4}};

}  // namespace

void Canvas::PenLine(int x1, int y1, int x2, int y2, Rgb c, int width, PenStyle style) {
  width = std::max(width, 1);
  // The pen reaches `lo` pixels before and `hi` after the centre line. Every
  // pixel of the line lies within the box of its two ends widened by that: a
  // box that misses the surface draws nothing.
  const int lo = (width - 1) / 2, hi = width / 2;
  const int64_t m = std::max(lo, hi);
  if ((int64_t(x1) + m < 0 && int64_t(x2) + m < 0) || (int64_t(y1) + m < 0 && int64_t(y2) + m < 0) ||
      (x1 - m >= width_ && x2 - m >= width_) || (y1 - m >= height_ && y2 - m >= height_))
    return;
  if (x1 == x2 && y1 == y2) return;
  Mark(int64_t(std::min(x1, x2)) - m, int64_t(std::min(y1, y2)) - m, int64_t(std::max(x1, x2)) + m + 1,
       int64_t(std::max(y1, y2)) + m + 1);
  const Pattern& pattern = kPatterns[int(style)];
  int period = 0;
  for (int k = 0; k < pattern.count; ++k) period += pattern.runs[k];

  // Bresenham from the first end; the pixel set depends only on the two ends
  // in their order, so redrawing a line in the background colour erases
  // exactly what it drew. 64 bits: no pair of ends can overflow.
  const int64_t dx = std::abs(int64_t(x2) - x1), dy = -std::abs(int64_t(y2) - y1);
  const bool xMajor = dx >= -dy;
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int64_t err = dx + dy;
  int64_t x = x1, y = y1;
  for (int64_t i = 0; x != x2 || y != y2; ++i) {
    // Once the line has left the surface on the side it moves to, nothing
    // more of it can be inside.
    if ((sx > 0 && x - m >= width_) || (sx < 0 && x + m < 0) || (sy > 0 && y - m >= height_) ||
        (sy < 0 && y + m < 0))
      break;
    bool on = true;
    if (period > 0) {
      int at = int(i % period);
      for (int k = 0; k < pattern.count; ++k) {
        if (at < pattern.runs[k]) {
          on = k % 2 == 0;
          break;
        }
        at -= pattern.runs[k];
      }
    }
    if (on) {
      for (int k = -lo; k <= hi; ++k) {
        const int64_t px = xMajor ? x : x + k, py = xMajor ? y + k : y;
        if (px >= 0 && py >= 0 && px < width_ && py < height_) pixels_[size_t(py) * size_t(width_) + size_t(px)] = c;
      }
    }
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Canvas::FillRect(int x1, int y1, int x2, int y2, Rgb c) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  // A rectangle wholly beside or below the surface leaves nothing after the
  // clamping above.
  if (x1 >= x2 || y1 >= y2) return;
  changed_ = changed_.Union({x1, y1, x2, y2});
  // The first row filled, the others copied from it: a whole-screen clear
  // at every start costs a block copy a row.
  const size_t n = size_t(x2 - x1);
  Rgb* first = pixels_.data() + size_t(y1) * size_t(width_) + size_t(x1);
  std::fill(first, first + n, c);
  for (int y = y1 + 1; y < y2; ++y) std::memcpy(first + size_t(y - y1) * size_t(width_), first, n * sizeof(Rgb));
}

int Canvas::Text(int x, int y, Rgb c, const Font& font, std::string_view text, bool underline) {
  // 64 bits: a text that starts near the end of the int range cannot wrap
  // round onto the surface.
  int64_t cx = x;
  for (unsigned char ch : text) {
    if (cx < width_ && cx + 16 > 0) {
      const int rows = std::min(font.height, Font::kMaxRows);
      for (int row = 0; row < rows; ++row) {
        const int64_t py = int64_t(y) + row;
        uint16_t bits = font.rows[ch][size_t(row)];
        if (!bits || py < 0 || py >= height_) continue;
        Rgb* line = pixels_.data() + size_t(py) * size_t(width_);
        while (bits) {  // visit only the ink
          const int col = std::countl_zero(bits);
          bits = uint16_t(bits & ~(0x8000u >> col));
          const int64_t px = cx + col;
          if (px >= 0 && px < width_) line[px] = c;
        }
      }
    }
    cx += font.Advance(ch);
  }
  // A glyph's ink lies within 16 columns from where it starts.
  if (!text.empty()) Mark(x, y, std::max<int64_t>(cx, x) + 16, int64_t(y) + std::min(font.height, Font::kMaxRows));
  const int w = int(cx - x);
  const int64_t uy = int64_t(y) + font.baseline + 1;
  if (underline && w > 0 && uy >= 0 && uy < height_ && x < width_)
    FillRect(x, int(uy), int(std::min<int64_t>(int64_t(x) + w, width_)), int(uy) + 1, c);
  return w;
}

int Canvas::Text(int x, int y, Rgb c, const Font& font, std::string_view text, const TextStyle& style) {
  const int angle = ((style.angle % 360) + 360) % 360;
  if (angle != 90 && angle != 180 && angle != 270) {
    const int w = Text(x, y, c, font, text, style.underline);
    if (!style.bold) return w;
    Text(x + 1, y, c, font, text, false);
    return w + (w > 0 ? 1 : 0);
  }
  // A point (u, v) of the upright text, u along it and v down the cells,
  // turned about (x, y).
  int left = width_, top = height_, right = 0, bottom = 0;
  auto plot = [&](int64_t u, int64_t v) {
    int64_t px = x, py = y;
    if (angle == 90) px += v, py -= u;
    else if (angle == 180) px -= u, py -= v;
    else px -= v, py += u;
    if (px >= 0 && py >= 0 && px < width_ && py < height_) {
      pixels_[size_t(py) * size_t(width_) + size_t(px)] = c;
      left = std::min(left, int(px)), right = std::max(right, int(px) + 1);
      top = std::min(top, int(py)), bottom = std::max(bottom, int(py) + 1);
    }
  };
  const int rows = std::min(font.height, Font::kMaxRows);
  int64_t u = 0;
  for (unsigned char ch : text) {
    for (int row = 0; row < rows; ++row) {
      uint16_t bits = font.rows[ch][size_t(row)];
      while (bits) {
        const int col = std::countl_zero(bits);
        bits = uint16_t(bits & ~(0x8000u >> col));
        plot(u + col, row);
        if (style.bold) plot(u + col + 1, row);
      }
    }
    u += font.Advance(ch);
  }
  const int w = int(u) + (style.bold && u > 0 ? 1 : 0);
  if (style.underline)
    for (int64_t i = 0; i < w; ++i) plot(i, font.baseline + 1);
  Mark(left, top, right, bottom);
  return w;
}

void Canvas::CopyRect(int dx, int dy, const Canvas& src, int sx, int sy, int w, int h) {
  // Only the part of the rectangle that lies inside both the source and this
  // surface is copied; the rest of the destination stays as it is. Offsets i, j
  // run over the rectangle; 64 bits so that no argument can overflow.
  const int64_t i0 = std::max({int64_t(0), -int64_t(sx), -int64_t(dx)});
  const int64_t j0 = std::max({int64_t(0), -int64_t(sy), -int64_t(dy)});
  const int64_t i1 = std::min({int64_t(w), int64_t(src.width_) - sx, int64_t(width_) - dx});
  const int64_t j1 = std::min({int64_t(h), int64_t(src.height_) - sy, int64_t(height_) - dy});
  if (i0 >= i1 || j0 >= j1) return;
  Mark(dx + i0, dy + j0, dx + i1, dy + j1);
  const size_t bw = size_t(i1 - i0), bh = size_t(j1 - j0);
  if (&src != this) {
    for (size_t j = 0; j < bh; ++j) {
      const Rgb* from = src.pixels_.data() + size_t(sy + j0 + int64_t(j)) * size_t(src.width_) + size_t(sx + i0);
      std::copy(from, from + bw, pixels_.data() + size_t(dy + j0 + int64_t(j)) * size_t(width_) + size_t(dx + i0));
    }
    return;
  }
  // Read the source first so that overlapping copies within one canvas work.
  std::vector<Rgb> block(bw * bh);
  for (size_t j = 0; j < bh; ++j) {
    const Rgb* row = src.pixels_.data() + size_t(sy + j0 + int64_t(j)) * size_t(src.width_) + size_t(sx + i0);
    std::copy(row, row + bw, block.data() + j * bw);
  }
  for (size_t j = 0; j < bh; ++j) {
    Rgb* row = pixels_.data() + size_t(dy + j0 + int64_t(j)) * size_t(width_) + size_t(dx + i0);
    std::copy(block.data() + j * bw, block.data() + (j + 1) * bw, row);
  }
}

}  // namespace plat
