// The editions' rows of the queue window.
#include "panel/zasobnik.h"

void KresliZasobnikTelvo(char pismeno) {
  const TStanice* st = StaniceDlePismene(pismeno);
  if (!st || st->Hranice < 0) return;
  for (int i = 1; i <= 5; ++i) {
    const uint8_t typ = st->DruhyPrikazu[i - 1] & 0x0F;
    const bool posun = typ == PrikazPosunZHlavniho || typ == PrikazPosunZSeradovaciho;
    // The occupied-track train route, "VCRP " in the shared form, falls to the empty prefix here.
    const std::string_view predpona = typ == PrikazVlakovaCesta ? "VC " : posun ? "PC " : "";
    // The limit covers prefix and text together: "VC " leaves 30 characters.
    KresliRadekZasobniku(i, predpona, st->TextyPrikazu[i - 1].view(), 33);
  }
}
