#include "platform/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/canvas.h"
#include "platform/cp1250.h"
#include "platform/font_faces.h"

namespace {

using plat::Font;
using plat::fonts::FaceSpec;

const FaceSpec& SpecOf(std::string_view name) {
  for (const FaceSpec& s : plat::fonts::Faces())
    if (name == s.name) return s;
  throw std::out_of_range("no face");
}

bool Blank(const Font& f, uint8_t code) {
  for (int y = 0; y < Font::kMaxRows; ++y)
    if (f.rows[code][size_t(y)]) return false;
  return true;
}

bool InkOnRow(const Font& f, uint8_t code, int row) {
  for (int x = 0; x < 16; ++x)
    if (f.Ink(code, x, row)) return true;
  return false;
}

// The rows a glyph has ink on.
std::set<int> InkRows(const Font& f, uint8_t code) {
  std::set<int> rows;
  for (int y = 0; y < f.height; ++y)
    if (InkOnRow(f, code, y)) rows.insert(y);
  return rows;
}

const std::string kCzechLetters = "AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽaábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";

TEST(Fonts, LoadFromTheInstalledBitmapFonts) {
  std::string error;
  EXPECT_TRUE(plat::LoadFonts(&error)) << error;
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_TRUE(plat::FontsLoaded());
  EXPECT_TRUE(plat::LoadFonts());  // later calls keep the first result
  EXPECT_EQ(plat::FontByName("spec8").source, "/usr/share/fonts/X11/misc/6x10.pcf.gz");
  EXPECT_EQ(plat::FontByName("spec5").source, "/usr/share/fonts/X11/misc/5x8.pcf.gz");
  EXPECT_EQ(plat::FontByName("Fixedsys").source, "/usr/share/fonts/X11/misc/8x13.pcf.gz");
  EXPECT_EQ(plat::FontByName("Form").source, "/usr/share/fonts/X11/misc/6x13.pcf.gz");
}

TEST(Fonts, NamesMapToFacesWithTheirAdvance) {
  struct Case {
    const char* asked;
    const char* face;
    int advance;
    int height;
  };
  const Case cases[] = {
      {"spec8", "spec8", 6, 10},          {"spec5", "spec5", 5, 10},
      {"Fixedsys", "Fixedsys", 8, 13},    {"FIXEDSYS", "Fixedsys", 8, 13},
      {"Courier", "Courier", 6, 13},      {"Courier New", "Courier", 6, 13},
      {"Times", "spec8", 6, 10},          {"", "spec8", 6, 10},
      {"vga850", "spec8", 6, 10},
  };
  for (const Case& k : cases) {
    const Font& f = plat::FontByName(k.asked);
    EXPECT_EQ(f.name, k.face) << k.asked;
    EXPECT_EQ(f.advance, k.advance) << k.asked;
    EXPECT_EQ(f.height, k.height) << k.asked;
    EXPECT_FALSE(f.proportional) << k.asked;
    EXPECT_EQ(f.TextWidth("NAČÍTÁNÍ GVD"), 12 * k.advance) << k.asked;
    plat::Canvas c(200, 20);
    EXPECT_EQ(c.Text(3, 2, 1, f, "NAČÍTÁNÍ GVD"), 12 * k.advance) << k.asked;
  }
}

// A name at a size the table lists takes that size's face; any other size
// the name's face for any size.
TEST(Fonts, SizedNamesPickTheirFaces) {
  struct Case {
    const char* asked;
    int size;
    const char* face;
  };
  const Case cases[] = {
      {"Arial", -11, "Arial11"}, {"ARIAL", -11, "Arial11"}, {"Arial", 7, "Arial7"},
      {"Arial", 9, "Form"},      {"Arial", 0, "Form"},      {"Courier", 10, "Courier"},
      {"spec8", 8, "spec8"},     {"Fixedsys", 8, "Fixedsys"}, {"Times", 7, "spec8"},
  };
  for (const Case& k : cases) EXPECT_EQ(plat::FontByName(k.asked, k.size).name, k.face) << k.asked << " " << k.size;
  // The graph's faces are letters throughout, where the panel's faces of the
  // same files carry marks, and fixed: a label is 6 pixels a character.
  const Font& arial = plat::FontByName("Arial", -11);
  EXPECT_EQ(arial.source, plat::FontByName("spec8").source);
  EXPECT_NE(arial.rows[0xF9], plat::FontByName("spec8").rows[0xF9]);
  EXPECT_EQ(arial.TextWidth("40123"), 30);
  EXPECT_EQ(plat::FontByName("Arial", 7).source, plat::FontByName("spec5").source);
}

TEST(Fonts, TheFormsFaceIsProportional) {
  for (const char* name : {"Form", "MS Sans Serif", "Microsoft Sans Serif", "Arial"}) {
    const Font& f = plat::FontByName(name);
    EXPECT_EQ(f.name, "Form") << name;
    EXPECT_TRUE(f.proportional) << name;
  }
  const Font& f = plat::FontByName("Form");
  // Narrow letters take less room than wide ones, and a text measures the
  // sum of its glyphs, as drawn.
  EXPECT_LT(f.Advance('i'), f.Advance('m'));
  EXPECT_EQ(f.Advance(' '), 3);
  EXPECT_EQ(f.TextWidth("mi i"), 2 * f.Advance('i') + f.Advance('m') + 3);
  plat::Canvas c(200, 20);
  EXPECT_EQ(c.Text(3, 2, 1, f, "Výluky staničních kolejí"), f.TextWidth("Výluky staničních kolejí"));
  // Each glyph starts at the left edge of its cell: the first column of 'l'
  // drawn alone holds ink.
  plat::Canvas l(10, 20);
  l.Text(0, 0, 7, f, "l");
  bool inkInFirstColumn = false;
  for (int y = 0; y < f.height; ++y) inkInFirstColumn |= l.Pixel(0, y) == 7;
  EXPECT_TRUE(inkInFirstColumn);
}

// The rules the panel logic relies on.
TEST(Fonts, Spec8KeepsTheShapesThePanelReadsBack) {
  const Font& f = plat::FontByName("spec8");
  EXPECT_TRUE(f.Ink('?', 0, 2));    // the consent box tells a lit '?' by this pixel
  EXPECT_TRUE(InkOnRow(f, 'g', 9));  // a 'g' reaches below the window box
  for (uint8_t d = '0'; d <= '9'; ++d) {
    const std::set<int> rows = InkRows(f, d);
    ASSERT_FALSE(rows.empty()) << d;
    EXPECT_GE(*rows.begin(), 1) << d;
    EXPECT_LE(*rows.rbegin(), 7) << d;
  }
  for (uint8_t a = 'A'; a <= 'Z'; ++a) {
    const std::set<int> rows = InkRows(f, a);
    EXPECT_EQ(*rows.begin(), 1) << a;
    EXPECT_EQ(*rows.rbegin(), a == 'Q' ? 8 : 7) << a;  // the tail of Q is a descender
  }
  EXPECT_EQ(f.baseline, 8);
  // Digits of prefixed numbers in spec5 stay inside the window box too.
  const Font& s5 = plat::FontByName("spec5");
  for (uint8_t d = '0'; d <= '9'; ++d) EXPECT_LE(*InkRows(s5, d).rbegin(), 8) << d;
}

TEST(Fonts, KnownGlyphsReadBackFromTheCanvas) {
  const Font& f = plat::FontByName("spec8");
  plat::Canvas c(30, 12);
  c.Text(6, 1, 0xABCDEF, f, "EI");
  // 'E': top bar on cell row 1, left stem down to row 7, bottom bar on row 7.
  for (int x = 0; x < 5; ++x) EXPECT_EQ(c.Pixel(6 + x, 2), 0xABCDEFu) << x;
  for (int y = 1; y <= 7; ++y) EXPECT_EQ(c.Pixel(6, 1 + y), 0xABCDEFu) << y;
  EXPECT_EQ(c.Pixel(6, 1), 0u);
  EXPECT_EQ(c.Pixel(6, 9), 0u);
  EXPECT_EQ(c.Pixel(11, 2), 0u);  // the sixth column is the gap
  // 'I': a vertical stem in the middle of its cell.
  for (int y = 2; y <= 6; ++y) EXPECT_EQ(c.Pixel(12 + 2, 1 + y), 0xABCDEFu) << y;
}

// Every code of every face: control codes blank, undefined codes the hollow
// box, the panel marks ours, every other printable code with ink; glyphs keep
// within their advance and height.
TEST(Fonts, EveryCodeHasItsGlyphInEveryFace) {
  for (const FaceSpec& design : plat::fonts::Faces()) {
    SCOPED_TRACE(design.name);
    const Font& f = plat::FontByName(design.name);
    Font own;
    plat::fonts::StartFace(design, own);
    for (int c = 0; c < 256; ++c) {
      const uint8_t code = uint8_t(c);
      SCOPED_TRACE(c);
      for (int y = 0; y < Font::kMaxRows; ++y) {
        const uint16_t outside = uint16_t(0xFFFF >> design.advance);
        EXPECT_EQ(f.rows[code][size_t(y)] & outside, 0) << "ink beyond the advance";
        if (y >= design.height) {
          EXPECT_EQ(f.rows[code][size_t(y)], 0) << "ink below the cell";
        }
      }
      const bool mark = design.panelMarks && ((c >= 0x7F && c <= 0x85) || (c >= 0xF9 && c <= 0xFD));
      if (mark) {
        EXPECT_FALSE(Blank(f, code));
        EXPECT_EQ(f.rows[code], own.rows[code]);
      } else if (c < 0x20 || c == 0x7F || c == 0x20 || c == 0xA0) {
        EXPECT_TRUE(Blank(f, code));
      } else if (!plat::Cp1250Defined(code)) {
        EXPECT_FALSE(Blank(f, code));
        EXPECT_EQ(f.rows[code], f.rows[0x88]);
      } else {
        EXPECT_FALSE(Blank(f, code));
        EXPECT_NE(f.rows[code], f.rows[0x88]);
      }
    }
  }
}

// Each letter of the Czech alphabet has a glyph of its own: no accent is lost
// and no letter falls back to another's shape.
TEST(Fonts, CzechLettersAreDistinctInEveryFace) {
  for (const FaceSpec& design : plat::fonts::Faces()) {
    const Font& f = plat::FontByName(design.name);
    std::set<std::array<uint16_t, Font::kMaxRows>> seen;
    for (unsigned char c : kCzechLetters) {
      EXPECT_FALSE(Blank(f, c)) << design.name << " " << int(c);
      EXPECT_TRUE(seen.insert(f.rows[c]).second) << design.name << " " << plat::Cp1250ToUtf8(std::string(1, char(c)));
    }
  }
}

TEST(Fonts, UpperHalfIsLettersInTheFormFacesAndMarksInThePanelFaces) {
  // 0xF9 is 'ů' in Fixedsys and the form face, the banking flag in spec8.
  const Font& fixedsys = plat::FontByName("Fixedsys");
  const Font& spec8 = plat::FontByName("spec8");
  EXPECT_TRUE(InkOnRow(fixedsys, 0xF9, 2) || InkOnRow(fixedsys, 0xF9, 3));  // its ring above
  EXPECT_EQ(InkRows(spec8, 0xF9), (std::set<int>{2, 3, 4, 5, 6}));
  // The gradient arrows join across their two cells.
  EXPECT_TRUE(spec8.Ink(0x7F, 5, 5) && spec8.Ink(0x80, 0, 4));
  EXPECT_TRUE(spec8.Ink(0x81, 5, 3) && spec8.Ink(0x82, 0, 4));
  EXPECT_TRUE(spec8.Ink(0x85, 0, 4) && spec8.Ink(0x85, 5, 4));
}

TEST(Fonts, AMissingFontLeavesOurOwnGlyphsAndSaysWhy) {
  for (const FaceSpec& design : plat::fonts::Faces()) {
    Font f;
    std::string error;
    EXPECT_FALSE(plat::fonts::BuildFace(design, "/nonexistent-font-folder/", f, &error));
    EXPECT_NE(error.find(design.file), std::string::npos) << error;
    EXPECT_EQ(f.advance, design.advance);
    EXPECT_EQ(f.height, design.height);
    EXPECT_TRUE(Blank(f, 'A'));
    EXPECT_FALSE(Blank(f, 0x90));  // the hollow box
    if (design.panelMarks) {
      EXPECT_FALSE(Blank(f, 0x84));
    }
  }
  Font f;
  plat::fonts::BuildFace(SpecOf("spec8"), "/nonexistent-font-folder/", f, nullptr);
  EXPECT_TRUE(f.Ink('?', 0, 2));  // the glyphs the panel logic reads are ours
  EXPECT_TRUE(InkOnRow(f, 'g', 9));
}

TEST(Fonts, ADamagedFontFileIsRefusedWithoutHarm) {
  const std::filesystem::path dir = std::filesystem::path(SIM_BINARY_DIR) / "fonttest";
  std::filesystem::create_directories(dir);
  std::vector<char> real;
  {
    std::ifstream in("/usr/share/fonts/X11/misc/6x10.pcf.gz", std::ios::binary);
    real.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(real.size(), 1000u);
  const std::pair<const char*, std::string> damaged[] = {
      {"garbage", std::string("this is not a font at all")},
      {"empty", std::string()},
      {"cut", std::string(real.data(), real.size() / 2)},  // a compressed stream cut short
  };
  FaceSpec design = SpecOf("spec8");
  for (const auto& [name, bytes] : damaged) {
    const std::string file = std::string(name) + ".pcf.gz";
    std::ofstream(dir / file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    design.file = file.c_str();
    Font f;
    std::string error;
    EXPECT_FALSE(plat::fonts::BuildFace(design, dir.string() + "/", f, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_EQ(f.advance, 6) << name;
  }
}

TEST(Fonts, AGlyphBreakingAPanelRuleIsReplaced) {
  const FaceSpec& design = SpecOf("spec8");
  Font f = plat::FontByName("spec8");
  f.rows['?'][2] = 0;              // no ink at (0, 2)
  f.rows['g'][9] = 0;              // a 'g' that stops short
  f.rows['7'][9] = 0x8000;         // a digit reaching row 9
  f.rows['3'] = {};                // a blank digit
  const std::vector<uint8_t> replaced = plat::fonts::ApplyGlyphRules(design, f);
  EXPECT_EQ(std::set<uint8_t>(replaced.begin(), replaced.end()), (std::set<uint8_t>{'?', 'g', '3', '7'}));
  EXPECT_TRUE(f.Ink('?', 0, 2));
  EXPECT_TRUE(InkOnRow(f, 'g', 9));
  EXPECT_FALSE(InkOnRow(f, '7', 9));
  EXPECT_FALSE(Blank(f, '3'));
  // The loaded face needed none.
  Font loaded = plat::FontByName("spec8");
  EXPECT_TRUE(plat::fonts::ApplyGlyphRules(design, loaded).empty());
}

}  // namespace
