#include "panel/stavedla.h"

#include <algorithm>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/zvuky.h"
#include "movement/stav.h"
#include "panel/cesty_na_planu.h"
#include "panel/detail.h"
#include "panel/kresleni.h"
#include "panel/navestidla.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "timetable/start.h"

void KresliSloupec(int sloupec, int32_t hodnota, int rezim) {
  if (sloupec < 1 || sloupec > 3) return;
  const int gx = TabulkaG[sloupec].X;
  const int gy = TabulkaG[sloupec].Y;
  const int32_t maximum = DelkyUG[sloupec];
  const bool gw = KodOblasti == "GW";
  const int vyska = gw ? 10 : 6;

  if (rezim == 1) {
    Obdelnik(gx, gy, gx + 40, gy + vyska, 0);
    return;
  }
  // The coloured length in pixels of 40. A value beyond the maximum fills
  // the bar, a negative one leaves it grey.
  int64_t delka;
  if (hodnota == 0)
    delka = 40;
  else if (maximum == 0)
    delka = 0;
  else
    delka = std::clamp<int64_t>(int64_t(hodnota) * 40 / maximum, 0, 40);

  int barva = 18;
  // In the one area whose station M works a queue of its own, a busy queue
  // turns the gauge yellow.
  if (gw && ZaznamNeboNula(Stanice, 'M' - 'A' + 1).PocetPrikazu > 1) barva = 14;
  Obdelnik(gx, gy, gx + 40, gy + vyska, barva);
  if (delka < 40) Obdelnik(gx + int(delka), gy, gx + 40, gy + vyska, 8);
}

namespace {
// The colour of a post's state. The "calling-on" bit 4 shows only in the
// "!" itself; of the rest, a shown area (8) wins over a granted or finished
// post (1, 2), and a post with neither is grey.
int BarvaStavu(uint16_t stav) {
  const uint16_t s = stav & 0x0B;
  if (s == 0) return 8;
  if (s & 0x08) return 15;
  return 18;
}
}  // namespace

void KresliStavedlo(long stavedlo) {
  TStavedlo* p = ZaznamKZapisu(Stavedla, stavedlo);
  if (!p) return;
  const int x = p->X;
  const int y = p->Y;
  const uint8_t predtim = BarvaBodu(x, y);
  const int barva = BarvaStavu(p->Priznaky);
  Text(x + 3, y - 14, (p->Priznaky & 0x04) ? 15 : 0, "!", "spec8");
  p->Rezerva1 = uint8_t(barva);  // the colour last drawn
  if (barva == predtim) return;
  Cara(x - 2, y, x + 2, y, barva);
  Cara(x, y - 6, x, y, barva);
  Cara(x - 2, y - 13, x - 2, y - 6, barva);
  Cara(x - 2, y - 6, x + 2, y - 6, barva);
  Cara(x + 2, y - 15, x + 2, y - 6, barva);
  Cara(x - 3, y - 14, x + 3, y - 17, barva);
  if (barva == 15) PrehrajZvuk(8);
}

std::string PovoleniStavedla(long stavedlo) {
  if (!Stavedla.Platny(stavedlo)) return "";
  return Kopiruj("K" + FormatujCisloSNulami(int32_t(stavedlo), 3) + Stavedla[stavedlo].TextNavestidla.str(), 1, 170);
}

namespace {

constexpr int32_t kZadnyCas = 2147483647;

uint16_t KodNaPozici(std::string_view s, size_t i) {
  return 4 * (i + 1) <= s.size() ? uint16_t(CtiCislo(s.substr(4 * i, 4))) : 0;
}
bool JeVynuceneCerveny(long dil) { return ZaznamNeboNula(KolejoveDily, dil).PriznakyDilu & 2; }

// The area's shunting signal: white and in use while the area is granted,
// grey and at rest otherwise.
void NastavSeradovaci(long i, bool udeleno) {
  TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, i);
  if (!n) return;
  KresliSeradovaciNavestidlo(i, udeleno ? 15 : 8);
  n->Stav = udeleno ? 'K' : '0';
}

uint16_t Orientace(long i, uint16_t druh) {
  return (druh == 1 ? ZaznamNeboNula(HlavniNavestidla, i).Priznaky : ZaznamNeboNula(SeradovaciNavestidla, i).Priznaky) &
         0x80;
}

}  // namespace

void BarviNavestidlaCesty(std::string_view s, int barva) {
  const bool udelit = barva == 18;
  // Each walk counts its own locks: duplicates of an earlier route walk must
  // not mark this area's counters.
  if (barva != 0) ZapocteneVazby.clear();
  const size_t n = s.size() / 4;
  uint16_t o = 0;
  for (size_t i = 0; i < n; ++i) {
    const uint16_t kod = KodNaPozici(s, i);
    const long idx = IndexKodu(kod);
    switch (DruhKodu(kod)) {
      case 1:
        o = Orientace(idx, 1);
        break;
      case 2:
        if (i == 0 || (i == 1 && s[0] == 'K')) o = Orientace(idx, 2);
        if (Orientace(idx, 2) == o) NastavSeradovaci(idx, udelit);
        break;
      case 4:
        if (barva == 0 || !KolejoveDily.Platny(idx)) break;
        ZapocitejVetveVyhybek(idx, barva);
        if (!JeVynuceneCerveny(idx)) KresliPrvek(idx, barva == 8 ? 8 : 18);
        break;
      default:
        break;
    }
  }
  if (udelit) {
    bool zkratit = false;
    for (size_t j = n; j-- > 0;) {
      const uint16_t kod = KodNaPozici(s, j);
      const long idx = IndexKodu(kod);
      const uint16_t druh = DruhKodu(kod);
      if (druh == 1) o = Orientace(idx, 1);
      if (druh == 2 && j == 1) o = Orientace(idx, 2);
      if (druh == 2 && zkratit && Orientace(idx, 2) == o) {
        NastavSeradovaci(idx, false);
        zkratit = false;
      }
      if (druh != 4 || !KolejoveDily.Platny(idx)) continue;
      // A forced-red piece in front of an occupied station track ends the
      // area short of it.
      const uint16_t m = NajdiNavestidloDleSouseda(uint16_t(4000 + idx));
      if (DruhKodu(m) == 5 && ZaznamNeboNula(StanicniKoleje, IndexKodu(m)).Vlak != 0 && JeVynuceneCerveny(idx))
        zkratit = true;
      if (zkratit) {
        ZapocitejVetveVyhybek(idx, 8);
        if (!JeVynuceneCerveny(idx)) KresliPrvek(idx, 8);
      }
    }
  }
  if (barva == 0) return;

  const uint16_t start = KodNaPozici(s, 1);
  const long si = IndexKodu(start);
  const uint16_t druh = DruhKodu(start);
  const bool hlavni = druh == 1 && HlavniNavestidla.Platny(si);
  const bool seradovaci = druh == 2 && SeradovaciNavestidla.Platny(si);
  if (udelit && hlavni) {
    KresliNavestidlo(si, 15);
    HlavniNavestidla[si].Navest = "0S";
    if (VybraneNavestidlo == si) ZobrazDetailNavestidla(si);
  } else if (udelit && seradovaci) {
    NastavSeradovaci(si, true);
    if (VybraneNavestidlo == 1000 + si) ZobrazDetailSeradovaciho(si);
  }
  long f1 = 0;
  if (hlavni || seradovaci) {
    const uint16_t* sousede = hlavni ? HlavniNavestidla[si].Sousede : SeradovaciNavestidla[si].Sousede;
    const long f2 = IndexKodu(sousede[UrciSlotSouseda(si, uint8_t(druh), 2) - 1]);
    f1 = IndexKodu(sousede[UrciSlotSouseda(si, uint8_t(druh), 1) - 1]);
    if (KolejoveDily.Platny(f2)) NastavBityPrvku(f2, udelit ? 0x0100 : 0xFEFF);
  }

  const long p = CtiCislo(Usek(s, 2, 3));
  TStavedlo* post = ZaznamKZapisu(Stavedla, p);
  if (!post) return;
  if (udelit) {
    post->Priznaky |= 0x01;
    post->CasovaZnacka = kZadnyCas;
    KresliSloupec(post->Hodnota6, 0, 1);
    if (hlavni) {
      if (TStanicniKolej* k = ZaznamKZapisu(StanicniKoleje, f1)) k->CasPrijezdu = SimulacniCas + 200;
    } else if (seradovaci) {
      if (TOknoVlaku* w = ZaznamKZapisu(OknaVlaku, f1)) w->CasovaZnacka = SimulacniCas + 200;
    }
  } else {
    // A post whose work was finished leaves its waiting set when the area
    // is withdrawn.
    if (post->Priznaky & 0x02) UmistiPevnouSoupravu(post->Hodnota6);
    post->Priznaky = 0;
    post->CasovaZnacka = 0;
    KresliSloupec(post->Hodnota6, 0, 1);
  }
  KresliStavedlo(p);
}
