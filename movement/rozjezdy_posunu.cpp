// Starting shunting units at signals: the unit at the signal's end of the
// label behind a signal that shows a shunting route is marked as moving
// away, and once its time there is up the route's movement is armed with a
// start wait and the shunting speed.
#include <string>

#include "core/kody.h"
#include "core/nahoda.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/stav.h"
#include "movement/obsazeni.h"
#include "movement/rozjezdy.h"

namespace {

constexpr int32_t kMaxInt = 2147483647;

}  // namespace

void RozjedPosunOdNavestidla(long s, char druh) {
  if (Profil().edice) return RozjedPosunOdNavestidlaTelvo(s, druh);
  RozjedPosunOdNavestidlaDle(s, druh, true);
}

void RozjedPosunOdNavestidlaDle(long s, char druh, bool zdrzeni) {
  const bool hlavni = druh == 'H';
  if (!hlavni && druh != 'P') return;
  const THlavniNavestidlo* h = hlavni ? ZaznamKZapisu(HlavniNavestidla, s) : nullptr;
  const TSeradovaciNavestidlo* se = hlavni ? nullptr : ZaznamKZapisu(SeradovaciNavestidla, s);
  if (!h && !se) return;
  const long n = SlotOdkazu(h ? h->OdkazCesty : se->OdkazCesty);
  if (n < 1 || n > (hlavni ? kSlotuH : kSlotuP)) return;
  uint8_t& pozice = hlavni ? PoziceVCesteH[n] : PoziceVCesteP[n];
  // A route that took no unit (none behind the signal, or none the end
  // could hold) has no length and starts nothing.
  if ((h ? h->Barva : se->Barva) != 15 || pozice != 0 || (hlavni ? CilPohybuH[n] : CilPohybuP[n]) <= 0) return;
  const uint16_t kod = uint16_t((hlavni ? 1000 : 2000) + s);
  const char d = UrciSmerNavestidla(kod);
  const uint16_t e1 = NajdiSouseda1(kod), e2 = NajdiSouseda2(kod);
  const int32_t ted = SimulacniCas;

  // The unit's due time: its stand on the station track with the dwell and
  // a little jitter, or the time its window was given.
  ShortString<100>* popisek = nullptr;
  int32_t cas = 0;
  if (TStanicniKolej* k = DruhKodu(e1) == 5 ? ZaznamKZapisu(StanicniKoleje, IndexKodu(e1)) : nullptr) {
    popisek = &k->Popisek;
    const std::string_view l = k->Popisek.view();
    const long p = Pozice("+", l), m = long(l.size()), u = Pozice("_", l);
    // A group of cars at the signal's end is held while its time mark runs,
    // and by a '_' beside it.
    const bool naKonci = p > 0 && ((d == 'S' && p == m - 6) || (d == 'L' && p == 1));
    if (naKonci && k->CasZnacky > ted && k->CasZnacky != kMaxInt) return;
    if (zdrzeni && naKonci && ((d == 'S' && u > p) || (d == 'L' && u >= 1 && u <= 6))) return;
    cas = k->CasPrijezdu + k->Pobyt + 10 * NahodneCislo(12);
    if (k->Vlak != 0 || (p > 0 && u > 0)) cas += 480;
  } else if (TOknoVlaku* w = DruhKodu(e1) == 7 ? ZaznamKZapisu(OknaVlaku, IndexKodu(e1)) : nullptr) {
    popisek = &w->Popisek;
    cas = w->CasovaZnacka + w->Hodnota2;
  } else {
    return;
  }

  // The unit at the signal's end is marked as moving away, due or not.
  const size_t m = popisek->size();
  const size_t stav = d == 'S' ? m - 5 : 2;
  const char pryc = d == 'S' ? '>' : '<';
  if (m > 6 && popisek->Znak(stav) == '=') popisek->NastavZnak(stav, pryc);
  if (cas == 0 || cas > ted || m == 0 || DruhKodu(e2) != 4 || CtiStavPrvku4(IndexKodu(e2)) != 12 ||
      m <= 6 || popisek->Znak(stav) != pryc)
    return;
  // A unit alone on its track waits while the piece in front is still held
  // by the route that brought it.
  const TKolejovyDil& pred = ZaznamNeboNula(KolejoveDily, IndexKodu(e2));
  if (zdrzeni && m == 7 && (pred.PriznakyDilu & 0x03) && (pred.Priznaky & 0x3000)) return;
  const int32_t cekani = ted - cas > 30 ? 100 + 10 * NahodneCislo(10) : 60;

  const std::string_view cesta = hlavni ? SeznamCestH[n].view() : SeznamCestP[n].view();
  if (pozice != 0 || cesta.size() <= 11 || cesta[cesta.size() - 11] != '4') return;
  TCasyPohybu& casy = hlavni ? CasyPohybuH[n] : CasyPohybuP[n];
  casy.Celo = ted + cekani;
  pozice = 2;
  (hlavni ? RychlostPohybuH[n] : RychlostPohybuP[n]) = popisek->Znak(stav - 1) == '#' ? 6 : 8;
}
