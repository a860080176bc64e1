// A reader of the X11 PCF bitmap font format, for the misc-fixed fonts that
// Debian installs (gzip-compressed or plain). Only what the faces need is
// kept: the font's ascent and descent, and each glyph's bitmap and metrics
// found by its code point. The file is never trusted: every table, offset and
// size is checked against the data before use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

struct PcfGlyph {
  int left = 0;     // first column of the bitmap relative to the origin
  int width = 0;    // columns of the bitmap (at most 32 are kept)
  int ascent = 0;   // rows above the baseline
  int descent = 0;  // rows below it
  int advance = 0;
  // One entry per row, top first; bit (31 - x) is column x of the bitmap.
  std::vector<uint32_t> rows;
};

struct PcfFont {
  int ascent = 0;
  int descent = 0;
  std::unordered_map<char32_t, PcfGlyph> glyphs;  // by code point

  const PcfGlyph* Find(char32_t code) const {
    auto it = glyphs.find(code);
    return it == glyphs.end() ? nullptr : &it->second;
  }
};

// Decodes an uncompressed PCF image.
bool DecodePcf(const uint8_t* data, size_t size, PcfFont& out, std::string* error = nullptr);
// Reads a PCF file, gzip-compressed or plain, by its host path.
bool ReadPcfFile(const std::string& path, PcfFont& out, std::string* error = nullptr);

}  // namespace plat
