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
}

void Canvas::SetPixel(int x, int y, Rgb c) {
  if (Inside(x, y)) pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
}

Rgb Canvas::Pixel(int x, int y) const {
  return Inside(x, y) ? pixels_[size_t(y) * size_t(width_) + size_t(x)] : 0;
}

void Canvas::LineTo(int x1, int y1, int x2, int y2, Rgb c) {
  // Every pixel of the line lies within the box of its two ends: a box that
  // misses the surface draws nothing.
  if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= width_ && x2 >= width_) ||
      (y1 >= height_ && y2 >= height_))
    return;
  // Bresenham from the first end; the pixel set depends only on the two ends
  // in their order, so redrawing a line in the background colour erases
  // exactly what it drew. 64 bits: no pair of ends can overflow.
  const int64_t dx = std::abs(int64_t(x2) - x1), dy = -std::abs(int64_t(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int64_t err = dx + dy;
  int64_t x = x1, y = y1;
  while (x != x2 || y != y2) {
    // Once the line has left the surface on the side it moves to, nothing
    // more of it can be inside.
    if ((sx > 0 && x >= width_) || (sx < 0 && x < 0) || (sy > 0 && y >= height_) || (sy < 0 && y < 0)) break;
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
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
  for (int y = y1; y < y2; ++y) {
    Rgb* row = pixels_.data() + size_t(y) * size_t(width_);
    std::fill(row + x1, row + x2, c);
  }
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
  const int w = int(cx - x);
  const int64_t uy = int64_t(y) + font.baseline + 1;
  if (underline && w > 0 && uy >= 0 && uy < height_ && x < width_)
    FillRect(x, int(uy), int(std::min<int64_t>(int64_t(x) + w, width_)), int(uy) + 1, c);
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
  const size_t bw = size_t(i1 - i0), bh = size_t(j1 - j0);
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
