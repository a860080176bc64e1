#include "panel/zpravy.h"

#include <algorithm>

#include "core/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"

namespace {
constexpr int kPozadiZprav = 4;
constexpr int kBarvaZpravy = 15;
}  // namespace

void ZapisZpravu(std::string_view text) {
  // A full redraw paints the log black; the corner pixel tells.
  if (PocetZprav == 0 || BarvaBodu(int(SirkaRozlozeni) - 1, 566) != kPozadiZprav) SmazZpravy(1);
  if (PocetZprav >= 3)
    PosunZpravy();
  else
    ++PocetZprav;
  Text(int(ZacatekZprav) + 10, 558 + 10 * int(PocetZprav), kBarvaZpravy, text, "spec8");
}

void SmazZpravy(uint8_t vyplnit) {
  Obdelnik(int(ZacatekZprav), 566, int(SirkaRozlozeni) - 1, 599, kPozadiZprav * vyplnit);
  if (vyplnit == 0) PocetZprav = 0;
}

void PosunZpravy() {
  plat::Canvas& platno = PaintBox1();
  const int x = int(ZacatekZprav);
  const int sirka = int(SirkaRozlozeni) - x;
  // Each 10-pixel band moves up by one line, the upper band first.
  for (int i = 1; i <= 3; ++i) {
    const int zdroj = 568 + 10 * i;
    platno.CopyRect(x, zdroj - 10, platno, x, zdroj, sirka, 10);
    // The last band reaches below the surface; what has no source there
    // takes the log background, so that nothing of the old last line stays.
    if (zdroj + 10 > platno.Height())
      Obdelnik(x, std::max(platno.Height(), zdroj) - 10, int(SirkaRozlozeni) - 1, zdroj - 1, kPozadiZprav);
  }
  Obdelnik(x, 589, int(SirkaRozlozeni) - 2, 596, kPozadiZprav);
}
