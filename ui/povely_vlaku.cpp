// Menu 6 of a station-track window: the possession of the track. The menu
// is closed before the item is carried out.
#include <cstdint>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "panel/menu.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "timetable/cas.h"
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

}  // namespace

void ProvedPovelVlaku() {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(5, 0, i, VybranaPolozka);
  const uint8_t polozka = VybranaPolozka;
  ZavriMenu();
  // The other items come with the commands to trains.
  if (polozka == 5) VylukaKoleje(i);
}
