// The BMP reader. Nothing in the header is trusted: every size, offset and
// count is checked against the data before a pixel is read, and a picture
// that does not pass is refused with the reason, the canvas untouched.
#include <bit>
#include <cstdlib>

#include "platform/bmp.h"

namespace plat {

namespace {

// Decodes a BMP held in memory into a Canvas. The header fields are read first, then the channel
// masks or the palette, with `tableStart` moving past each part so that the pixel offset can be
// compared with where they end. Only then does the loop turn rows into pixels, through the
// palette, the raw bytes or the three Channels. Refusals go through Refuse, which sets the reason
// if the caller wants one and returns false.
constexpr int64_t kMaxSide = 4096;
constexpr uint32_t kRgb = 0, kBitfields = 3;

bool Refuse(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Get32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// One colour channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0, bits = 0;
  // A zero mask leaves `bits` at 0, and Of then yields 0 for that channel. The mask 0x0000FF00
  // gives shift 8 and 8 bits.
  explicit Channel(uint32_t m) : mask(m) {
    if (!m) return;
    shift = std::countr_zero(m);
    bits = std::popcount(m);
  }
  uint8_t Of(uint32_t px) const {
    if (!bits) return 0;
    const uint32_t v = (px & mask) >> shift;
    // Wider channels keep their top 8 bits; narrower ones are stretched so that full stays full:
    // with 5 bits, 31 becomes 255 and 16 becomes 131.
    if (bits >= 8) return uint8_t(v >> (bits - 8));
    return uint8_t(v * 255u / ((1u << bits) - 1));
  }
};

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Canvas& out, std::string* error) {
  // 26 bytes are the 14 of the file header and the 12 of the smallest picture header, enough for
  // the reads up to the header size.
  if (!data || size < 26) return Refuse(error, "BMP file too short");
  if (data[0] != 'B' || data[1] != 'M') return Refuse(error, "not a BMP file");
  const uint32_t pixelOffset = Get32(data + 10);
  const uint32_t headerSize = Get32(data + 14);
  const bool core = headerSize == 12;
  if (!(core || headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124))
    return Refuse(error, "unsupported BMP header");
  if (14ull + headerSize > size) return Refuse(error, "BMP header beyond the end of the file");

  const uint8_t* h = data + 14;
  int64_t width, height;
  int bpp;
  uint32_t compression = kRgb, colorsUsed = 0;
  if (core) {
    width = Get16(h + 4);
    height = Get16(h + 6);
    bpp = Get16(h + 10);
  } else {
    width = int32_t(Get32(h + 4));
    height = int32_t(Get32(h + 8));
    bpp = Get16(h + 14);
    compression = Get32(h + 16);
    colorsUsed = Get32(h + 32);
  }
  const bool topDown = height < 0;
  // The sides are 64-bit, so even the lowest 32-bit height, -2147483648, can be negated; the range
  // check then refuses it.
  height = std::llabs(height);
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return Refuse(error, "BMP picture size out of range");
  if (!(bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32))
    return Refuse(error, "unsupported BMP colour depth");
  if (!(compression == kRgb || (compression == kBitfields && bpp == 32)))
    return Refuse(error, "compressed BMP pictures are not supported");

  size_t tableStart = 14 + headerSize;
  Channel red(0x00FF0000), green(0x0000FF00), blue(0x000000FF);
  if (compression == kBitfields) {
    const uint8_t* masks = h + 40;  // inside the larger headers, after the basic one otherwise
    // With a 40-byte header the three masks follow it and take 12 bytes more, so the end of the
    // tables moves with them.
    if (headerSize == 40) {
      if (tableStart + 12 > size) return Refuse(error, "BMP header beyond the end of the file");
      tableStart += 12;
    }
    red = Channel(Get32(masks));
    green = Channel(Get32(masks + 4));
    blue = Channel(Get32(masks + 8));
  }

  // The palette of the indexed depths.
  std::vector<Rgb> palette;
  if (bpp <= 8) {
    const uint32_t most = 1u << bpp;
    // A count of 0 means a full table: 16 entries at 4 bits.
    const uint32_t count = colorsUsed ? colorsUsed : most;
    if (count > most) return Refuse(error, "BMP palette larger than its colour depth");
    const size_t entry = core ? 3 : 4;
    if (tableStart + size_t(count) * entry > size) return Refuse(error, "BMP palette beyond the end of the file");
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t* e = data + tableStart + size_t(i) * entry;
      palette.push_back(RgbOf(e[2], e[1], e[0]));
    }
    tableStart += size_t(count) * entry;
  }

  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, or 15 bytes, and
  // take 16.
  const uint64_t stride = (uint64_t(width) * uint64_t(bpp) + 31) / 32 * 4;
  // A gap between the tables and the pixels is accepted, an overlap is not.
  if (pixelOffset < tableStart) return Refuse(error, "BMP pixel data overlaps its header");
  if (uint64_t(pixelOffset) + stride * uint64_t(height) > size)
    return Refuse(error, "BMP pixel data beyond the end of the file");

  Canvas picture{int(width), int(height)};
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* src = data + pixelOffset + size_t(row) * size_t(stride);
    // Rows are stored from the bottom up unless the height was negative, so the first one normally
    // lands on y = height - 1.
    const int y = int(topDown ? row : height - 1 - row);
    for (int x = 0; x < int(width); ++x) {
      Rgb c = 0;
      if (bpp <= 8) {
        const int perByte = 8 / bpp;
        const uint8_t byte = src[x / perByte];
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const int shift = 8 - bpp * (x % perByte + 1);
        const uint32_t i = (byte >> shift) & ((1u << bpp) - 1);
        c = i < palette.size() ? palette[i] : 0;  // an index past the palette shows black
      } else if (bpp == 24) {
        const uint8_t* p = src + size_t(x) * 3;
        c = RgbOf(p[2], p[1], p[0]);
      } else {
        // Without bit fields the default masks apply, and the top byte of the pixel is ignored.
        const uint32_t px = Get32(src + size_t(x) * 4);
        c = RgbOf(red.Of(px), green.Of(px), blue.Of(px));
      }
      picture.SetPixel(x, y, c);
    }
  }
  out = std::move(picture);
  return true;
}

}  // namespace plat
