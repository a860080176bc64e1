// Auxiliary interlocking posts each second: a calling-on signal given from a
// post drops back to stop when its time is up or the post's work is done,
// and a post that serves a siding pulls a set off its station track step by
// step, showing the progress on its bar gauge of the header.
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/nahoda.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "movement/kroky.h"
#include "movement/stav.h"
#include "movement/stavedla.h"
#include "panel/detail.h"
#include "panel/kresleni.h"
#include "panel/navestidla.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "panel/stavedla.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;
constexpr long kSkupina = 7;

bool Uplynul(int32_t cas) { return cas != kZadnyCas && cas < SimulacniCas; }
bool JeSloupec(int g) { return g >= 1 && g <= 3; }

// The signal the post's route text starts with goes back to stop, its
// detail view redrawn when it is shown.
void VratNavestidloStavedla(const TStavedlo& s) {
  const std::string_view text = s.TextNavestidla.view();
  const long i = CtiCislo(Usek(text, 2, 3));
  if (Znak(text, 1) == '1') {
    THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, i);
    if (!n) return;
    n->Navest = "00";
    KresliNavestidlo(i, 8);
    if (VybraneNavestidlo == i) ZobrazDetailNavestidla(i);
  } else if (Znak(text, 1) == '2') {
    TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, i);
    if (!n) return;
    n->Stav = '0';
    KresliSeradovaciNavestidlo(i, 8);
    if (VybraneNavestidlo == 1000 + i) ZobrazDetailSeradovaciho(i);
  }
}

void Dokonci(long k) {
  TStavedlo& s = Stavedla[k];
  VratNavestidloStavedla(s);
  s.Priznaky = uint16_t((s.Priznaky & ~0x04) | 0x08);
  s.CasZpracovani = kZadnyCas;
}

// The label of the post's station track or window.
ShortString<100>* PopisekPrvku(uint16_t kod) {
  const long i = IndexKodu(kod);
  if (DruhKodu(kod) == 5) {
    TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, i);
    return k ? &k->Popisek : nullptr;
  }
  if (DruhKodu(kod) == 7) {
    TOknoVlaku* w = ZaznamKZapisu(OknaVlaku, i);
    return w ? &w->Popisek : nullptr;
  }
  return nullptr;
}

bool MaOrientaciL(std::string_view text) {
  const long i = CtiCislo(Usek(text, 2, 3));
  if (Znak(text, 1) == '1') return ZaznamNeboNula(HlavniNavestidla, i).Priznaky & 0x80;
  return ZaznamNeboNula(SeradovaciNavestidla, i).Priznaky & 0x80;
}

void OdpocitavejStavedlo(long k, const PravidlaOdpoctu& pravidla) {
  TStavedlo& s = Stavedla[k];
  ShortString<100>* cil = PopisekPrvku(s.KodKonce1);
  if (!cil) return;
  std::string popisek = cil->str();
  const bool kolej = DruhKodu(s.KodKonce1) == 5;
  TStanicniKolej* t = kolej ? &StanicniKoleje[IndexKodu(s.KodKonce1)] : nullptr;
  long q = Pozice("+", popisek);
  int32_t n = 0;
  for (const char* s2 : pravidla.znacky)
    if (Pozice(s2, popisek) != 0) n = CtiCislo(Usek(popisek, q + 5, 2));
  if (t) {
    if (!Uplynul(t->CasPrijezdu) || q == 0) return;
    const long mist = MaOrientaciL(s.TextNavestidla.view()) ? 1 : long(popisek.size()) - 6;
    if (q != mist) return;
  }
  // A label without a set has nothing to work on.
  if (q == 0) return;
  const int g = s.Hodnota6;
  if (pravidla.obnovSloupec && JeSloupec(g) && BarvaBodu(TabulkaG[g].X, TabulkaG[g].Y) == 0)
    KresliSloupec(g, 10 * n, 0);
  if (Uplynul(s.CasovaZnacka) && !(s.Priznaky & 0x0C)) {
    n = n > 0 ? n - 1 : 0;
    const std::string cislice = DvaZnakyCisla(n);
    NastavZnak(popisek, q + 5, cislice[0]);
    NastavZnak(popisek, q + 6, cislice[1]);
    s.CasovaZnacka = kZadnyCas;
    const std::string text = std::string("Z") + Znak(popisek, 5);
    if (JeSloupec(g)) TabulkaG[g].Text = text;
    s.Text = text;
    KresliSloupec(g, 10 * n, 0);
    if (cislice == "00") NastavZnak(popisek, q + 3, '2');
    *cil = popisek;
  }
  if (s.CasovaZnacka == kZadnyCas && Znak(popisek, q + 3) == '1') s.CasovaZnacka = SimulacniCas + pravidla.krok();
  if (s.CasovaZnacka == kZadnyCas && Znak(popisek, q + 3) == '2') {
    KresliSloupec(g, 0, 1);
    Smaz(popisek, q, kSkupina);
    *cil = popisek;
    if (t) t->TextPrijezdu = t->TextOdjezdu = "    ";
    const long dil = s.PrvekKonce2;
    const bool dilPlatny = KolejoveDily.Platny(dil);
    if (!popisek.empty()) {
      if (t) SmazOknoVlaku(IndexKodu(s.KodKonce1));
      if (dilPlatny) {
        const bool jedna = popisek.size() <= size_t(kSkupina);
        KresliPrvek(dil, jedna && (KolejoveDily[dil].Priznaky & 0x2000) ? 15 : 12);
      }
    } else {
      if (dilPlatny) KresliPrvek(dil, 8);
      if (t) KresliPopisKoleje(IndexKodu(s.KodKonce1));
    }
    if (dilPlatny) NastavBityPrvku(dil, 0x100);
    if (t) t->TextZnacek = "      ";
    s.Priznaky = uint16_t((s.Priznaky | 0x02) & ~0x0C);
  }
}

// The universal program's pace: 200 or 250 ticks a step, as a draw of 0
// or 1 falls; a busy queue at station M slows the work of area "GW"'s post.
int32_t KrokOdpoctu() {
  int32_t g2 = 4 + NahodneCislo(2);
  if (KodOblasti == "GW" && ZaznamNeboNula(Stanice, 'M' - 'A' + 1).PocetPrikazu > 1) g2 = 1;
  return 1000 / g2;
}

}  // namespace

void ZpracujZaznamyK() {
  for (long k = 1; k <= Stavedla.Pocet(); ++k) {
    TStavedlo& s = Stavedla[k];
    const bool vyzvaVyprsela = Uplynul(s.CasZpracovani) && (s.Priznaky & 0x04) && !(s.Priznaky & 0x02);
    const bool hotovo = s.Priznaky & 0x02;
    if (!vyzvaVyprsela && !hotovo) continue;
    Dokonci(k);
    if (hotovo && JeSloupec(s.Hodnota6)) DelkyUG[s.Hodnota6] = 0;
    BarviNavestidlaCesty(PovoleniStavedla(k), 0);
    KresliStavedlo(k);
  }
}

void OdpocitavejZaznamyK() {
  if (Profil().edice) return OdpocitavejZaznamyKTelvo();
  OdpocitavejZaznamyKDle({.znacky = {"L1", "L2", "S1", "S2"}, .krok = KrokOdpoctu, .obnovSloupec = true});
}

void OdpocitavejZaznamyKDle(const PravidlaOdpoctu& pravidla) {
  for (long k = 1; k <= Stavedla.Pocet(); ++k) {
    const TStavedlo& s = Stavedla[k];
    if ((s.Priznaky & 0x09) != 0x01 || s.KodKonce1 == 0 || s.PrvekKonce2 == 0) continue;
    OdpocitavejStavedlo(k, pravidla);
  }
}
