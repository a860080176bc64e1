#include "panel/stanicni_znacky.h"

#include <algorithm>
#include <cstdint>

#include "core/pristup.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"

void KresliSmerTrate() {
  for (long s = 1; s <= Useky.Pocet(); ++s) {
    const TUsek& usek = Useky[s];
    const long t = usek.Sousede[0] % 1000;
    if (!TratoveKoleje.Platny(t)) continue;
    const TTratovaKolej& trat = TratoveKoleje[t];
    int e = (trat.Priznaky & 0x01) ? -1 : 1;
    if (!(usek.Priznaky & 0x01) || trat.Stanice.Znak(2) == '0' || usek.Y == 0) continue;
    if (usek.Priznaky & 0x08) e = -e;
    const int y = usek.Y + 2 * e;
    Cara(usek.X, y, usek.X + 4, y, ZobrazitSmerTrati == 1 ? 6 : 0);
  }
}

void KresliCasovaceStanice(char pismeno) {
  const TStanice* st = StaniceDlePismene(pismeno);
  if (!st || st->Hranice < 0) return;
  // Full spans of the three slots (the first one runs 48).
  constexpr int64_t kRozsah[3] = {50, 600, 1800};
  for (int i = 0; i < 3; ++i) {
    if (st->CasyUvolneni[i] == kBezCasu) continue;
    const int x0 = st->X + 22 * i - 10;
    const int y0 = st->Y + 15;
    const int64_t zbyva = int64_t(st->CasyUvolneni[i]) - SimulacniCas;
    if (zbyva < 0) {
      Cara(x0, y0, x0 + 15, y0, 0);
      continue;
    }
    // A bar filed this very tick would reach one pixel beyond what the erase
    // covers; it starts full instead.
    const int p = int(std::min<int64_t>(zbyva * 15 / kRozsah[i] + 1, 15)) + x0;
    Cara(p, y0, x0 + 14, y0, 15);
    Cara(x0, y0, p - 1, y0, 12);
  }
}
