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
  // Bresenham from the first end; the pixel set depends only on the two ends
  // in their order, so redrawing a line in the background colour erases
  // exactly what it drew.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    SetPixel(x, y, c);
    const int e2 = 2 * err;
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
  for (int y = y1; y < y2; ++y) {
    Rgb* row = pixels_.data() + size_t(y) * size_t(width_);
    std::fill(row + x1, row + x2, c);
  }
}

int Canvas::Text(int x, int y, Rgb c, const Font& font, std::string_view text, bool underline) {
  int cx = x;
  for (unsigned char ch : text) {
    if (cx < width_ && cx + 16 > 0) {
      const int rows = std::min(font.height, Font::kMaxRows);
      for (int row = 0; row < rows; ++row) {
        const int py = y + row;
        uint16_t bits = font.rows[ch][size_t(row)];
        if (!bits || py < 0 || py >= height_) continue;
        Rgb* line = pixels_.data() + size_t(py) * size_t(width_);
        while (bits) {  // visit only the ink
          const int col = std::countl_zero(bits);
          bits = uint16_t(bits & ~(0x8000u >> col));
          const int px = cx + col;
          if (px >= 0 && px < width_) line[px] = c;
        }
      }
    }
    cx += font.Advance(ch);
  }
  const int w = cx - x;
  if (underline && w > 0) FillRect(x, y + font.baseline + 1, x + w, y + font.baseline + 2, c);
  return w;
}

void Canvas::CopyRect(int dx, int dy, const Canvas& src, int sx, int sy, int w, int h) {
  // Only the part of the rectangle that lies inside the source is copied;
  // the rest of the destination stays as it is. Work in 64 bits so that no
  // argument can overflow.
  const int64_t i0 = std::max<int64_t>(0, -int64_t(sx)), j0 = std::max<int64_t>(0, -int64_t(sy));
  const int64_t i1 = std::min<int64_t>(w, int64_t(src.width_) - sx), j1 = std::min<int64_t>(h, int64_t(src.height_) - sy);
  if (i0 >= i1 || j0 >= j1) return;
  const size_t bw = size_t(i1 - i0), bh = size_t(j1 - j0);
  // Read the source first so that overlapping copies within one canvas work.
  std::vector<Rgb> block(bw * bh);
  for (size_t j = 0; j < bh; ++j) {
    const Rgb* row = src.pixels_.data() + size_t(sy + j0 + int64_t(j)) * size_t(src.width_) + size_t(sx + i0);
    std::copy(row, row + bw, block.data() + j * bw);
  }
  for (size_t j = 0; j < bh; ++j) {
    const int64_t y = dy + j0 + int64_t(j);
    if (y < 0 || y >= height_) continue;
    for (size_t i = 0; i < bw; ++i) {
      const int64_t x = dx + i0 + int64_t(i);
      if (x >= 0 && x < width_) pixels_[size_t(y) * size_t(width_) + size_t(x)] = block[j * bw + i];
    }
  }
}

}  // namespace plat
