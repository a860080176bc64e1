/*
 * Checks the BMP writers and the reader against each other and against bytes worked out by hand.
 * Pictures are encoded with 24 or 8 bits and decoded again, and fixed byte lists pin the exact
 * file layout, which a round trip alone would not. Files built by Handmade cover what the writers
 * don't produce: other depths, bit fields and rows stored top first. The last test damages one
 * header field at a time, or cuts the file short, and expects a refusal that leaves the target
 * picture as it was.
 */
#include "platform/bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Stores the low byte first, as BMP headers need. The bytes must already exist, as nothing here
// enlarges the vector.
void Set16(Bytes& b, size_t at, uint16_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
void Set32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A picture with odd width (row padding) and colours outside any palette.
plat::Canvas Sample(int w, int h) {
  plat::Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.SetPixel(x, y, plat::RgbOf(uint8_t(37 * x + 3), uint8_t(91 * y + x), uint8_t(x ^ y)));
  return c;
}

TEST(Bmp, TwentyFourBitRoundTrip) {
  const plat::Canvas pic = Sample(7, 5);
  const Bytes file = plat::EncodeBmp24(pic);
  EXPECT_EQ(file.size(), 54u + 5 * 24);  // rows of 21 bytes padded to 24
  plat::Canvas back;
  std::string error;
  ASSERT_TRUE(plat::DecodeBmp(file.data(), file.size(), back, &error)) << error;
  EXPECT_EQ(back, pic);
}

TEST(Bmp, EightBitRoundTripKeepsColoursInOrderOfFirstAppearance) {
  plat::Canvas pic(3, 2);
  // Four distinct colours in six pixels. Reading starts at the top row, so 0x0000FF becomes entry
  // 0, although the file stores the bottom row first. Red is the lowest byte of a colour, which is
  // why the palette begins 0, 0, 0xFF.
  const plat::Rgb colours[] = {0x0000FF, 0x7B7878, 0x0000FF, 0x123456, 0x7B7878, 0x000000};
  for (int i = 0; i < 6; ++i) pic.SetPixel(i % 3, i / 3, colours[i]);
  const Bytes file = plat::EncodeBmp8(pic);
  ASSERT_GE(file.size(), 54u + 16);
  EXPECT_EQ(file[28], 8);                                 // bits per pixel
  EXPECT_EQ(file[46], 4);                                 // colours used
  EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 70),  // blue, green, red, 0 each
            (Bytes{0, 0, 0xFF, 0, 0x7B, 0x78, 0x78, 0, 0x12, 0x34, 0x56, 0, 0, 0, 0, 0}));
  plat::Canvas back;
  ASSERT_TRUE(plat::DecodeBmp(file.data(), file.size(), back));
  EXPECT_EQ(back, pic);
}

TEST(Bmp, EightBitTakesTheNearestEntryBeyond256Colours) {
  plat::Canvas pic(300, 1);
  for (int x = 0; x < 256; ++x) pic.SetPixel(x, 0, plat::RgbOf(uint8_t(x), 0, 0));
  // The first 256 pixels have used up the palette. These colours differ from an entry by 3 in
  // green alone, so the nearest entry is the one with the same red and green 0.
  for (int x = 256; x < 300; ++x) pic.SetPixel(x, 0, plat::RgbOf(uint8_t(x - 256), 3, 0));
  const Bytes file = plat::EncodeBmp8(pic);
  plat::Canvas back;
  ASSERT_TRUE(plat::DecodeBmp(file.data(), file.size(), back));
  for (int x = 0; x < 256; ++x) EXPECT_EQ(back.Pixel(x, 0), pic.Pixel(x, 0));
  for (int x = 256; x < 300; ++x) EXPECT_EQ(back.Pixel(x, 0), plat::RgbOf(uint8_t(x - 256), 0, 0)) << x;
}

TEST(Bmp, WritersProduceTheseExactBytes) {
  plat::Canvas pic(2, 1);
  pic.SetPixel(0, 0, plat::RgbOf(1, 2, 3));
  pic.SetPixel(1, 0, plat::RgbOf(4, 5, 6));
  // The size 62 is 54 bytes of headers plus one row, where two pixels take 6 bytes and are padded
  // to 8. In the 8-bit file below, a palette of two entries adds 8 and the padded row 4, giving
  // 66, with the pixels starting at 62.
  const Bytes header24 = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                          24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Bytes want24 = header24;
  want24.insert(want24.end(), {3, 2, 1, 6, 5, 4, 0, 0});
  EXPECT_EQ(plat::EncodeBmp24(pic), want24);

  const Bytes want8 = {'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                       8, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
                       3, 2, 1, 0, 6, 5, 4, 0,  // palette
                       0, 1, 0, 0};             // the row, padded
  EXPECT_EQ(plat::EncodeBmp8(pic), want8);
}

// A fixed palette is written whole whatever the picture holds; its colours
// keep their entries exactly and others take the nearest one.
TEST(Bmp, EightBitWithAFixedPaletteHoldsItsColoursExactly) {
  // 0x0000E8 is listed twice but gets one entry, so white, the fifth in the list, becomes entry 3.
  const std::vector<plat::Rgb> exact = {0x0000E8, 0x909030, 0xA4A0A0, 0x0000E8, 0xFFFFFF};
  const std::vector<plat::Rgb> palette = plat::FixedPalette8(exact);
  ASSERT_EQ(palette.size(), 256u);
  EXPECT_EQ(std::vector<plat::Rgb>(palette.begin(), palette.begin() + 4),
            (std::vector<plat::Rgb>{0x0000E8, 0x909030, 0xA4A0A0, 0xFFFFFF}));
  EXPECT_EQ(std::set<plat::Rgb>(palette.begin(), palette.end()).size(), 256u);  // no entry twice

  plat::Canvas pic(3, 2);
  // The last two colours are not in the list as they stand. 0x0101E7 is one step from 0x0000E8 in
  // every channel and takes entry 0; the other has its top byte set, which must not matter, and
  // takes entry 1.
  const plat::Rgb colours[] = {0xFFFFFF, 0x909030, 0xA4A0A0, 0x0000E8, 0x0101E7, 0xFF000000 | 0x909030};
  for (int i = 0; i < 6; ++i) pic.SetPixel(i % 3, i / 3, colours[i]);
  const Bytes file = plat::EncodeBmp8(pic, palette);
  ASSERT_EQ(file.size(), 54u + 256 * 4 + 2 * 4);
  EXPECT_EQ(file[46], 0);  // 256 entries
  EXPECT_EQ(file[47], 1);
  EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 58), (Bytes{0, 0, 0xE8, 0}));  // blue, green, red: red
  // Rows bottom-up: 0x0000E8 (0), its near neighbour (0), 0x909030 (1); then
  // white (3), 0x909030 (1), 0xA4A0A0 (2).
  EXPECT_EQ(Bytes(file.begin() + 54 + 1024, file.end()), (Bytes{0, 0, 1, 0, 3, 1, 2, 0}));
  // Another picture gets the same palette.
  const Bytes other = plat::EncodeBmp8(plat::Canvas(1, 1, 0x123456), palette);
  EXPECT_TRUE(std::equal(other.begin() + 54, other.begin() + 54 + 1024, file.begin() + 54));
}

// Builds a file of another writer's making: any depth, either row order.
Bytes Handmade(int w, int h, int bpp, const Bytes& palette, const std::vector<Bytes>& rowsTopFirst, bool topDown,
               uint32_t compression = 0, const Bytes& masks = {}) {
  // Masks stand between the header and the palette, so both push the pixels back. With two palette
  // entries and no masks the offset is 54 + 8 = 62.
  const uint32_t offset = uint32_t(54 + masks.size() + palette.size());
  Bytes b(54);
  b[0] = 'B';
  b[1] = 'M';
  Set32(b, 10, offset);
  Set32(b, 14, 40);
  Set32(b, 18, uint32_t(w));
  // A negative height marks rows stored top first; the cast keeps its two's complement bits.
  Set32(b, 22, uint32_t(topDown ? -h : h));
  Set16(b, 26, 1);
  Set16(b, 28, uint16_t(bpp));
  Set32(b, 30, compression);
  Set32(b, 46, uint32_t(palette.size() / 4));
  for (uint8_t v : masks) b.push_back(v);
  for (uint8_t v : palette) b.push_back(v);
  for (int i = 0; i < h; ++i) {
    // The caller lists the rows from the top in either case, so for a bottom-up file they are
    // fetched from the end. There must be at least h of them.
    Bytes row = rowsTopFirst[size_t(topDown ? i : h - 1 - i)];
    // Pads with zeros to a multiple of four, so callers may pass bare rows: 2 bytes become 4, and
    // 12 stay 12.
    row.resize((row.size() + 3) / 4 * 4);
    for (uint8_t v : row) b.push_back(v);
  }
  // Written last, when the full length is known.
  Set32(b, 2, uint32_t(b.size()));
  return b;
}

TEST(Bmp, ReadsOneFourAndThirtyTwoBitsEitherWayUp) {
  const plat::Rgb black = 0, white = plat::RgbOf(255, 255, 255), red = plat::RgbOf(255, 0, 0);
  const Bytes pal2 = {0, 0, 0, 0, 255, 255, 255, 0};
  const Bytes pal4 = {0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0};
  const Bytes rgbxMasks = {0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0};  // red, green, blue high to low
  struct Case {
    const char* name;
    Bytes file;
    plat::Rgb first[3];  // the first three pixels of the top row
  };
  for (bool topDown : {false, true}) {
    // For 1 bit, 0xA0 is 1010 0000, so the row begins white, black, white, and its ninth pixel
    // needs a second byte. For 4 bits, 0x12 holds the indices 1 and 2, white and red. In the bit
    // field case the masks put red in the fourth byte and leave the first unused.
    const Case cases[] = {
        {"1 bit", Handmade(9, 2, 1, pal2, {{0xA0, 0x80}, {0x00, 0x00}}, topDown), {white, black, white}},
        {"4 bits", Handmade(3, 2, 4, pal4, {{0x12, 0x00}, {0x00, 0x00}}, topDown), {white, red, black}},
        {"32 bits", Handmade(3, 2, 32, {}, {{255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0}, Bytes(12)}, topDown),
         {white, red, black}},
        {"32 bit fields",
         Handmade(3, 2, 32, {}, {{0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 0}, Bytes(12)}, topDown, 3, rgbxMasks),
         {white, red, black}},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << k.name << (topDown ? " top-down" : " bottom-up"));
      plat::Canvas c;
      std::string error;
      ASSERT_TRUE(plat::DecodeBmp(k.file.data(), k.file.size(), c, &error)) << error;
      ASSERT_EQ(c.Height(), 2);
      for (int x = 0; x < 3; ++x) EXPECT_EQ(c.Pixel(x, 0), k.first[x]) << x;
      // The second row is black in every case, so a picture read upside down fails here as well as
      // in the check above.
      for (int x = 0; x < c.Width(); ++x) EXPECT_EQ(c.Pixel(x, 1), black) << x;
    }
  }
  // An index past a short palette shows black.
  const Bytes shortPalette = Handmade(2, 1, 4, pal2, {{0x15}}, false);
  plat::Canvas c;
  ASSERT_TRUE(plat::DecodeBmp(shortPalette.data(), shortPalette.size(), c));
  // The byte 0x15 holds the indices 1 and 5, and the palette has two entries.
  EXPECT_EQ(c.Pixel(0, 0), white);
  EXPECT_EQ(c.Pixel(1, 0), black);
}

TEST(Bmp, DamagedHeadersAreRefusedAndThePictureLeftAlone) {
  const Bytes good = plat::EncodeBmp8(Sample(5, 3));
  struct Case {
    const char* name;
    size_t at;  // where to write
    int width;  // 2 or 4 bytes
    uint32_t value;
  };
  // The undamaged file has 15 colours, so its pixels start at 54 + 60 = 114 and, with three rows
  // of 8 bytes, it ends at 138. A header of 124 bytes would already reach 138, past the pixel
  // offset. The offset 0xFFFFFFF0 plus 24 bytes of rows is 8 in 32-bit arithmetic, which would
  // look as if it fitted.
  const Case cases[] = {
      {"bad magic", 0, 2, 'X' | 'M' << 8},
      {"unknown header size", 14, 4, 20},
      {"larger header leaving no room for the palette", 14, 4, 124},
      {"width 0", 18, 4, 0},
      {"width negative", 18, 4, uint32_t(-5)},
      {"width too large", 18, 4, 4097},
      {"height 0", 22, 4, 0},
      {"height too large", 22, 4, 4097},
      {"height too large top-down", 22, 4, uint32_t(-4097)},
      {"height most negative", 22, 4, 0x80000000u},
      {"height beyond the data", 22, 4, 4000},
      {"16 bits", 28, 2, 16},
      {"0 bits", 28, 2, 0},
      {"RLE8", 30, 4, 1},
      {"bit fields on 8 bits", 30, 4, 3},
      {"palette larger than the depth", 46, 4, 257},
      {"palette beyond the end", 46, 4, 250},
      {"pixel offset beyond the end", 10, 4, 100000},
      {"pixel offset inside the header", 10, 4, 20},
      {"pixel offset wraps", 10, 4, 0xFFFFFFF0u},
  };
  for (const Case& k : cases) {
    Bytes bad = good;
    if (k.width == 2)
      Set16(bad, k.at, uint16_t(k.value));
    else
      Set32(bad, k.at, k.value);
    // Filled with a recognisable colour and a size unlike the file's, so that even a partly
    // decoded picture would differ from the copy.
    plat::Canvas pic(2, 2, 77);
    const plat::Canvas before = pic;
    std::string error;
    EXPECT_FALSE(plat::DecodeBmp(bad.data(), bad.size(), pic, &error)) << k.name;
    EXPECT_FALSE(error.empty()) << k.name;
    EXPECT_EQ(pic, before) << k.name;
  }
  // Cut anywhere, the file is refused.
  for (size_t n = 0; n < good.size(); ++n) {
    // The cuts include one that loses only the last padding byte of the last row; that is refused
    // too.
    plat::Canvas pic;
    EXPECT_FALSE(plat::DecodeBmp(good.data(), n, pic)) << n;
  }
  plat::Canvas pic;
  EXPECT_FALSE(plat::DecodeBmp(nullptr, 0, pic));
}

}  // namespace
