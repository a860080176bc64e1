// The line-track menu: the consent commands of item 4. "NULN" clears the
// freight offers of the line's consent box; "ZAKN" turns the line's ZAKN
// state on and off.
#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/trate.h"
#include "interlocking/souhlasy.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"

void ProvedPovelTratoveKoleje() {
  uint16_t druh = 0, n = 0;
  RozlozKod(PrvekMenu, druh, n);
  OhlasAkciMenu(4, 0, n, VybranaPolozka);
  // Items 1, 3 and 5 (direction, possession, emergency closure) close the
  // menu and do nothing yet; a blank item leaves it open.
  if (VybranaPolozka < 1 || VybranaPolozka > 5 || VybranaPolozka == 2) return;
  const long t = NajdiTratovouKolej(n);
  TTratovaKolej* k = ZaznamKZapisu(TratoveKoleje, t);
  if (k && VybranaPolozka == 4) {
    if (k->Priznaky & 0x18) {
      VyvolejPovelSouhlasu(t);
    } else if (k->Priznaky & 0x06) {
      k->StavPohybu ^= 0x01;
      KresliTratovouKolej(t);
    }
  }
  ZavriMenu();
}
