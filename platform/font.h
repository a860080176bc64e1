// Bitmap fonts indexed by the code page 1250 byte.
//
// Every face has 256 glyphs, one for every byte, and a fixed advance but for
// the proportional face of the forms. The faces
// are read at run time from bitmap fonts installed by Debian packages; the
// marks that the panel draws through its faces "spec8" and "spec5" come from
// a glyph table of our own. The names the system asks for map to faces in one
// table; an unknown name gives "spec8".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Font {
 public:
  static constexpr int kMaxRows = 16;

  std::string name;     // the name the system uses ("spec8", "spec5", "Fixedsys", "Form")
  std::string source;   // where the glyphs came from, for the record
  int advance = 6;      // pixels from one character to the next (the average
                        // of a proportional face)
  int height = 10;      // rows of the cell
  int baseline = 8;     // row below the last row of a capital letter
  // Glyph rows; bit (15 - x) of row y is the pixel at column x of the cell.
  std::array<std::array<uint16_t, kMaxRows>, 256> rows{};
  // A proportional face has a width per glyph (the forms' face); the panel's
  // faces are fixed, as its layout counts characters.
  bool proportional = false;
  std::array<uint8_t, 256> widths{};

  bool Ink(uint8_t code, int x, int y) const {
    if (x < 0 || y < 0 || x >= 16 || y >= height) return false;
    return (rows[code][y] >> (15 - x)) & 1;
  }
  int Advance(uint8_t code) const { return proportional ? widths[code] : advance; }
  int TextWidth(std::string_view text) const {
    if (!proportional) return advance * int(text.size());
    int w = 0;
    for (unsigned char c : text) w += widths[c];
    return w;
  }
};

// Loads every face not loaded yet. Faces whose font file could not be read
// keep only our own marks (their advance and height stay as they are, so the
// layout holds). Returns false when at least one face is incomplete; error
// says which. A face is read once; later calls return the first result.
bool LoadFonts(std::string* error = nullptr);
// Loads the faces that are the system's own ("Fixedsys", the forms' and the
// graph's faces), not those that the program's own font files bring ("spec8",
// "spec5"); the platform does it as it opens, so that they are readable
// before anything is drawn. Returns false when one of them is incomplete.
bool LoadSystemFonts(std::string* error = nullptr);
// True once every face was read whole.
bool FontsLoaded();

// A face that LoadFonts could not read whole: its name, the font file tried,
// why, and the Debian package that installs that file.
struct FontFailure {
  std::string face;
  std::string file;
  std::string reason;
  std::string package;
};
// The faces that could not be read whole, in the order of the faces; empty
// before any was read and when every face read was whole.
const std::vector<FontFailure>& FontFailures();
// The next LoadFonts reads the fonts from this folder (tests hide the
// system's fonts with it); "" gives back the folder of the system's fonts.
// The faces go back to our own glyphs until then.
void UseFontFolder(std::string_view folder);

// The face for a name the system uses; unknown names give "spec8".
const Font& FontByName(std::string_view name);
// The face for a name at a size: points when positive, a character height
// in pixels when negative (as a font description gives it). A size the name
// table does not list gives the name's face for any size.
const Font& FontByName(std::string_view name, int size);

}  // namespace plat
