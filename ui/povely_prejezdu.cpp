// The level-crossing menu: the signalman keeps a crossing closed ("UZ PZZ")
// or releases it ("ZUZ PZZ") through the command queue of the station that
// works it; the station step carries the command out.
#include <string>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "panel/hlaseni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"

void ProvedPovelPrejezdu() {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(7, 0, i, VybranaPolozka);
  if (VybranaPolozka != 2 && VybranaPolozka != 3) return;
  // A menu of a crossing the area does not have files no command.
  if (!Prejezdy.Platny(i)) {
    ZavriMenu();
    return;
  }
  const TPrejezd& p = Prejezdy[i];
  const char pismeno = char(64 + i);
  const bool uzavrit = VybranaPolozka == 2;
  const std::string text = Kopiruj(std::string(uzavrit ? "UZ PZZ " : "ZUZ PZZ ") + pismeno, 1, 13);
  TCestaPrikazu prikaz;
  prikaz.Cesty[0] = std::string(1, uzavrit ? 'U' : 'Z') + pismeno;
  XPovelu = p.X;
  ZaradPovel(p.Jmeno.Znak(1), prikaz, text, 4, true);
  InfoText = text;
  DruhCesty = 2;
  KresliInfoRadek(1);
  DruhCesty = 4;
  InfoText = "";
  KonecVariantnichBodu = SimulacniCas + 60;
  ZavriMenu();
}
