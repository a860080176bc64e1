// Pixels of the panel counted by colour, for the check screen's texts.
#pragma once

#include "panel/kresleni.h"

// The number of the panel's pixels of a palette colour in a rectangle,
// edges included.
inline int PocetBodu(int x1, int y1, int x2, int y2, int barva) {
  int n = 0;
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y) n += BarvaBodu(x, y) == barva;
  return n;
}
