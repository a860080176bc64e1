#include "platform/canvas.h"

#include <algorithm>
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
      for (int row = 0; row < font.height; ++row) {
        const uint16_t bits = font.rows[ch][row];
        if (!bits) continue;
        for (int col = 0; col < 16; ++col)
          if ((bits >> (15 - col)) & 1) SetPixel(cx + col, y + row, c);
      }
    }
    cx += font.advance;
  }
  const int w = cx - x;
  if (underline && w > 0) FillRect(x, y + font.baseline + 1, x + w, y + font.baseline + 2, c);
  return w;
}

void Canvas::CopyRect(int dx, int dy, const Canvas& src, int sx, int sy, int w, int h) {
  if (w <= 0 || h <= 0) return;
  // Read the source first so that overlapping copies within one canvas work.
  std::vector<Rgb> block(size_t(w) * size_t(h));
  std::vector<bool> valid(block.size());
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const size_t k = size_t(j) * size_t(w) + size_t(i);
      valid[k] = src.Inside(sx + i, sy + j);
      if (valid[k]) block[k] = src.Pixel(sx + i, sy + j);
    }
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const size_t k = size_t(j) * size_t(w) + size_t(i);
      if (valid[k]) SetPixel(dx + i, dy + j, block[k]);
    }
}

}  // namespace plat
