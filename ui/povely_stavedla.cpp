// The auxiliary post's menu: "PST" asks the post's station for the post's
// area through its command queue (the station step grants it) or, on a
// post whose work is finished, withdraws it; "VÝZVA" gives or takes back a
// calling-on signal from the post, which drops back when its time is up.
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/nahoda.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "panel/hlaseni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/stavedla.h"
#include "panel/zasobnik.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"

namespace {
constexpr int32_t kZadnyCas = 2147483647;
}

void ProvedPovelStavedla() {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(9, 0, i, VybranaPolozka);
  TStavedlo* s = i != 0 ? ZaznamKZapisu(Stavedla, i) : nullptr;
  if (!s) {
    ZavriMenu();
    return;
  }
  const char stanice = s->Jmeno.Znak(1);
  if (VybranaPolozka == 1) {
    std::string text = Kopiruj("PSt " + Kopiruj(s->Jmeno.view(), 2, 8), 1, 13);
    if (!(s->Priznaky & 0x01)) {
      text += ">";
      TCestaPrikazu prikaz;
      prikaz.Cesty[0] = PovoleniStavedla(i);
      DruhCesty = 2;
      InfoText = Kopiruj(ZaznamNeboNula(Stanice, stanice - 'A' + 1).Nazev.str() + " " + text, 1, 60);
      KresliInfoRadek(1);
      DruhCesty = 5;
      XPovelu = s->X;
      ZaradPovel(stanice, prikaz, text, 5, true);
      InfoText = "";
      KonecVariantnichBodu = SimulacniCas + 60;
    } else if (s->Priznaky & 0x0A) {
      BarviNavestidlaCesty(PovoleniStavedla(i), 8);
    }
  } else if (VybranaPolozka == 3 && (s->Priznaky & 0x01)) {
    if (!(s->Priznaky & 0x04)) {
      s->Priznaky |= 0x04;
      KresliStavedlo(i);
      const bool obsazeno = ZaznamNeboNula(KolejoveDily, s->PrvekKonce2).Barva == 12;
      s->CasZpracovani = obsazeno ? SimulacniCas + 1200 + NahodneCislo(300) : SimulacniCas + 200 + NahodneCislo(150);
    } else {
      s->Priznaky &= ~0x04;
      KresliStavedlo(i);
      s->CasZpracovani = kZadnyCas;
    }
  }
  ZavriMenu();
}
