// Commands that later work builds. A menu action reports itself to the hook
// of menu actions and closes its menu, so every menu opens and closes;
// everything else does nothing.
#include "ui/povely.h"

#include "core/kody.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "ui/povely_navestidel.h"

namespace {

void ZavriNeprovedeneMenu(int akce) {
  uint16_t druh = 0, index = 0;
  RozlozKod(PrvekMenu, druh, index);
  OhlasAkciMenu(akce, 0, index, VybranaPolozka);
  ZavriMenu();
}

}  // namespace

void ProvedDalsiPovelVlaku() { ZavriNeprovedeneMenu(8); }

void KlavesaZrusKontroluSmeru() {}
void KlavesaOdvesVozy() {}
void KlavesaOdvesPostrk() {}
void KlavesaPrivesLokomotivu() {}
