/*
 * Turns an X11 PCF bitmap font into glyphs found by code point. ReadPcfFile reads the whole file
 * through zlib into memory and hands it to DecodePcf, which locates the tables through the table
 * of contents and reads accelerators, metrics, bitmaps and encodings in that order. The encodings
 * come last because their indices tie a code to both a metric and a bitmap offset. Cursor does the
 * number reading, and its failure flag sticks, so several reads can share one check. The caller's
 * font is replaced only after the whole decode succeeded.
 */
#include "platform/pcf.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/files.h"

namespace plat {

namespace {

enum : uint32_t {
  kAccelerators = 1u << 1,
  kMetrics = 1u << 2,
  kBitmaps = 1u << 3,
  kEncodings = 1u << 5,
  kBdfAccelerators = 1u << 8,
};
// The upper 24 bits of a format word select a table's layout; the low byte holds its byte order,
// bit order and padding.
constexpr uint32_t kFormatMask = 0xFFFFFF00u;
constexpr uint32_t kDefaultFormat = 0x000u;
constexpr uint32_t kCompressedMetrics = 0x100u;
constexpr uint32_t kByteMsb = 1u << 2;
constexpr uint32_t kBitMsb = 1u << 3;

// The largest font file that is read; the fonts in use are a few kilobytes.
constexpr size_t kMaxFileSize = 32u << 20;
// Glyphs beyond these sizes are left out as damaged.
constexpr int kMaxGlyphRows = 64;
constexpr int kMaxGlyphColumns = 64;

// Returns false so that a caller can report and leave in one statement; error may be null.
bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Reads numbers from one table of the file, in the table's byte order; any
// read past the end clears ok and yields 0.
class Cursor {
 public:
  // The size is the end position counted from data, not the table's length, and pos must not lie
  // beyond it, or the subtraction in Need wraps.
  Cursor(const uint8_t* data, size_t size, size_t pos) : d_(data), size_(size), pos_(pos) {}

  bool ok() const { return ok_; }
  size_t pos() const { return pos_; }
  void SetMsb(bool msb) { msb_ = msb; }

  // Ignores SetMsb: the table of contents and each format word are read this way, as a table's
  // byte order is known only from its format word.
  uint32_t U32Lsb() {
    if (!Need(4)) return 0;
    const uint32_t v = uint32_t(d_[pos_]) | uint32_t(d_[pos_ + 1]) << 8 | uint32_t(d_[pos_ + 2]) << 16 |
                       uint32_t(d_[pos_ + 3]) << 24;
    pos_ += 4;
    return v;
  }
  uint32_t U32() {
    if (!msb_) return U32Lsb();
    if (!Need(4)) return 0;
    const uint32_t v = uint32_t(d_[pos_]) << 24 | uint32_t(d_[pos_ + 1]) << 16 | uint32_t(d_[pos_ + 2]) << 8 |
                       uint32_t(d_[pos_ + 3]);
    pos_ += 4;
    return v;
  }
  uint16_t U16() {
    if (!Need(2)) return 0;
    const uint16_t v = msb_ ? uint16_t(d_[pos_] << 8 | d_[pos_ + 1]) : uint16_t(d_[pos_ + 1] << 8 | d_[pos_]);
    pos_ += 2;
    return v;
  }
  int16_t S16() { return int16_t(U16()); }
  uint8_t U8() {
    if (!Need(1)) return 0;
    return d_[pos_++];
  }
  void Skip(size_t n) {
    if (Need(n)) pos_ += n;
  }

 private:
  bool Need(size_t n) {
    // Compares with what is left instead of adding n to pos_, which could overflow.
    if (!ok_ || n > size_ - pos_) {
      ok_ = false;
      return false;
    }
    return true;
  }

  const uint8_t* d_;
  size_t size_;
  size_t pos_;
  bool msb_ = false;
  bool ok_ = true;
};

struct Table {
  uint32_t format = 0;
  size_t offset = 0;
  size_t size = 0;
  bool present = false;
};

struct Metric {
  int left = 0, right = 0, width = 0, ascent = 0, descent = 0;
};

// Swaps nibbles, then pairs, then single bits: 0x01 becomes 0x10, 0x40 and at last 0x80.
uint8_t ReverseBits(uint8_t b) {
  b = uint8_t((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = uint8_t((b & 0xCC) >> 2 | (b & 0x33) << 2);
  b = uint8_t((b & 0xAA) >> 1 | (b & 0x55) << 1);
  return b;
}

bool ReadMetrics(const uint8_t* data, const Table& t, std::vector<Metric>& out) {
  Cursor c(data, t.offset + t.size, t.offset);
  const uint32_t format = c.U32Lsb();
  c.SetMsb(format & kByteMsb);
  if ((format & kFormatMask) == kCompressedMetrics) {
    const size_t n = c.U16();
    out.resize(n);
    for (Metric& m : out) {
      // Compressed metrics store each value plus 0x80, so a byte of 0x7E means -2.
      m.left = int(c.U8()) - 0x80;
      m.right = int(c.U8()) - 0x80;
      m.width = int(c.U8()) - 0x80;
      m.ascent = int(c.U8()) - 0x80;
      m.descent = int(c.U8()) - 0x80;
    }
  } else if ((format & kFormatMask) == kDefaultFormat) {
    const uint32_t n = c.U32();
    // A metric takes six 16-bit values, 12 bytes. Testing the count first keeps a damaged one from
    // asking for a huge vector; the 16-bit count above needs no such test.
    if (n > t.size / 12) return false;
    out.resize(n);
    for (Metric& m : out) {
      m.left = c.S16();
      m.right = c.S16();
      m.width = c.S16();
      m.ascent = c.S16();
      m.descent = c.S16();
      c.U16();  // attributes
    }
  } else {
    return false;
  }
  return c.ok();
}

bool ReadAscent(const uint8_t* data, const Table& t, PcfFont& out) {
  Cursor c(data, t.offset + t.size, t.offset);
  const uint32_t format = c.U32Lsb();
  c.SetMsb(format & kByteMsb);
  c.Skip(8);  // the flag bytes
  out.ascent = int32_t(c.U32());
  out.descent = int32_t(c.U32());
  return c.ok() && out.ascent >= 0 && out.descent >= 0 && out.ascent + out.descent <= kMaxGlyphRows;
}

}  // namespace

bool DecodePcf(const uint8_t* data, size_t size, PcfFont& out, std::string* error) {
  if (size < 8 || std::memcmp(data, "\1fcp", 4) != 0) return Fail(error, "not a PCF font");
  Cursor head(data, size, 4);
  const uint32_t count = head.U32Lsb();
  // The header takes 8 bytes and each entry 16, so after this test the loop's reads stay inside
  // the data and head.ok() need not be asked.
  if (count > 64 || count * 16ull > size - 8) return Fail(error, "damaged PCF table of contents");

  Table accel, bdfAccel, metrics, bitmaps, encodings;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t type = head.U32Lsb();
    Table t;
    t.format = head.U32Lsb();
    t.size = head.U32Lsb();
    t.offset = head.U32Lsb();
    t.present = true;
    // With the offset below size, the subtraction that follows cannot wrap and offset + size stays
    // within the data, as Cursor requires.
    if (t.offset >= size) return Fail(error, "PCF table beyond the end of the file");
    // Writers round the last table's size up; the data itself decides.
    t.size = std::min(t.size, size - t.offset);
    // If a type is listed twice, the later entry wins.
    if (type == kAccelerators) accel = t;
    if (type == kBdfAccelerators) bdfAccel = t;
    if (type == kMetrics) metrics = t;
    if (type == kBitmaps) bitmaps = t;
    if (type == kEncodings) encodings = t;
  }
  if (!metrics.present || !bitmaps.present || !encodings.present || !(accel.present || bdfAccel.present))
    return Fail(error, "PCF font lacks a table it needs");

  PcfFont font;
  if (!ReadAscent(data, bdfAccel.present ? bdfAccel : accel, font)) return Fail(error, "damaged PCF accelerators");

  std::vector<Metric> m;
  if (!ReadMetrics(data, metrics, m)) return Fail(error, "damaged PCF metrics");

  // Bitmaps: offsets per glyph into a block of rows padded to the glyph pad.
  Cursor b(data, bitmaps.offset + bitmaps.size, bitmaps.offset);
  const uint32_t bformat = b.U32Lsb();
  b.SetMsb(bformat & kByteMsb);
  const uint32_t nGlyphs = b.U32();
  // Tying the count to the metrics already read also bounds the offsets vector before it is
  // allocated.
  if (!b.ok() || nGlyphs != m.size()) return Fail(error, "damaged PCF bitmaps");
  std::vector<uint32_t> offsets(nGlyphs);
  for (uint32_t& o : offsets) o = b.U32();
  uint32_t sizes[4];
  for (uint32_t& s : sizes) s = b.U32();
  const uint32_t pad = 1u << (bformat & 3);
  const uint32_t unit = 1u << ((bformat >> 4) & 3);
  // The file gives four block sizes, one for each row padding of 1, 2, 4 or 8 bytes; low format
  // bits of 2 mean pad 4 and sizes[2].
  const uint32_t blockSize = sizes[bformat & 3];
  if (!b.ok() || blockSize > bitmaps.offset + bitmaps.size - b.pos()) return Fail(error, "damaged PCF bitmaps");
  std::vector<uint8_t> block(data + b.pos(), data + b.pos() + blockSize);
  // Bring every row to the leftmost-pixel-in-the-high-bit order, bytes in sequence.
  if (!(bformat & kBitMsb))
    for (uint8_t& v : block) v = ReverseBits(v);
  // When byte and bit order differ, each unit's bytes are reversed: with unit 4, a b c d becomes d
  // c b a. A shorter remainder at the end stays as it is.
  if (bool(bformat & kByteMsb) != bool(bformat & kBitMsb) && unit > 1)
    for (size_t k = 0; k + unit <= block.size(); k += unit)
      for (size_t a = k, z = k + unit - 1; a < z; ++a, --z) std::swap(block[a], block[z]);

  // Encodings: a two-byte table of glyph indices.
  Cursor e(data, encodings.offset + encodings.size, encodings.offset);
  const uint32_t eformat = e.U32Lsb();
  e.SetMsb(eformat & kByteMsb);
  const int firstCol = e.S16(), lastCol = e.S16(), firstRow = e.S16(), lastRow = e.S16();
  e.S16();  // default character
  // Limits of 0 to 255 let row and column each fit one byte of the code point built below.
  if (!e.ok() || firstCol < 0 || lastCol > 255 || firstCol > lastCol || firstRow < 0 || lastRow > 255 ||
      firstRow > lastRow)
    return Fail(error, "damaged PCF encodings");

  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      const uint16_t index = e.U16();
      if (!e.ok()) return Fail(error, "damaged PCF encodings");
      // 0xFFFF marks a code without a glyph. From here on a bad glyph is left out and the rest of
      // the font still loads.
      if (index == 0xFFFF || index >= nGlyphs) continue;
      const Metric& g = m[index];
      const int w = g.right - g.left, h = g.ascent + g.descent;
      if (w < 0 || h < 0 || w > kMaxGlyphColumns || h > kMaxGlyphRows) continue;
      // Whole bytes first, then rounded up to the pad: 9 columns need 2 bytes, which pad 4 makes
      // 4.
      const size_t rowBytes = (size_t(w + 7) / 8 + pad - 1) / pad * pad;
      const size_t start = offsets[index];
      // The start is tested first so that the subtraction cannot wrap.
      if (start > block.size() || rowBytes * size_t(h) > block.size() - start) continue;
      PcfGlyph glyph;
      glyph.left = g.left;
      // A glyph of 33 to 64 columns keeps its leftmost 32, while its advance stays whole.
      glyph.width = std::min(w, 32);
      glyph.ascent = g.ascent;
      glyph.descent = g.descent;
      glyph.advance = g.width;
      glyph.rows.resize(size_t(h));
      for (int y = 0; y < h; ++y) {
        uint32_t bits = 0;
        const uint8_t* r = block.data() + start + size_t(y) * rowBytes;
        for (size_t k = 0; k < 4 && k < rowBytes; ++k) bits |= uint32_t(r[k]) << (24 - 8 * k);
        // Clears padding bits right of the glyph: width 9 keeps the mask 0xFF800000. Width 32 is
        // excluded because shifting a 32-bit value by 32 is undefined.
        if (glyph.width < 32) bits &= ~(std::numeric_limits<uint32_t>::max() >> glyph.width);
        glyph.rows[size_t(y)] = bits;
      }
      // The row is the high byte: row 1, column 0x41 gives code point 0x0141.
      font.glyphs[char32_t(row) << 8 | char32_t(col)] = std::move(glyph);
    }
  }
  out = std::move(font);
  return true;
}

bool ReadPcfFile(const std::string& path, PcfFont& out, std::string* error) {
  // Only a plain file: a pipe of that name would keep the start waiting.
  std::string refused;
  const int fd = OpenForReading(path, &refused, int64_t(kMaxFileSize));
  if (fd < 0) return Fail(error, path + ": " + refused);
  // On success the descriptor belongs to f and gzclose closes it; only a failed gzdopen leaves it
  // to be closed here. Data without a gzip header passes through gzread unchanged.
  gzFile f = gzdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return Fail(error, path + ": " + std::strerror(ENOMEM));
  }
  std::vector<uint8_t> data;
  uint8_t chunk[16384];
  for (;;) {
    const int n = gzread(f, chunk, sizeof chunk);
    if (n < 0) {
      gzclose(f);
      return Fail(error, path + ": damaged compressed data");
    }
    if (n == 0) break;
    data.insert(data.end(), chunk, chunk + n);
    // The limit is tested again on the inflated data, since a small compressed file can grow far
    // beyond its size on disk.
    if (data.size() > kMaxFileSize) {
      gzclose(f);
      return Fail(error, path + ": too large for a bitmap font");
    }
  }
  // A stream cut short reads as a clean end; closing tells.
  if (gzclose(f) != Z_OK) return Fail(error, path + ": damaged compressed data");
  std::string why;
  if (!DecodePcf(data.data(), data.size(), out, &why)) return Fail(error, path + ": " + why);
  return true;
}

}  // namespace plat
