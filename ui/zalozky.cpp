/*
 * Finds which header tab a click hit, records it as selected, then redraws the header or opens
 * that tab's page.
 */
#include "ui/zalozky.h"

#include <algorithm>

#include "core/sluzby.h"
#include "core/stav.h"
#include "panel/hlavicka.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "ui/panel_nastaveni.h"

void CvaklaMysZalozka(int x) {
  const long zalozek = std::min<long>(PocetRadkuLisy, kMezPolozekLisy);
  for (long i = 1; i <= zalozek; ++i) {
    const int xi = int(PolozkyLisy[i].X) + LevyOkrajHlavicky - 400;
    // Both edges are excluded: with xi 100 and width 50, x from 101 to 149 hits.
    if (!(xi < x && x < xi + int(PolozkyLisy[i].Sirka)) || i == VybranaZalozka) continue;
    VybranaZalozka = uint8_t(i);
    switch (i) {
      case 1: case 4: case 5: case 7: case 8: KresliHlavicku(); break;
      case 2:
        PrepniPanelNastaveni(2);
        ZpracujZpravy();
        plat::app::Sleep(50);
        break;
      case 3:
        KresliHlavicku();
        SeznamVlaku();
        break;
      case 6:
        ZobrazNapovedu();
        // Otherwise tab 6 would stay selected and the next click on it would be ignored.
        VybranaZalozka = 1;
        KresliHlavicku();
        break;
      default: break;
    }
    return;
  }
}
