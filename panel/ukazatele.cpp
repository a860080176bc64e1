/*
 * Paints the score counters and the setting gauges at fixed places, straight from shared state.
 * KresliSkore works out the elapsed minutes and hands them to KresliPocitadla, unless the profile
 * is an edition, which has its own drawing.
 */
#include "panel/ukazatele.h"

#include <cstdint>
#include <string>

#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "movement/stav.h"
#include "panel/kresleni.h"

namespace {

// The share in hundredths of a per cent as "0,05%" or "87,50%". The product
// is taken in 64 bits: a long run passes 214748 points, where 32 bits
// would overflow.
std::string PodilSkore(int32_t skore, int32_t maximum) {
  const int64_t p = maximum == 0 ? 0 : int64_t(skore) * 10000 / int64_t(maximum);
  // Padding to three digits keeps a digit before the comma: 5 becomes 005, then 0,05.
  std::string text = DoplnZleva(std::to_string(p), '0', 3);
  Vloz(",", text, long(text.size()) - 1);
  return text + "%";
}

}  // namespace

void KresliSkore() {
  if (Profil().edice) return KresliSkoreTelvo();
  // The 64-bit cast comes before the multiplication, so a large high part cannot overflow.
  KresliPocitadla(int64_t(Nastaveni[NastMinutyVysoko]) * 65536 + UplynuleMinuty);
}

void KresliPocitadla(int64_t minuty) {
  Obdelnik(0, 30, 61, 60, 0);
  Text(1, 29, 2, std::to_string(Skore), "spec8");
  Text(1, 38, 8, PodilSkore(Skore, SkoreMax), "spec8");
  Text(1, 47, 3, std::to_string(minuty), "spec8");
}

void KresliUkazatelRychlosti() {
  for (int i = 1; i <= 3; ++i) {
    // Bars above the setting are painted too, so lowering it turns them back to colour 7.
    const int barva = i <= Nastaveni[NastRychlost] ? 6 : 7;
    const int x = 16 * (i - 1);
    for (int y = 17; y <= 19; ++y) Cara(x + 9, y, x + 23, y, barva);
  }
}

void KresliUkazatelUrovne() {
  for (int i = 1; i <= 8; ++i) {
    const int barva = i <= Nastaveni[NastCetnostMimoradnych] ? 2 : 7;
    for (int y = 20; y <= 22; ++y) Text(6 * i + 3, y, barva, "-", "spec8");
  }
}

void KresliZavorky() {
  Cara(1, 25, 5, 25, 8);
  Cara(58, 25, 62, 25, 8);
  Cara(60, 23, 60, 27, 8);
  Text(1, 15, 8, "{", "spec8");
  Text(58, 14, 8, "}", "spec8");
}
