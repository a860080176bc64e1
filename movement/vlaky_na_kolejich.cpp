#include "movement/vlaky_na_kolejich.h"

#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/koleje.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/pruchod.h"
#include "movement/itinerar.h"
#include "movement/kroky.h"
#include "movement/prijezd.h"
#include "movement/rychlost.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "panel/hlavicka.h"
#include "panel/okna_vlaku.h"
#include "timetable/cas.h"
#include "timetable/popis.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;
constexpr long kSkupina = 7;  // characters of one label group

bool JeZastupce(std::string_view cislo) { return cislo == "?????" || cislo == "OPER."; }

bool Uplynul(int32_t cas) { return cas != kZadnyCas && cas < SimulacniCas; }

// Adds the train's board entry.
void NaTabuli(const TVlak& r) { PridejNaTabuli(SestavPopisVlaku(r.RadekVlaku.view(), 0, uint8_t(r.PredcisliVlaku))); }

}  // namespace

bool PorovnejCisla(std::string_view a, std::string_view b, long vlak) {
  if (a == b) return true;
  if (!JeZastupce(b)) return false;
  const long r = PlatnyVlak(vlak);
  return r != 0 && (Vlaky[r].Priznaky & 0x08);
}

bool JeCisloNeboZvlastni(std::string_view a, std::string_view b) { return a == b || JeZastupce(b); }

void KontrolujVlakyNaKolejich() {
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    const uint16_t dil = DejPrvekKoleje(k);
    if (dil == 0 || KolejoveDily[dil].Barva != 12) continue;
    const uint16_t bity = KolejoveDily[dil].Priznaky;
    if (!(bity & 0x7000)) KontrolujVlakNaKoleji(k);
    if (!(bity & 0x3000)) ZpracujZnackyOkna(k);
  }
}

void KontrolujVlakNaKoleji(long kolej) {
  if (Profil().edice) return KontrolujVlakNaKolejiTelvo(kolej);
  KontrolujVlakNaKolejiDle(kolej, false);
}

void KontrolujVlakNaKolejiDle(long kolej, bool jenZKoleje) {
  TStanicniKolej* a = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!a) return;
  const uint16_t kod = uint16_t(5000 + kolej);
  long p = Pozice("@", a->Popisek.view());
  // The run standing on the track, else the one a set route brings; a run
  // still standing on another station track brings that track along.
  long r = PlatnyVlak(a->Vlak);
  long t2 = 0;
  if (r == 0) {
    r = PlatnyVlak(a->VlakCesty);
    if (r == 0) return;
    const int32_t poloha = Vlaky[r].Poloha;
    if (poloha > 5000 && poloha < 6000 && StanicniKoleje.Platny(poloha - 5000)) t2 = poloha - 5000;
    if ((p == 0 || jenZKoleje) && t2 == 0) return;
  }
  if (r == 0) return;
  TVlak& v = Vlaky[r];
  // Most runs need neither an engine added nor a banking placeholder, as
  // the line and the label tell before anything is copied.
  const char z22 = v.RadekVlaku.Znak(22);
  if (!(p != 0 && (v.RadekVlaku.Znak(29) == 'O' || (v.Priznaky & 0x08))) && (z22 < 'A' || z22 > 'Z')) return;
  ShortString<100> popisek = a->Popisek;
  const char pismeno = a->Jmeno.Znak(1);
  ShortString<110> radek = v.RadekVlaku;
  const char c29 = Znak(radek, 29);
  const int32_t delka = CtiDelkuVlaku(r);
  // A run without a planned time here (or with one that is not a time) is
  // due now. Read only where an engine is added: most runs add none.
  const auto urciOdjezd = [&] {
    std::string o = UrciCasVeStanici(r, pismeno, 2);
    if (!JeCasHHMM(o)) o = CasHHMM;
    return o;
  };
  std::string odjezd;
  const int32_t d0 = std::max<int32_t>(v.Zpozdeni, 0);
  const std::string cislo = Kopiruj(radek, 1, 5);
  const char smer = Znak(radek, 23);

  uint8_t levy = 0, pravy = 0;
  // The engine on the departure side.
  if (p != 0 && (c29 == 'O' || (v.Priznaky & 0x08))) {
    NajdiZnackyKonce(kod, levy, pravy);
    long skupina = 0;
    if (smer == 'S' && pravy == p + 1 && PorovnejCisla(cislo, Kopiruj(popisek, p + 3, 5), r)) skupina = p + 1;
    if (smer == 'L' && levy != 0 && levy == p - kSkupina && PorovnejCisla(cislo, Kopiruj(popisek, p - 5, 5), r))
      skupina = p - kSkupina;
    if (skupina != 0) {
      odjezd = urciOdjezd();
      NastavZnak(radek, 29, 'P');
      NastavZnak(radek, 28, 'F');
      if (Znak(radek, 17) == pismeno) {
        NastavZnak(radek, 16, pismeno);
        NastavZnak(radek, 17, ' ');
      }
      ++v.PocetLokomotiv;
      v.RadekVlaku = radek;
      ZmenDelkuVlaku(r, 2);
      Smaz(popisek, skupina, kSkupina);
      a->Popisek = popisek;
      NaTabuli(v);
      int32_t minut = v.PocetLokomotiv > 1 ? 3 : delka / 6 + 2 + ((v.Priznaky & 0x08) ? 2 : 0);
      const std::string t = PosunCasOMinuty(CasHHMM, minut);
      const int32_t dd = RozdilMinut(odjezd, t);
      a->TextOdjezdu = (dd > 0 && dd - d0 < 180) ? t : odjezd;
      v.Priznaky &= ~0x08;
      radek = v.RadekVlaku;
      p = Pozice("@", popisek);
    }
  }
  // A placeholder engine behind a train that needs a banking engine here.
  const char c22 = Znak(radek, 22);
  if (c22 < 'A' || c22 > 'Z') return;
  NajdiZnackyKonce(kod, levy, pravy);
  long skupina = 0;
  if (smer == 'S' && levy != 0 && (levy == p - kSkupina || (p == 0 && levy == 1)) &&
      JeZastupce(Kopiruj(popisek, levy + 2, 5)))
    skupina = levy;
  if (smer == 'L' && pravy != 0 && pravy == p + 1 && JeZastupce(Kopiruj(popisek, pravy + 2, 5))) skupina = pravy;
  if (skupina == 0) return;
  if (odjezd.empty()) odjezd = urciOdjezd();
  if (Znak(radek, 29) != 'O') NastavZnak(radek, 29, 'P');
  NastavZnak(radek, 28, 'F');
  NastavZnak(radek, 22, '1');
  v.RadekVlaku = radek;
  ZmenDelkuVlaku(r, 2);
  Smaz(popisek, skupina, kSkupina);
  a->Popisek = popisek;
  NaTabuli(v);
  KresliCisloVlaku(kolej, 12, 19);
  a->TextOdjezdu = odjezd;
  if (t2 != 0) {
    StanicniKoleje[t2].TextOdjezdu = odjezd;
    KresliCisloVlaku(t2, 12, 19);
  }
  ProcistiTabuli(cislo);
  NaTabuli(v);
}

int NajdiZaznamStaniceKoleje(long kolej) {
  const char pismeno = ZaznamNeboNula(StanicniKoleje, kolej).Jmeno.Znak(1);
  for (int e = 1; e <= 3; ++e) {
    // A gauge without a window belongs to no station.
    const uint16_t okno = TabulkaG[e].Okno;
    if (okno != 0 && OknaVlaku.Platny(okno) && OknaVlaku[okno].Jmeno.Znak(1) == pismeno) return e;
  }
  return OknaVlaku.Platny(TabulkaG[1].Okno) ? 1 : 0;
}

void ZpracujZnackyOkna(long kolej) {
  TStanicniKolej* a = ZaznamKZapisu(StanicniKoleje, kolej);
  if (!a) return;
  // Only a label with a set's mark and no engine mark has work here: the
  // label is looked at in place and copied only then.
  if (Pozice("@", a->Popisek.view()) != 0 || Pozice("+", a->Popisek.view()) == 0) return;
  std::string popisek = a->Popisek.str();
  const int e = NajdiZaznamStaniceKoleje(kolej);
  if (e == 0) return;
  long q = Pozice("+", popisek);
  const std::string znacky = TextySouprav.str();
  long m = Pozice(Kopiruj(znacky, 1, kSkupina), popisek);
  if (m == 0 && znacky.size() > size_t(kSkupina)) m = Pozice(Kopiruj(znacky, 8, kSkupina), popisek);
  if (m != 0) {
    const char smer = Znak(popisek, q + 2);
    const bool bezZnacky = Znak(popisek, q + 3) == '_';
    char nova = 0;
    if (smer == 'L' && m == q + kSkupina && bezZnacky) nova = '<';
    if (smer == 'S' && m == q - kSkupina && bezZnacky) nova = '>';
    if (nova != 0) {
      NastavZnak(popisek, q + 3, nova);
      DelkyUG[e] = uint16_t(10 * CtiCislo(Usek(popisek, q + 5, 2)));
      const std::string konec = Kopiruj(popisek, m + 5, 2);
      a->TextZnacek = konec;
      NastavZnak(popisek, q + 4, Znak(konec, 2));
      Smaz(popisek, m, kSkupina);
      a->Popisek = popisek;
      if (Uplynul(a->CasZnacky)) a->TextOdjezdu = "    ";
      KresliCisloVlaku(kolej, 12, 0);
      q = Pozice("+", popisek);
    }
  }
  if (Uplynul(a->CasZnacky) && a->TextOdjezdu.view() != "    ") {
    a->TextOdjezdu = "    ";
    KresliCisloVlaku(kolej, 12, 0);
  }
  const char znacka = Znak(popisek, q + 3);
  if (Uplynul(a->CasZnacky) && (znacka == '<' || znacka == '>')) {
    a->CasZnacky = kZadnyCas;
    NastavZnak(popisek, q + 3, '1');
    a->Popisek = popisek;
    a->CasPrijezdu = SimulacniCas + 200;
    // The set leaves behind its engine over the shunting route set from
    // the track.
    for (long n = 1; n <= HlavniNavestidla.Pocet(); ++n) {
      if (HlavniNavestidla[n].Barva != 15 || NajdiSouseda1(uint16_t(1000 + n)) != 5000 + kolej) continue;
      PostupPoCesteH(n);
      VjezdDoCestyH(n);
    }
  }
}
