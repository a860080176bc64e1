// Helpers of the panel tests: a clean 800 x 600 panel, pictures of canvas
// rows as text and comparison of an area with what the primitives draw.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "plan_pomoc.h"

namespace panel_test {

// Every state back to program start and a black 800 x 600 panel with the
// 800 layout (the message log from x 400).
inline void PripravPanel() {
  PripravCistyPanel();
  SirkaRozlozeni = SirkaKresleni = 800;
  ZacatekZprav = 400;
}

// The pixels x1..x2 of row y.
inline std::string Radek(int x1, int x2, int y) {
  std::string s;
  for (int x = x1; x <= x2; ++x) s += ZnakBarvy(BarvaBodu(x, y));
  return s;
}

// Whether the area x1..x2 by y1..y2 holds exactly what `kresba` draws on a
// panel filled with colour `pozadi`. The panel is left as it was.
inline ::testing::AssertionResult JakoKresba(int x1, int y1, int x2, int y2, const std::function<void()>& kresba,
                                             int pozadi = 0) {
  const plat::Canvas skutecne = PaintBox1();
  PaintBox1().Fill(Paleta[pozadi]);
  kresba();
  const plat::Canvas ocekavane = PaintBox1();
  PaintBox1() = skutecne;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (skutecne.Pixel(x, y) != ocekavane.Pixel(x, y))
        return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << "): row is \""
                                             << Radek(x1, x2, y) << "\"";
  return ::testing::AssertionSuccess();
}

// Whether nothing but colour 0 stands in the area.
inline bool JeCerne(int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (PaintBox1().Pixel(x, y) != 0) return false;
  return true;
}

}  // namespace panel_test
