// The station-track window's first menu and the keys that turn the train
// under the cursor into a shunting unit and back. Of the menu's items only
// "VLAK>PD" and "PD>VLAK" act so far; the others close the menu.
#include <cstdint>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "movement/vlak_posun.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "ui/mys.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"

namespace {

// The station track whose window lies under the last mouse position, and
// its piece; false when there is none.
bool KolejPodMysi(long& kolej, long& dil) {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  kolej = NajdiOknoKolejeProNajeti(x, y);
  dil = kolej > 0 ? DejPrvekKoleje(kolej) : 0;
  return kolej > 0 && dil > 0;
}

}  // namespace

void ProvedPovelVlaku() {
  const long i = PrvekMenu % 1000;
  const uint8_t polozka = VybranaPolozka;
  OhlasAkciMenu(5, 0, i, polozka);
  ZavriMenu();
  if (polozka == 6) ZmenVlakNaPosun(i, DejPrvekKoleje(i));
  if (polozka == 7) ZmenPosunNaVlak(i, DejPrvekKoleje(i));
}

void KlavesaVlakNaPosun() {
  long t = 0, e = 0;
  if (!KolejPodMysi(t, e)) return;
  const TStanicniKolej& k = StanicniKoleje[t];
  if (JeLokomotivaVCili(k.Vlak, k.Jmeno.Znak(1))) ZmenLokomotivuNaPosun(t, 0);
  else ZmenVlakNaPosun(t, e);
}

void KlavesaPosunNaVlak() {
  long t = 0, e = 0;
  if (KolejPodMysi(t, e)) ZmenPosunNaVlak(t, e);
}
