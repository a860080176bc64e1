#include "platform/bmp.h"

#include "platform/files.h"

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
  b.push_back('B');
  b.push_back('M');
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

bool SaveBmp24(std::string_view path, const Canvas& p) {
  const std::vector<uint8_t> b = EncodeBmp24(p);
  return WriteWholeFile(path, b.data(), b.size());
}

}  // namespace plat
