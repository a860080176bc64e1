// BMP files: 8-bit with palette and 24-bit, uncompressed (reading also takes
// 1, 4 and 32 bits). A header that does not fit the file is refused and the
// picture is left untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace plat {

bool DecodeBmp(const uint8_t* data, size_t size, Canvas& out, std::string* error = nullptr);
bool LoadBmp(std::string_view path, Canvas& out, std::string* error = nullptr);

std::vector<uint8_t> EncodeBmp24(const Canvas& picture);
// 8 bits per pixel: the palette holds the picture's colours in the order of
// first appearance; beyond 256 colours the nearest palette entry is taken.
std::vector<uint8_t> EncodeBmp8(const Canvas& picture);
// 8 bits per pixel with a fixed palette (its first 256 entries): a colour of
// the palette keeps its entry (the first of repeated ones), any other takes
// the nearest entry. The same palette is written whatever the picture holds.
std::vector<uint8_t> EncodeBmp8(const Canvas& picture, const std::vector<Rgb>& palette);
// A fixed palette of 256 entries: the given colours exactly, in their order
// (each once; the first 256), then the sixteen classic display colours, a
// cube of six levels a channel and greys, as far as there is room.
std::vector<Rgb> FixedPalette8(const std::vector<Rgb>& exact);

bool SaveBmp24(std::string_view path, const Canvas& picture);
bool SaveBmp8(std::string_view path, const Canvas& picture);
bool SaveBmp8(std::string_view path, const Canvas& picture, const std::vector<Rgb>& palette);

}  // namespace plat
