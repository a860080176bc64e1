// BMP writers: 24 bits, and 8 bits with the picture's own palette.
#include <unordered_map>

#include "platform/bmp.h"

namespace plat {

namespace {

void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

void PutHeaders(std::vector<uint8_t>& b, int w, int h, int bpp, uint32_t paletteSize, uint32_t imageSize) {
  const uint32_t offset = 14 + 40 + paletteSize * 4;
  b.insert(b.end(), {'B', 'M'});
  Put32(b, offset + imageSize);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, uint32_t(w));
  Put32(b, uint32_t(h));  // positive: rows bottom-up
  Put16(b, 1);
  Put16(b, uint16_t(bpp));
  Put32(b, 0);
  Put32(b, imageSize);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, paletteSize);
  Put32(b, 0);
}

int Distance(Rgb a, Rgb b) {
  const int dr = int(RedOf(a)) - RedOf(b), dg = int(GreenOf(a)) - GreenOf(b), db = int(BlueOf(a)) - BlueOf(b);
  return dr * dr + dg * dg + db * db;
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Canvas& p) {
  const int w = p.Width(), h = p.Height();
  const uint32_t stride = (uint32_t(w) * 3 + 3) & ~3u;
  std::vector<uint8_t> b;
  b.reserve(54 + stride * uint32_t(h));
  PutHeaders(b, w, h, 24, 0, stride * uint32_t(h));
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = p.Pixel(x, y);
      b.push_back(BlueOf(c));
      b.push_back(GreenOf(c));
      b.push_back(RedOf(c));
    }
    for (uint32_t k = uint32_t(w) * 3; k < stride; ++k) b.push_back(0);
  }
  return b;
}

std::vector<uint8_t> EncodeBmp8(const Canvas& p) {
  const int w = p.Width(), h = p.Height();
  // The palette in the order the colours first appear, row by row from the
  // top; the 257th colour and those after it take their nearest entry.
  std::vector<Rgb> palette;
  std::unordered_map<Rgb, uint8_t> index;
  std::vector<uint8_t> pixels(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = p.Pixel(x, y) & 0xFFFFFF;
      auto it = index.find(c);
      if (it == index.end()) {
        uint8_t k = 0;
        if (palette.size() < 256) {
          k = uint8_t(palette.size());
          palette.push_back(c);
        } else {
          int best = Distance(c, palette[0]);
          for (size_t i = 1; i < palette.size(); ++i) {
            const int d = Distance(c, palette[i]);
            if (d < best) {
              best = d;
              k = uint8_t(i);
            }
          }
        }
        it = index.emplace(c, k).first;
      }
      pixels[size_t(y) * size_t(w) + size_t(x)] = it->second;
    }
  // An empty picture still gets one entry: a count of 0 would mean 256.
  if (palette.empty()) palette.push_back(0);

  const uint32_t stride = (uint32_t(w) + 3) & ~3u;
  std::vector<uint8_t> b;
  b.reserve(54 + palette.size() * 4 + stride * uint32_t(h));
  PutHeaders(b, w, h, 8, uint32_t(palette.size()), stride * uint32_t(h));
  for (Rgb c : palette) {
    b.push_back(BlueOf(c));
    b.push_back(GreenOf(c));
    b.push_back(RedOf(c));
    b.push_back(0);
  }
  for (int y = h - 1; y >= 0; --y) {
    const uint8_t* row = pixels.data() + size_t(y) * size_t(w);
    b.insert(b.end(), row, row + w);
    for (uint32_t k = uint32_t(w); k < stride; ++k) b.push_back(0);
  }
  return b;
}

}  // namespace plat
