/*
 * Scans a label from the end the mode names and returns a 1-based position: "12*+" gives 3 for
 * 'L', 4 for 'P'.
 */
#include "core/znacky.h"

namespace {
bool JeZnacka(char c) { return c == '#' || c == '*' || c == '+'; }
}  // namespace

int NajdiZnacku(std::string_view text, char rezim) {
  const int n = int(text.size());
  if (rezim == 'L') {
    for (int i = 1; i <= n; ++i)
      if (JeZnacka(text[size_t(i - 1)])) return i;
  } else if (rezim == 'P') {
    for (int i = n; i >= 1; --i)
      if (JeZnacka(text[size_t(i - 1)])) return i;
  }
  return 0;
}
