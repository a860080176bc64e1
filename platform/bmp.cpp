// BMP files by their system path.
#include "platform/bmp.h"

#include "platform/files.h"

namespace plat {

bool LoadBmp(std::string_view path, Canvas& out, std::string* error) {
  // Far above any picture of the system (a 24-bit screen of 1920 x 1200 is
  // under 7 MB).
  constexpr int64_t kLargestBitmap = int64_t(64) << 20;
  std::vector<uint8_t> data;
  std::string why;
  if (!ReadWholeFile(path, data, kLargestBitmap, &why)) {
    if (error) *error = std::string(path) + ": cannot be read (" + why + ")";
    return false;
  }
  return DecodeBmp(data.data(), data.size(), out, error);
}

bool SaveBmp24(std::string_view path, const Canvas& p) {
  const std::vector<uint8_t> b = EncodeBmp24(p);
  return WriteWholeFile(path, b.data(), b.size());
}

bool SaveBmp8(std::string_view path, const Canvas& p) {
  const std::vector<uint8_t> b = EncodeBmp8(p);
  return WriteWholeFile(path, b.data(), b.size());
}

bool SaveBmp8(std::string_view path, const Canvas& p, const std::vector<Rgb>& palette) {
  const std::vector<uint8_t> b = EncodeBmp8(p, palette);
  return WriteWholeFile(path, b.data(), b.size());
}

}  // namespace plat
