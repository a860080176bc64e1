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

namespace {

// The headers, the palette and the rows of indices (top row first in
// `pixels`), written bottom-up with each row padded to 4 bytes.
std::vector<uint8_t> Indexed(int w, int h, const std::vector<Rgb>& palette, const std::vector<uint8_t>& pixels) {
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

// The entry nearest to the colour, the first of equally near ones.
uint8_t Nearest(Rgb c, const std::vector<Rgb>& palette) {
  uint8_t k = 0;
  int best = Distance(c, palette[0]);
  for (size_t i = 1; i < palette.size() && best > 0; ++i) {
    const int d = Distance(c, palette[i]);
    if (d < best) {
      best = d;
      k = uint8_t(i);
    }
  }
  return k;
}

}  // namespace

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
          k = Nearest(c, palette);
        }
        it = index.emplace(c, k).first;
      }
      pixels[size_t(y) * size_t(w) + size_t(x)] = it->second;
    }
  // An empty picture still gets one entry: a count of 0 would mean 256.
  if (palette.empty()) palette.push_back(0);
  return Indexed(w, h, palette, pixels);
}

std::vector<uint8_t> EncodeBmp8(const Canvas& p, const std::vector<Rgb>& fixed) {
  const int w = p.Width(), h = p.Height();
  std::vector<Rgb> palette;
  for (size_t i = 0; i < fixed.size() && i < 256; ++i) palette.push_back(fixed[i] & 0xFFFFFF);
  if (palette.empty()) palette.push_back(0);
  std::unordered_map<Rgb, uint8_t> index;
  for (size_t i = palette.size(); i-- > 0;) index[palette[i]] = uint8_t(i);  // the first of repeated entries
  std::vector<uint8_t> pixels(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = p.Pixel(x, y) & 0xFFFFFF;
      auto it = index.find(c);
      if (it == index.end()) it = index.emplace(c, Nearest(c, palette)).first;
      pixels[size_t(y) * size_t(w) + size_t(x)] = it->second;
    }
  return Indexed(w, h, palette, pixels);
}

std::vector<Rgb> FixedPalette8(const std::vector<Rgb>& exact) {
  std::vector<Rgb> palette;
  std::unordered_map<Rgb, bool> taken;
  auto add = [&](Rgb c) {
    c &= 0xFFFFFF;
    if (palette.size() < 256 && !taken[c]) {
      taken[c] = true;
      palette.push_back(c);
    }
  };
  for (Rgb c : exact) add(c);
  // The sixteen colours of the classic display, then a colour cube of six
  // levels a channel, then greys.
  constexpr uint8_t kClassic[16][3] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                       {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                       {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                                       {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  for (const auto& k : kClassic) add(RgbOf(k[0], k[1], k[2]));
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) add(RgbOf(uint8_t(51 * r), uint8_t(51 * g), uint8_t(51 * b)));
  for (int v = 8; palette.size() < 256 && v < 256; v += 10) add(RgbOf(uint8_t(v), uint8_t(v), uint8_t(v)));
  for (int v = 1; palette.size() < 256 && v < 256; ++v) add(RgbOf(uint8_t(v), uint8_t(v), uint8_t(v)));
  return palette;
}

}  // namespace plat
