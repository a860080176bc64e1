// "LV>POS.": the run of an engine on a path ends on the station track where
// it stands, and the engine stays there for shunting, shown in the track's
// label as "*=" and the number of the train it is to take over ("?????"
// when none). A path engine whose last stop is this station may always
// stay; elsewhere the station takes it only now and then.
#include <cstdint>
#include <string>

#include "core/kody.h"
#include "core/nahoda.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/itinerar.h"
#include "movement/lokomotivy.h"
#include "movement/vlak_posun.h"
#include "movement/vlaky.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/zpravy.h"

namespace {

constexpr size_t kDelkaPopisku = 100;
// Seven characters of a marker in place of the one of '@'.
constexpr size_t kPrirustekZnacky = 6;

}  // namespace

void ZmenLokomotivuNaPosun(long kolej, int /*rezim*/) {
  TStanicniKolej* t = ZaznamKZapisu(StanicniKoleje, kolej);
  const long dil = t ? long(DejPrvekKoleje(kolej)) : 0;
  const TKolejovyDil* e = ZaznamKZapisu(KolejoveDily, dil);
  if (!t || !e || Pozice("@", t->Popisek.view()) == 0 || e->Barva != 12) return;
  // Still rolling in on its route.
  if ((e->Priznaky & 0x4000) && SimulacniCas < t->CasPrijezdu + 30) return;
  const long r = PlatnyVlak(t->Vlak);
  if (r == 0) return;

  const std::string radek = Vlaky[r].RadekVlaku.str();
  const uint8_t trida = UrciTriduVlaku(radek);
  const std::string navazny = Znak(radek, 35) != ' ' ? Kopiruj(radek, 31, 5) : Kopiruj(radek, 39, 5);
  const char stanice = t->Jmeno.Znak(1);
  const std::string itinerar = OrizniMezery(Kopiruj(radek, 44, 255));
  const long p = NajdiPosledniPismeno(itinerar);
  const bool vCili = p > 0 && itinerar[size_t(p - 1)] == stanice;
  // The draw is made whatever the train.
  const int32_t g = NahodneCislo(11);
  if (Znak(radek, 1) != '7' || !(vCili || g > 5)) {
    ZapisZpravu("U VLAKU " + OrizniMezery(Kopiruj(radek, 1, 5)) + " NENÍ ZMĚNA MOŽNÁ.");
    return;
  }
  // A marker cut off a full label could take another unit's marker with
  // it; an engine uncoupled first adds a marker of its own.
  const size_t pridano = kPrirustekZnacky + (Vlaky[r].PocetLokomotiv > 1 ? 7 : 0);
  if (t->Popisek.size() + pridano > kDelkaPopisku) {
    ZapisZpravu("CHYBNÝ PŘÍKAZ");
    return;
  }

  if (Vlaky[r].PocetLokomotiv > 1) OdvesVozy(kolej, true, false, false);
  VyrovnejBodyVlaku(r, trida);
  std::string popisek = t->Popisek.str();
  const long zavinac = Pozice("@", popisek);
  Smaz(popisek, zavinac, 1);
  Vloz(Znak(navazny, 5) != ' ' ? "*=" + navazny : std::string("*=?????"), popisek, zavinac);
  AktualizujNavestidlaUVlaku(kolej, 1, 'P');
  t->Vlak = 0;
  // The record is released below: a route reference to it would name
  // whatever run takes the record next.
  if (t->VlakCesty == r) t->VlakCesty = 0;
  t->Popisek = popisek;
  SmazOknoVlaku(kolej);
  KresliPrvek(dil, 12);
  AktualizujNavestidlaUVlaku(kolej, 2, 'P');
  VynulujVlak(r);
}
