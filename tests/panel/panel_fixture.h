// Shared ground for the tests of the panel's renderers: every folder's state
// reset, an 800 x 600 black panel, and comparison of a rectangle of the panel
// with a text picture (one character a pixel, read back as palette indices).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "panel/kresleni.h"
#include "plan_pomoc.h"

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override { PripravCistyPanel(); }
  void TearDown() override { VynulujStavVsech(); }
  // Fills the panel with a colour so that black pixels drawn show.
  static void Pozadi(int barva) { PaintBox1().Fill(Paleta[barva]); }
  // Pixels of the whole panel that do not read back as the colour.
  static int PocetJinych(int barva) {
    int n = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) n += BarvaBodu(x, y) != barva;
    return n;
  }
};

// The default legend: '.' black, '#' grey 8.
inline const std::map<char, int>& ZakladniLegenda() {
  static const std::map<char, int> l = {{'.', 0}, {'#', 8}};
  return l;
}

// Compares the rectangle whose top left is (x, y) with the rows; each
// character stands for the palette index the legend gives it, '?' for any.
// On a difference the message shows the panel as it is.
inline ::testing::AssertionResult Obrazek(int x, int y, const std::vector<std::string>& radky,
                                          const std::map<char, int>& legenda = ZakladniLegenda()) {
  bool shoda = true;
  std::string skutecnost;
  for (size_t r = 0; r < radky.size(); ++r) {
    for (size_t c = 0; c < radky[r].size(); ++c) {
      const int barva = BarvaBodu(x + int(c), y + int(r));
      char znak = '*';
      for (const auto& [z, b] : legenda)
        if (b == barva) znak = z;
      skutecnost += znak;
      if (radky[r][c] != '?' && legenda.at(radky[r][c]) != barva) shoda = false;
    }
    skutecnost += '\n';
  }
  if (shoda) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the panel at (" << x << ", " << y << ") shows\n" << skutecnost;
}
