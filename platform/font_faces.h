// How the faces are put together; used by font.cpp and by the tests.
//
// A face starts from our own glyphs (the marks of the two panel faces, a
// hollow box for the bytes the code page leaves undefined, blanks for the
// control codes) and takes every other code's glyph from a system bitmap
// font, found by the code point the byte stands for. Glyphs that break a
// rule the panel relies on are replaced from our own table afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/pcf.h"

namespace plat::fonts {

struct FaceSpec {
  const char* name;
  const char* file;  // in kFontFolder
  int advance;
  int height;
  int baseline;      // the system font's baseline is put on this row
  bool panelMarks;   // 0x7F..0x85 and 0xF9..0xFD are our marks, not letters
  bool proportional; // each glyph as wide as its ink and one pixel of space
  // The face comes with one of the program's own font files, installed by the
  // program (LoadFonts); the others are the system's own, there from the
  // moment the platform opens (LoadSystemFonts).
  bool programFile;
};

// The misc-fixed fonts of xfonts-base.
inline constexpr const char* kFontFolder = "/usr/share/fonts/X11/misc/";
inline constexpr const char* kFontPackage = "xfonts-base";

// spec8, spec5, Fixedsys, Form, Courier, Arial11, Arial7, in this order.
const std::vector<FaceSpec>& Faces();

// True for the codes that our own table draws in this face.
bool IsOwnGlyph(const FaceSpec& design, uint8_t code);

// Resets the face to our own glyphs only: metrics from the face description, the marks,
// the hollow boxes; every other glyph blank.
void StartFace(const FaceSpec& design, Font& face);

// Takes the glyph of every code not drawn by our own table from the font.
// Returns the codes the font has no glyph for (they stay as they were).
std::vector<uint8_t> TakeGlyphs(const FaceSpec& design, const PcfFont& font, Font& face);

// Checks the rules the panel logic relies on and replaces each glyph that
// breaks one from our own table. Returns the codes replaced.
std::vector<uint8_t> ApplyGlyphRules(const FaceSpec& design, Font& face);

// StartFace, then the system font from the folder, then the rules. On a
// font that cannot be read the face keeps our own glyphs and the reason is
// given.
bool BuildFace(const FaceSpec& design, const std::string& folder, Font& face, std::string* error);

// For a proportional face: moves every glyph to the left edge of its cell
// and gives it the width of its ink and one pixel of space (a blank glyph
// the width of a space).
void MakeProportional(Font& face);

}  // namespace plat::fonts
