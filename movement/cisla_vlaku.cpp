// Train numbers between station-track windows: a track whose window takes
// over the numbers of a linked track a short time after the train's time
// there, and the occupancy colour of the window pieces kept in line with
// their labels every tick.
#include <string>

#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "movement/kroky.h"
#include "movement/cisla_vlaku.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"

namespace {

constexpr size_t kDelkaPopisku = 100;

// A label of whole seven-character groups shows its piece occupied.
void BarviDilDlePopisku(long dil, std::string_view popisek) {
  const TKolejovyDil& p = KolejoveDily[dil];
  if (p.Barva != 12 && !(p.Priznaky & 0x3000) && !popisek.empty() && popisek.size() % 7 == 0) KresliPrvek(dil, 12);
}

}  // namespace

void PresunCisloVlaku(long kolej) {
  TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!k) return;
  TStanicniKolej* m = ZaznamKZapisu(StanicniKoleje, k->KolejDp);
  if (!m || m == k || m->X > 2000) return;
  const int64_t ted = SimulacniCas;
  if (int64_t(m->CasPrijezdu) + 10 > ted) return;
  if (m->X < 2000 && int64_t(m->CasPrijezdu) + m->Pobyt + 100 < ted) return;
  std::string dal = m->Popisek.str();
  std::string bere = k->Popisek.str();
  const long j = Pozice("@", dal);
  // Numbers that would not fit into the window wait on the giving track.
  if (int(k->X) - int(m->X) > 0) {
    if (long(dal.size()) <= j) return;
    const std::string cast = dal.substr(size_t(j));
    if (bere.size() + cast.size() > kDelkaPopisku) return;
    k->Popisek = cast + bere;
    m->Popisek = dal.substr(0, size_t(j));
  } else {
    if (j < 2) return;
    const std::string cast = dal.substr(0, size_t(j - 1));
    if (bere.size() + cast.size() > kDelkaPopisku) return;
    k->Popisek = bere + cast;
    m->Popisek = dal.substr(size_t(j - 1));
  }
}

void PosunCislaVlaku() {
  if (Profil().edice) return PosunCislaVlakuTelvo();
  PosunCislaVlakuDle(true);
}

void PosunCislaVlakuDle(bool presun) {
  // Every piece is walked each tick; nothing here adds or removes pieces,
  // so the walk goes over the records in place.
  for (const TKolejovyDil& dil : KolejoveDily) {
    const uint16_t c = dil.Sousede[2], k = dil.Sousede[3];
    if (DruhKodu(c) != 4 || DruhKodu(k) != 5) continue;
    const long ci = IndexKodu(c);
    if (!KolejoveDily.Platny(ci) || !StanicniKoleje.Platny(IndexKodu(k))) continue;
    const TKolejovyDil& d = KolejoveDily[ci];
    if (d.Barva == 2 && !(d.Priznaky & 0xC000)) {
      KresliPrvek(ci, 8);
      KresliPopisKoleje(IndexKodu(k));
    }
  }
  for (long kolej = 1; kolej <= StanicniKoleje.Pocet(); ++kolej) {
    const uint16_t kod = StanicniKoleje[kolej].Sousede[1];
    if (DruhKodu(kod) != 4) continue;
    const long dil = IndexKodu(kod);
    if (!KolejoveDily.Platny(dil)) continue;
    if (presun && !(KolejoveDily[dil].Priznaky & 0x3000)) PresunCisloVlaku(kolej);
    TStanicniKolej& k = StanicniKoleje[kolej];
    const uint8_t barva = KolejoveDily[dil].Barva;
    BarviDilDlePopisku(dil, k.Popisek.view());
    if (k.Popisek.size() == 7 && KolejoveDily[dil].Barva == 12 && k.ObsazenaDelka < 2 && k.Popisek.Znak(1) == '*')
      k.ObsazenaDelka = 2;
    if (k.VlakCesty != 0 && barva != 12 && barva != 10) k.VlakCesty = 0;
    if (presun && k.Vlak != 0 && barva == 8) k.VlakCesty = 0;
  }
  for (const TOknoVlaku& w : OknaVlaku) {
    const uint16_t kod = w.Sousede[1];
    if (DruhKodu(kod) != 4 || !KolejoveDily.Platny(IndexKodu(kod))) continue;
    BarviDilDlePopisku(IndexKodu(kod), w.Popisek.view());
  }
}
