// Start states of the stations: parked repair cars, planned possessions of
// station tracks, extra trains from the pool of untimed lines, the fixed
// waiting sets of the areas; and the possessions of line tracks planned at
// the start and at random later.
#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/nahoda.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "interlocking/prejezdy.h"
#include "interlocking/stav.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/pritomnost.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "timetable/trasy.h"
#include "timetable/vypousteni.h"

namespace {


uint8_t Cetnost() { return Nastaveni[NastCetnostMimoradnych]; }

bool JeZvlastni() { return KodOblasti == "02" || KodOblasti == "2N"; }

// Puts waiting-set text x into window w over track piece p; a window or
// piece the area does not have is left out.
void UmistiSoupravuDoOkna(long w, std::string_view x, long p) {
  if (!OknaVlaku.Platny(w) || !KolejoveDily.Platny(p)) return;
  TOknoVlaku& o = OknaVlaku[w];
  o.Popisek = x;
  o.CasovaZnacka = SimulacniCas;
  o.Hodnota1 = int32_t(o.Popisek.size() / 7 * 2);
  o.Hodnota2 = 100;
  KresliPrvek(p, 12);
}

}  // namespace

bool VyhovujeOblasti(std::string_view radek) {
  const char z17 = Znak(radek, 17), z18 = Znak(radek, 18), z22 = Znak(radek, 22);
  if (KodOblasti == "00") return z18 != 'S' && z22 == ' ';
  if (KodOblasti == "01") return z22 == ' ' && z18 != 'M' && z17 != 'C';
  if (KodOblasti == "02") return z22 == ' ' && z18 < 'V';
  return false;
}

void NastavPevneOknaOblasti() {
  const bool malo = Cetnost() < 5;
  const std::string jedna = "*=?????", dve = jedna + jedna, tri = dve + jedna;
  const std::string& o = KodOblasti;
  if (o == "00") UmistiSoupravuDoOkna(7, malo ? jedna : dve, 67);
  if (o == "01") UmistiSoupravuDoOkna(41, malo ? dve : tri, 261);
  if (o == "02") {
    UmistiSoupravuDoOkna(47, malo ? dve : tri, 260);
    UmistiSoupravuDoOkna(99, malo ? dve : tri, 569);
  }
  if (o == "03" || o == "3N" || o == "3U") UmistiSoupravuDoOkna(32, jedna, 207);
  if (o == "04") UmistiSoupravuDoOkna(59, jedna, 615);
}

void NastavOknaSouprav() {
  const std::string t = TextySouprav.str();
  const std::string& o = KodOblasti;
  if (o == "05") {
    UmistiSoupravuDoOkna(16, Kopiruj(t, 1, 7), 162);
    UmistiSoupravuDoOkna(15, Kopiruj(t, 8, 7), 176);
  }
  if (o == "08") UmistiSoupravuDoOkna(31, t, 185);
  if (o == "GW") UmistiSoupravuDoOkna(70, t, 343);
  if (o == "11") UmistiSoupravuDoOkna(27, t, 224);
  if (o == "14") UmistiSoupravuDoOkna(9, t, 43);
}

void UmistiPevnouSoupravu(int k) {
  if (k < 1 || k > int(TabulkaG.Pocet()) || k > 3) return;
  const TPolozkaG& g = TabulkaG[k];
  UmistiSoupravuDoOkna(g.Okno, Kopiruj("*=   " + g.Text.str(), 1, 7), g.Prvek);
}

void VytvorUdalostNaTrati() {
  if (Nastaveni[NastVylukyTratovych] != 1) return;
  const bool zvlastni = JeZvlastni();
  const long pocet = TratoveKoleje.Pocet();
  for (int pokus = 1; pokus <= 151 && (pokus == 1 || VylukaTrat == 0); ++pokus) {
    const long l = 1 + NahodneCislo(int32_t(pocet));
    // An area without line tracks plans nothing (the draw is kept).
    if (!TratoveKoleje.Platny(l)) continue;
    const TTratovaKolej& t = TratoveKoleje[l];
    const char znak = Znak(t.Stanice.view(), 2);
    const bool bezZnaku = znak == ' ' || znak == '0' || znak == '\0';
    if ((t.Stav & 0x3E) || !(t.X < SirkaKresleni) || (bezZnaku && !zvlastni)) continue;
    VylukaTrat = NajdiTratovouKolej(l);
    if (!zvlastni) {
      VylukaZacatek = SimulacniCas + 15000 + NahodneCislo(3) * 3000;
      VylukaDelka = (NahodneCislo(4) + 1) * 36000;
    } else {
      VylukaZacatek = SimulacniCas + 15000 + NahodneCislo(7) * 3000;
      VylukaDelka = (NahodneCislo(4) + 1) * 36000;
      if (bezZnaku) VylukaDelka = 18000;
    }
    VylukaStav = 0;
  }
}

void VyvolejNahodnouUdalost() {
  if (Nastaveni[NastVylukyTratovych] != 1) return;
  if (CasNahodneUdalosti != 2147483647 && VylukaTrat == 0) {
    if (SimulacniCas > CasNahodneUdalosti + 24000 + 600 * NahodneCislo(60)) {
      VytvorUdalostNaTrati();
      CasNahodneUdalosti = SimulacniCas;
    }
  } else if (CasNahodneUdalosti == 2147483647) {
    CasNahodneUdalosti = SimulacniCas + 6000;
  }
}

void PreskocPritomneVlaky() {
  for (long i = 0; i < PocetVlakuDne; ++i) {
    const int32_t cislo = VlakyDne[UkazatelVypousteni % PocetVlakuDne].Cislo;
    if (!JeVlakVOblasti(DoplnZleva(PrevedCisloNaText(cislo), ' ', 5))) return;
    DalsiVlakIndexu();
  }
}
