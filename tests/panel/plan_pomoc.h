// Helpers for tests that draw parts of the plan and read them back: a clean
// panel with fresh state, and a rectangle of the canvas as short text rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../stav_vsech.h"
#include "core/stav.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/font.h"
#include "timetable/stav.h"
#include "ui/stav.h"

// Fresh state, the start palette and a black 800 x 600 panel.
inline void PripravCistyPanel() {
  VynulujStavVsech();
  PripravPaletu();
  plat::app::MainWindow().SetClientSize(800, 600);
  PaintBox1().Fill(0);
}

// One character per pixel: the palette index in base 23 ('.' for black 0,
// '1'..'9', then 'A' = 10 ... 'M' = 22) and '?' for a colour outside the
// palette. So grey 8 is '8', green 10 'A', red 12 'C', yellow 14 'E',
// white 15 'F'.
inline char ZnakBarvy(int index) {
  static const char kZnaky[] = ".123456789ABCDEFGHIJKLM";
  return (index >= 0 && index <= 22) ? kZnaky[index] : '?';
}

// The rectangle x..x+w-1 by y..y+h-1 of the panel as rows of ZnakBarvy.
inline std::vector<std::string> Obraz(int x, int y, int w, int h) {
  std::vector<std::string> radky;
  for (int r = 0; r < h; ++r) {
    std::string radek;
    for (int c = 0; c < w; ++c) radek += ZnakBarvy(BarvaBodu(x + c, y + r));
    radky.push_back(radek);
  }
  return radky;
}

// Pixels of the whole panel that are not black.
inline int PocetNecernych() {
  int n = 0;
  for (plat::Rgb p : PaintBox1().Pixels()) n += (p & 0xFFFFFF) != 0;
  return n;
}

// A black 800 x 600 panel, the start palette and fresh state.
class Plan : public ::testing::Test {
 protected:
  void SetUp() override { PripravCistyPanel(); }
  void TearDown() override { VynulujStavVsech(); }
};
