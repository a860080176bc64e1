// "SMĚR<>": a train standing on a station track turns round. It must have
// stood 35 s and have an engine; a train that was about to leave gets a new
// departure a few minutes ahead, and a train route set from the track
// starts its movement again from the head. Alt+F5 turns the train whose
// window lies under the cursor, F8 sends its engine to shunting.
#include <cstdint>
#include <string>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "interlocking/cesty.h"
#include "interlocking/stav.h"
#include "movement/smer_vlaku.h"
#include "movement/vlak_posun.h"
#include "panel/okna_vlaku.h"
#include "panel/zpravy.h"
#include "timetable/cas.h"
#include "ui/mys.h"
#include "ui/povely.h"

namespace {

// The station track whose window lies under the last mouse position; 0
// when none.
long OknoPodKurzorem() {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  return NajdiOknoKolejeNaPozici(x, y);
}

// The train route of main signal `kod` (1000 + i), when the signal shows
// one, begins its movement from the head again.
void ObnovCeloJizdy(uint16_t kod) {
  if (DruhKodu(kod) != 1) return;
  const long i = long(IndexKodu(kod));
  if (!HlavniNavestidla.Platny(i)) return;
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  if (n.Barva != 10 || n.OdkazCesty <= 0) return;
  const long s = SlotOdkazu(n.OdkazCesty);
  if (s >= 1 && s <= kSlotuV) PoziceVCesteV[s] = 0;
}

}  // namespace

void ProvedZmenuSmeru(long kolej) {
  TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, kolej);
  const long e = t ? long(DejPrvekKoleje(kolej)) : 0;
  const TKolejovyDil* d = ZaznamKZapisu(KolejoveDily, e);
  if (!t || !d || Pozice("@", t->Popisek.view()) == 0 || d->Barva != 12) return;
  if ((d->Priznaky & 0x7000) || SimulacniCas < t->CasPrijezdu + 350) {
    ZapisZpravu("VYČKEJTE ZASTAVENÍ VLAKU.");
    return;
  }
  const long r = PlatnyVlak(t->Vlak);
  if (r == 0) return;
  TVlak& v = Vlaky[r];
  if (v.RadekVlaku.Znak(29) == 'O') {
    ZapisZpravu("VLAK " + OrizniMezery(Kopiruj(v.RadekVlaku.view(), 1, 5)) + " NEMÁ PŘIVĚŠENOU LOKOMOTIVU");
    return;
  }
  ZmenSmerVlaku(r, false, false);
  // A train about to leave gets its departure anew: a unit six minutes,
  // anything else three.
  if (v.RadekVlaku.Znak(28) == 'T') {
    const bool jednotka = v.RadekVlaku.Znak(12) == 'M';
    t->TextOdjezdu = PrictiMinuty(CasHHMM, jednotka ? 6 : 3);
    v.RadekVlaku.NastavZnak(29, jednotka ? 'Z' : '3');
    if (jednotka) KresliCisloVlaku(kolej, 0, 19);
    else KresliCisloVlaku(kolej, 12, 9);
    v.RadekVlaku.NastavZnak(28, 'F');
  }
  ZobrazInfoVlaku(r, e, kolej, 0);
  ObnovCeloJizdy(t->Sousede[0]);
  ObnovCeloJizdy(t->Sousede[3]);
}

void KlavesaZmenaSmeru() {
  ProvedZmenuSmeru(OknoPodKurzorem());
  ZobrazInfoPodKurzorem(1);
}

void KlavesaLokomotivaNaPosun() { ZmenLokomotivuNaPosun(OknoPodKurzorem(), 1); }
