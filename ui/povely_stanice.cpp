// The station menu and the confirmation by ENTER. "RV" blocks the first
// command of the station's queue, so the station step never builds it; EOV
// switches the station's mark; " SEZNAM" opens the station's train list.
// ENTER over a station box lets the station step build the first command
// although its check against the timetable failed.
#include <cstdint>
#include <string>

#include "core/denik.h"
#include "core/kody.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/staveni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "ui/mys.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"
#include "ui/seznamy.h"

namespace {

void ZavriMenuStanice() {
  ZavriMenu();
  StaniceMenu = 0;
}

}  // namespace

void ProvedPovelStanice() {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(3, 0, i, VybranaPolozka);
  const char pismeno = char(StaniceMenu + 64);
  TStanice* st = StaniceDlePismene(pismeno);
  if (!st || st->Hranice < 0) return;
  switch (VybranaPolozka) {
    case 1: {
      ZavriMenuStanice();
      uint8_t& druhPrikazu = st->DruhyPrikazu[0];
      if (druhPrikazu != 0) druhPrikazu |= kPrikazBlokovan;
      // The station step has begun to build it: the ends noted in the
      // start signals go too.
      if (druhPrikazu & kPrikazPrijat)
        for (const auto& cesta : st->CestyPrikazu[0].Cesty) ZapisKonecCesty(cesta.view(), 0);
      break;
    }
    case 2:
      st->Priznaky ^= kStaniceEOV;
      ZavriMenuStanice();
      KresliStanici(pismeno);
      break;
    case 3: {
      const bool seznam = OrizniMezery(PopiskyMenu[3][3].view()) == "SEZNAM";
      ZavriMenuStanice();
      if (seznam) ZobrazSeznamVlaku(pismeno);
      break;
    }
    case 4:
    case 5: ZavriMenuStanice(); break;
    default: break;
  }
}

void PotvrdPovelZasobniku() {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  for (long s = 1; s <= Stanice.Pocet(); ++s) {
    TStanice& st = Stanice[s];
    if (!(st.X - 2 < x && x < st.X + 40 && st.Y < y && y < st.Y + 12 && st.Hranice >= 0)) continue;
    if (st.PocetPrikazu > 0 && (st.Priznaky & kStaniceKontrolaSelhala)) {
      st.Priznaky |= kStanicePotvrzeno;
      ZapisDoDeniku("Zasobnik st." + st.Nazev.str() + ", potvrzen povel " +
                    OrizniMezery(st.TextyPrikazu[0].view()));
    }
    return;
  }
}
