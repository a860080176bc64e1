/*
 * Builds small PCF fonts in memory and checks what plat::DecodePcf makes of them. BuildPcf turns
 * the glyph table kGlyphs into a file image for one Layout, writing each table with a Writer and
 * joining them behind a header and table of contents. The first test decodes the image for every
 * combination it loops over and compares the result with the same kGlyphs, so builder and
 * expectation share one source. The others feed cut, altered or foreign bytes to the decoder, and
 * a missing path and a pipe to plat::ReadPcfFile.
 */
#include "platform/pcf.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A tiny PCF font written in any of the format's byte orders, bit orders,
// paddings and metric forms, so that the reader is checked on the layouts
// the installed fonts happen not to use.
struct Layout {
  // byteMsb orders the bytes of multi-byte numbers; bitMsb puts the leftmost pixel of a row in the
  // highest bit of its byte.
  bool byteMsb, bitMsb;
  // Both are powers of two: padPower 2 pads each row to a multiple of 4 bytes, unitPower 1 makes
  // units of 2 bytes.
  int padPower, unitPower;
  bool compressedMetrics;
};

struct TestGlyph {
  char32_t code;
  // The width is right - left, and ascent + descent must equal the number of rows; BuildPcf does
  // not check it.
  int left, right, ascent, descent;
  std::vector<std::string> rows;  // '#' ink
};

// The position here is the glyph index that metrics, bitmap offsets and encodings share.
const std::vector<TestGlyph> kGlyphs = {
    {U'A', 0, 5, 7, 1, {".##..", "#..#.", "#..#.", "####.", "#..#.", "#..#.", "#..#.", "....."}},
    {U'\u010C', 0, 5, 7, 1, {"#..#.", ".##..", ".###.", "#....", "#....", "#....", ".###.", "....."}},
    {U'\u2026', 1, 12, 1, 0, {"#.#.#.#.#.#"}},  // offset and wider than a byte
};

class Writer {
 public:
  explicit Writer(bool msb) : msb_(msb) {}
  void U8(uint32_t v) { b.push_back(uint8_t(v)); }
  void U16(uint32_t v) { Put(v, 2); }
  void U32(uint32_t v) { Put(v, 4); }
  // Ignores msb_: the format words and the table of contents are least significant byte first in
  // every layout.
  void U32Lsb(uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  }
  std::vector<uint8_t> b;

 private:
  void Put(uint32_t v, int n) {
    // With n = 2, 0x0102 gives 01 02 when msb_ is set and 02 01 otherwise.
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * (msb_ ? n - 1 - i : i))));
  }
  bool msb_;
};

uint8_t Reverse(uint8_t v) {
  uint8_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (v & (1 << i)) r |= uint8_t(0x80 >> i);
  return r;
}

std::vector<uint8_t> BuildPcf(const Layout& l) {
  // Padding sits in bits 0 and 1, byte order in bit 2, bit order in bit 3, the unit from bit 4 up:
  // {true, true, 2, 0, false} gives 2 + 4 + 8 = 14.
  const uint32_t format = (l.byteMsb ? 4u : 0u) | (l.bitMsb ? 8u : 0u) | uint32_t(l.padPower) |
                          uint32_t(l.unitPower) << 4;
  // Accelerators: flags, then ascent and descent.
  Writer acc(l.byteMsb);
  acc.U32Lsb(format);
  for (int i = 0; i < 8; ++i) acc.U8(0);
  acc.U32(7);
  acc.U32(1);
  acc.U32(0);
  // Metrics.
  Writer met(l.byteMsb);
  // The table of contents below carries the plain format, so only this word tells that the metrics
  // are compressed.
  met.U32Lsb(format | (l.compressedMetrics ? 0x100u : 0u));
  if (l.compressedMetrics) {
    met.U16(uint32_t(kGlyphs.size()));
    // Compressed values are single bytes biased by 0x80, so an ascent of 7 is stored as 0x87, and
    // the count takes two bytes instead of four.
    for (const TestGlyph& g : kGlyphs)
      for (int v : {g.left, g.right, g.right - g.left + 1, g.ascent, g.descent}) met.U8(uint32_t(v + 0x80));
  } else {
    met.U32(uint32_t(kGlyphs.size()));
    for (const TestGlyph& g : kGlyphs) {
      for (int v : {g.left, g.right, g.right - g.left + 1, g.ascent, g.descent}) met.U16(uint32_t(v));
      met.U16(0);
    }
  }
  // Bitmaps, each row padded, then stored in the layout's orders.
  const size_t pad = size_t(1) << l.padPower, unit = size_t(1) << l.unitPower;
  std::vector<uint8_t> block;
  std::vector<uint32_t> offsets;
  for (const TestGlyph& g : kGlyphs) {
    offsets.push_back(uint32_t(block.size()));
    // Whole bytes first, then up to the padding: a width of 11 needs 2 bytes, which a padding of 4
    // makes 4.
    const size_t rowBytes = ((size_t(g.right - g.left) + 7) / 8 + pad - 1) / pad * pad;
    for (const std::string& row : g.rows) {
      std::vector<uint8_t> r(rowBytes);
      for (size_t x = 0; x < row.size(); ++x)
        if (row[x] == '#') r[x / 8] |= uint8_t(0x80 >> (x % 8));
      // The row was built with the highest bit leftmost. When the two orders differ, the bytes of
      // each unit are swapped: AA A0 becomes A0 AA for a unit of 2.
      if (l.byteMsb != l.bitMsb && unit > 1)
        for (size_t k = 0; k + unit <= r.size(); k += unit) std::reverse(r.begin() + long(k), r.begin() + long(k + unit));
      if (!l.bitMsb)
        for (uint8_t& v : r) v = Reverse(v);
      block.insert(block.end(), r.begin(), r.end());
    }
  }
  Writer bmp(l.byteMsb);
  bmp.U32Lsb(format);
  bmp.U32(uint32_t(kGlyphs.size()));
  for (uint32_t o : offsets) bmp.U32(o);
  // The format holds one total size for each of the four paddings; all get the real size here,
  // whichever the reader picks.
  for (int i = 0; i < 4; ++i) bmp.U32(uint32_t(block.size()));
  bmp.b.insert(bmp.b.end(), block.begin(), block.end());
  // Encodings: rows 0x00..0x20, columns 0x00..0xFF.
  Writer enc(l.byteMsb);
  enc.U32Lsb(format);
  for (uint32_t v : {0u, 255u, 0u, 0x20u, 0u}) enc.U16(v);
  for (uint32_t code = 0; code <= 0x20FF; ++code) {
    // 0xFFFF marks a code without a glyph, which is why Find(U'B') must give null.
    uint32_t index = 0xFFFF;
    for (size_t i = 0; i < kGlyphs.size(); ++i)
      if (kGlyphs[i].code == code) index = uint32_t(i);
    enc.U16(index);
  }
  // The file: header, table of contents, tables.
  const std::pair<uint32_t, const std::vector<uint8_t>*> tables[] = {
      {0x100, &acc.b}, {0x4, &met.b}, {0x8, &bmp.b}, {0x20, &enc.b}};
  Writer file(false);
  file.b = {1, 'f', 'c', 'p'};
  file.U32Lsb(4);
  // The first table starts after the 8-byte header and four 16-byte entries, at 72. Tables follow
  // without alignment, so later offsets can be odd.
  uint32_t offset = 8 + 4 * 16;
  for (const auto& [type, data] : tables) {
    file.U32Lsb(type);
    file.U32Lsb(format);
    file.U32Lsb(uint32_t(data->size()));
    file.U32Lsb(offset);
    offset += uint32_t(data->size());
  }
  for (const auto& t : tables) file.b.insert(file.b.end(), t.second->begin(), t.second->end());
  return file.b;
}

TEST(Pcf, ReadsEveryByteOrderBitOrderPaddingAndMetricForm) {
  for (int byteMsb = 0; byteMsb < 2; ++byteMsb)
    for (int bitMsb = 0; bitMsb < 2; ++bitMsb)
      for (int pad = 0; pad < 4; ++pad)
        for (int unit = 0; unit <= std::min(pad, 2); ++unit)
          for (int compressed = 0; compressed < 2; ++compressed) {
            const Layout l{bool(byteMsb), bool(bitMsb), pad, unit, bool(compressed)};
            SCOPED_TRACE(testing::Message() << byteMsb << bitMsb << pad << unit << compressed);
            const std::vector<uint8_t> data = BuildPcf(l);
            plat::PcfFont f;
            std::string error;
            ASSERT_TRUE(plat::DecodePcf(data.data(), data.size(), f, &error)) << error;
            EXPECT_EQ(f.ascent, 7);
            EXPECT_EQ(f.descent, 1);
            EXPECT_EQ(f.glyphs.size(), kGlyphs.size());
            for (const TestGlyph& g : kGlyphs) {
              const plat::PcfGlyph* p = f.Find(g.code);
              ASSERT_NE(p, nullptr);
              EXPECT_EQ(p->left, g.left);
              EXPECT_EQ(p->width, g.right - g.left);
              EXPECT_EQ(p->ascent, g.ascent);
              ASSERT_EQ(p->rows.size(), g.rows.size());
              for (size_t y = 0; y < g.rows.size(); ++y) {
                std::string got;
                // A decoded row keeps its leftmost pixel in bit 31.
                for (int x = 0; x < p->width; ++x) got += (p->rows[y] >> (31 - x)) & 1 ? '#' : '.';
                EXPECT_EQ(got, g.rows[y].substr(0, size_t(p->width)));
              }
            }
            EXPECT_EQ(f.Find(U'B'), nullptr);
          }
}

// A cut or damaged file is refused or read in part, never read out of bounds
// (the sanitizer build checks that).
TEST(Pcf, DamagedDataIsNeverTrusted) {
  const std::vector<uint8_t> good = BuildPcf({true, true, 2, 0, false});
  // Single steps reach past the header, contents and metrics into the bitmap data; the results are
  // ignored, as a partial read is allowed.
  for (size_t n = 0; n < good.size(); n += (n < 200 ? 1 : 7)) {
    plat::PcfFont f;
    plat::DecodePcf(good.data(), n, f);
  }
  uint32_t seed = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bad = good;
    for (int k = 0; k < 4; ++k) {
      // A fixed seed and wrapping unsigned arithmetic make the same damage in every run.
      seed = seed * 134775813u + 1;
      bad[(seed >> 8) % bad.size()] = uint8_t(seed >> 24);
    }
    plat::PcfFont f;
    plat::DecodePcf(bad.data(), bad.size(), f);
  }
  plat::PcfFont f;
  std::string error;
  EXPECT_FALSE(plat::DecodePcf(good.data(), 7, f, &error));
  EXPECT_FALSE(error.empty());
  // With the literal's closing null this is 9 bytes, enough for a header, so the signature is what
  // gets it refused.
  const uint8_t notPcf[] = "\1fcX\0\0\0\0";
  EXPECT_FALSE(plat::DecodePcf(notPcf, sizeof notPcf, f, &error));
  EXPECT_EQ(error, "not a PCF font");
}

TEST(Pcf, AMissingFileSaysWhich) {
  plat::PcfFont f;
  std::string error;
  EXPECT_FALSE(plat::ReadPcfFile("/nonexistent/6x10.pcf.gz", f, &error));
  EXPECT_NE(error.find("/nonexistent/6x10.pcf.gz"), std::string::npos);
}

// A pipe of a font's name is refused at once, never waited on (the alarm
// fails a read that would wait for a writer).
TEST(Pcf, APipeIsNoFontFile) {
  const std::string pipe = (std::filesystem::temp_directory_path() / ("pcf_" + std::to_string(::getpid()))).string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  plat::PcfFont f;
  std::string error;
  ::alarm(30);
  EXPECT_FALSE(plat::ReadPcfFile(pipe, f, &error));
  ::alarm(0);
  EXPECT_EQ(error, pipe + ": not a plain file");
  std::filesystem::remove(pipe);
}

}  // namespace
