// Comparison of a picture with a reference picture in the repository,
// pixel for pixel (24 bits).
//
// SIM_REFRESH_REFERENCE=1 writes the reference anew instead of comparing.
// On a difference the picture got and a difference picture (unchanged
// pixels dimmed, changed ones magenta) are written into the build folder
// (reference/) and named in the failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/bmp.h"

namespace reftest {

inline bool ObnovitReference() {
  const char* v = std::getenv("SIM_REFRESH_REFERENCE");
  return v && std::string(v) == "1";
}

// The picture's pixel (x, y), 24 bits.
inline plat::Rgb Bod24(const plat::Canvas& c, int x, int y) { return c.Pixel(x, y) & 0xFFFFFF; }

// Unchanged pixels at a quarter of their brightness, changed ones magenta.
inline plat::Canvas Rozdil(const plat::Canvas& a, const plat::Canvas& b) {
  plat::Canvas d(a.Width(), a.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const plat::Rgb p = Bod24(a, x, y);
      if (p == Bod24(b, x, y))
        d.SetPixel(x, y, plat::RgbOf(plat::RedOf(p) / 4, plat::GreenOf(p) / 4, plat::BlueOf(p) / 4));
      else
        d.SetPixel(x, y, plat::RgbOf(0xFF, 0x00, 0xFF));
    }
  return d;
}

// Whether the picture equals the reference. With the refresh flag the
// picture is written as the reference (8 bits, its own palette) and
// `zapsano` set; the caller then skips the test.
inline ::testing::AssertionResult ShodaSReferenci(const plat::Canvas& obraz, const std::filesystem::path& reference,
                                                  bool& zapsano) {
  namespace fs = std::filesystem;
  zapsano = false;
  if (ObnovitReference()) {
    fs::create_directories(reference.parent_path());
    plat::Canvas kontrola;
    if (!plat::SaveBmp8(reference.string(), obraz) || !plat::LoadBmp(reference.string(), kontrola) ||
        !(kontrola == obraz))
      return ::testing::AssertionFailure() << "the reference " << reference << " does not read back as written";
    zapsano = true;
    return ::testing::AssertionSuccess();
  }
  plat::Canvas ocekavany;
  std::string chyba;
  if (!plat::LoadBmp(reference.string(), ocekavany, &chyba))
    return ::testing::AssertionFailure() << reference << ": " << chyba << " (SIM_REFRESH_REFERENCE=1 writes it)";
  if (ocekavany.Width() != obraz.Width() || ocekavany.Height() != obraz.Height())
    return ::testing::AssertionFailure() << reference << " is " << ocekavany.Width() << " x " << ocekavany.Height()
                                         << ", the picture " << obraz.Width() << " x " << obraz.Height();
  long rozdilnych = 0;
  int prvniX = -1, prvniY = -1;
  for (int y = 0; y < obraz.Height(); ++y)
    for (int x = 0; x < obraz.Width(); ++x)
      if (Bod24(obraz, x, y) != Bod24(ocekavany, x, y)) {
        if (rozdilnych++ == 0) prvniX = x, prvniY = y;
      }
  if (rozdilnych == 0) return ::testing::AssertionSuccess();

  const fs::path vystup = fs::path(SIM_BINARY_DIR) / "reference";
  fs::create_directories(vystup);
  const std::string jmeno = reference.stem().string();
  const fs::path skutecny = vystup / (jmeno + "_skutecny.bmp");
  const fs::path rozdil = vystup / (jmeno + "_rozdil.bmp");
  plat::SaveBmp24(skutecny.string(), obraz);
  plat::SaveBmp24(rozdil.string(), Rozdil(obraz, ocekavany));
  return ::testing::AssertionFailure() << rozdilnych << " pixels differ from " << reference << ", the first at ("
                                       << prvniX << ", " << prvniY << ").\nThe picture drawn: " << skutecny
                                       << "\nThe differences: " << rozdil
                                       << "\nSIM_REFRESH_REFERENCE=1 takes the picture drawn as the new reference.";
}

}  // namespace reftest
