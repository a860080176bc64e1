// Writes a picture of every face's 256 glyphs, a 16 x 16 grid from code 0 at
// the top left, into the build folder (fontsheets/<face>.bmp), for review by
// eye. Each pixel of a glyph is drawn 3 x 3; the cell is dark blue, so the
// extent of the advance and the height shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/font.h"

namespace {

constexpr int kScale = 3;

plat::Canvas Sheet(const plat::Font& f) {
  const int cw = (f.advance + 2) * kScale, ch = (f.height + 2) * kScale;
  plat::Canvas sheet(16 * cw + 1, 16 * ch + 1, plat::RgbOf(0x60, 0x60, 0x60));
  plat::Canvas cell(f.advance, f.height);
  for (int code = 0; code < 256; ++code) {
    cell.Fill(plat::RgbOf(0x10, 0x10, 0x50));
    const char c = char(code);
    cell.Text(0, 0, plat::RgbOf(0xFF, 0xFF, 0xFF), f, std::string_view(&c, 1));
    const int x0 = (code % 16) * cw + kScale + 1, y0 = (code / 16) * ch + kScale + 1;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.advance; ++x)
        sheet.FillRect(x0 + x * kScale, y0 + y * kScale, x0 + (x + 1) * kScale, y0 + (y + 1) * kScale,
                       cell.Pixel(x, y));
  }
  return sheet;
}

TEST(FontSheets, OnePicturePerFace) {
  const std::filesystem::path dir = std::filesystem::path(SIM_BINARY_DIR) / "fontsheets";
  std::filesystem::create_directories(dir);
  for (const char* name : {"spec8", "spec5", "Fixedsys", "Form"}) {
    const std::vector<uint8_t> bmp = plat::EncodeBmp24(Sheet(plat::FontByName(name)));
    std::ofstream out(dir / (std::string(name) + ".bmp"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    EXPECT_TRUE(out.good()) << name;
  }
}

}  // namespace
