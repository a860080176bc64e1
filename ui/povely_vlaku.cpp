// Menu 6 of a station-track window: the possession of the track and the
// train turned into a shunting unit and back; the keys that do the same
// for the window under the cursor. The menu is closed before the item is
// carried out.
#include <cstdint>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "movement/vlak_posun.h"
#include "panel/menu.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "timetable/cas.h"
#include "ui/mys.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"

namespace {

// Starts a possession of free track i (with free possessions, setting 2) or
// ends one the possession step has marked as ending (0x0400).
void VylukaKoleje(long i) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, i);
  const long e = DejPrvekKoleje(i);
  TKolejovyDil* d = ZaznamKZapisu(KolejoveDily, e);
  if (!k || !d) return;
  const bool volne = Nastaveni[NastVylukyStanicnich] == 2;
  if (!(d->Priznaky & 0x0400) && !volne) return;
  if ((d->Priznaky & 0x0C00) == 0x0C00) {
    d->Priznaky &= uint16_t(~0x0C00);
    SmazOknoVlaku(i);
    KresliPrvek(e, 8);
    KresliCisloVlaku(i, 8, 0);
    k->TextCasu = "      ";
  } else if (d->Barva == 8 && volne) {
    d->Priznaky |= 0x0800;
    SmazOknoVlaku(i);
    KresliPrvek(e, 14);
    k->CasPrijezdu = SimulacniCas + 18000;
    k->TextCasu = PrictiMinuty(CasHHMM, 30);
  }
}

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
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(5, 0, i, VybranaPolozka);
  const uint8_t polozka = VybranaPolozka;
  ZavriMenu();
  // The other items come with the commands to trains.
  if (polozka == 5) VylukaKoleje(i);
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
