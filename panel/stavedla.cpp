#include "panel/stavedla.h"

#include <algorithm>

#include "core/pristup.h"
#include "core/stav.h"
#include "core/zvuky.h"
#include "movement/stav.h"
#include "panel/kresleni.h"

void KresliSloupec(int sloupec, int32_t hodnota, int rezim) {
  if (sloupec < 1 || sloupec > 3) return;
  const int gx = TabulkaG[sloupec].X;
  const int gy = TabulkaG[sloupec].Y;
  const int32_t maximum = DelkyUG[sloupec];
  const bool gw = KodOblasti == "GW";
  const int vyska = gw ? 10 : 6;

  if (rezim == 1) {
    Obdelnik(gx, gy, gx + 40, gy + vyska, 0);
    return;
  }
  // The coloured length in pixels of 40. A value beyond the maximum fills
  // the bar, a negative one leaves it grey.
  int64_t delka;
  if (hodnota == 0)
    delka = 40;
  else if (maximum == 0)
    delka = 0;
  else
    delka = std::clamp<int64_t>(int64_t(hodnota) * 40 / maximum, 0, 40);

  int barva = 18;
  // In the one area whose station M works a queue of its own, a busy queue
  // turns the gauge yellow.
  if (gw && ZaznamNeboNula(Stanice, 'M' - 'A' + 1).PocetPrikazu > 1) barva = 14;
  Obdelnik(gx, gy, gx + 40, gy + vyska, barva);
  if (delka < 40) Obdelnik(gx + int(delka), gy, gx + 40, gy + vyska, 8);
}

namespace {
// The colour of a post's state. The "calling-on" bit 4 shows only in the
// "!" itself; of the rest, a shown area (8) wins over a granted or finished
// post (1, 2), and a post with neither is grey.
int BarvaStavu(uint16_t stav) {
  const uint16_t s = stav & 0x0B;
  if (s == 0) return 8;
  if (s & 0x08) return 15;
  return 18;
}
}  // namespace

void KresliStavedlo(long stavedlo) {
  TStavedlo* p = ZaznamKZapisu(Stavedla, stavedlo);
  if (!p) return;
  const int x = p->X;
  const int y = p->Y;
  const uint8_t predtim = BarvaBodu(x, y);
  const int barva = BarvaStavu(p->Priznaky);
  Text(x + 3, y - 14, (p->Priznaky & 0x04) ? 15 : 0, "!", "spec8");
  p->Rezerva1 = uint8_t(barva);  // the colour last drawn
  if (barva == predtim) return;
  Cara(x - 2, y, x + 2, y, barva);
  Cara(x, y - 6, x, y, barva);
  Cara(x - 2, y - 13, x - 2, y - 6, barva);
  Cara(x - 2, y - 6, x + 2, y - 6, barva);
  Cara(x + 2, y - 15, x + 2, y - 6, barva);
  Cara(x - 3, y - 14, x + 3, y - 17, barva);
  if (barva == 15) PrehrajZvuk(8);
}
