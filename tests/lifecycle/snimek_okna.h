// What a shot of a program's window shows: its message line, its clock.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "panel/kresleni.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "tests/platform/app_fixture.h"

namespace snimky {

// Whether the shot's message line shows the text in one line as the
// message line draws it: colour 3 on colour 1 from (5, 567).
inline ::testing::AssertionResult UkazujeHlaseni(const apptest::Bmp24& snimek, std::string_view text) {
  const plat::Font& pismo = plat::FontByName("spec8");
  plat::Canvas vzor(pismo.TextWidth(text), pismo.height, 0);
  const plat::Rgb inkoust = plat::RgbOf(255, 255, 255);
  vzor.Text(0, 0, inkoust, pismo, text);
  if (snimek.bytes.size() < 54) return ::testing::AssertionFailure() << "no shot";
  if (snimek.Width() < 5 + vzor.Width() || snimek.Height() < 567 + vzor.Height())
    return ::testing::AssertionFailure() << "a shot of " << snimek.Width() << " x " << snimek.Height();
  for (int r = 0; r < vzor.Height(); ++r)
    for (int s = 0; s < vzor.Width(); ++s) {
      const plat::Rgb ma = VychoziPaleta()[vzor.Pixel(s, r) == inkoust ? 3 : 1];
      if (snimek.Pixel(5 + s, 567 + r) != ma)
        return ::testing::AssertionFailure() << "first difference at (" << 5 + s << ", " << 567 + r << ")";
    }
  return ::testing::AssertionSuccess();
}

// Whether two shots show the same clock box (the header's top left); not
// when either is missing.
inline bool StejneHodiny(const apptest::Bmp24& a, const apptest::Bmp24& b) {
  if (a.bytes.size() < 54 || b.bytes.size() < 54) return false;
  for (int r = 0; r < 14; ++r)
    for (int s = 0; s < 64; ++s)
      if (a.Pixel(s, r) != b.Pixel(s, r)) return false;
  return true;
}

}  // namespace snimky
