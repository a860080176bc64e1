// The speed menu of a train on a line track: items 1 to 5 let it run at
// 100 down to 20 per cent of its speed.
#include "core/kody.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"

void NastavRychlostVlakuNaTrati() {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(6, 0, i, VybranaPolozka);
  if (VybranaPolozka >= 1 && VybranaPolozka <= 5 && PlatnyVlak(i) != 0)
    Vlaky[i].ProcentoRychlosti = uint8_t((6 - VybranaPolozka) * 20);
  ZavriMenu();
}
