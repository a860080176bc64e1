#include "panel/tratove_koleje.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "panel/kresleni.h"
#include "panel/hlaseni.h"
#include "panel/znacky.h"

namespace {

// Line-track flag word.
constexpr uint16_t kPopiskyObracene = 0x01;   // labels run upwards; arrow side
constexpr uint16_t kKoncovyBoxVlevo = 0x02;
constexpr uint16_t kKoncovyBoxVpravo = 0x04;  // wins over the left box
constexpr uint16_t kUzavery = 0x1E;           // closure bits: a note beside each label
constexpr uint16_t kPopiskyNadSebou = 0x80;
constexpr uint16_t kSipkaZrcadlena = 0x100;
// State byte.
constexpr uint8_t kSmer = 0x01;
constexpr uint8_t kPrvniDrzenNavestidlem = 0x08;
constexpr uint8_t kObsazena = 0x10;
constexpr uint8_t kVyluka = 0x20;
constexpr uint8_t kVolna = 0x80;
// Blink bits, kept in the byte after the state byte.
constexpr uint8_t kBlikKoncovyBoxCerveny = 0x01;
constexpr uint8_t kBlikSymbol = 0x04;
constexpr uint8_t kBlikMaska = 0x0C;
// Line section flag word: a long section.
constexpr uint16_t kDlouhyUsek = 0x04;
// Run flag word: the run's label is not drawn by the first-label recolouring.
constexpr int32_t kBezPopiskuNaTrati = 0x02;

constexpr int kMaxRadku = 10;

// The partner of a line track when it names an existing record, else 0.
long Partner(const TTratovaKolej& t) {
  return TratoveKoleje.Platny(t.Dvojce) ? long(t.Dvojce) : 0;
}

// The run of a slot when it names an existing run record, else 0 (an empty
// slot).
long VlakSlotu(int16_t slot) { return Vlaky.Platny(slot) ? long(slot) : 0; }

// The number of a run as a label shows it: the first five characters of its
// timetable line, or with a number prefix the prefix followed by the number
// padded with '0' to five digits, cut to `delka` characters.
std::string TextVlaku(long vlak, long delka) {
  const TVlak& v = Vlaky[vlak];
  const std::string cislo = Kopiruj(v.RadekVlaku.view(), 1, 5);
  if (v.PredcisliVlaku == 0) return cislo;
  return Kopiruj(PrevedCisloNaText(v.PredcisliVlaku) + DoplnZleva(OrizniMezery(cislo), '0', 5), 1, delka);
}

// Where the label rows of a line track lie.
struct RadkyPopisku {
  int h;         // shift right when the partner lies off the panel
  int nadSebou;  // 1: stacked rows
  int zaklad;    // base row b
  int smer;      // +1 downwards, -1 upwards
  int sirkaPoznamky;  // 10 when a note stands beside each label, else 0
};

RadkyPopisku UrciRadky(const TTratovaKolej& t) {
  RadkyPopisku r{};
  const long p = Partner(t);
  if (p != 0 && TratoveKoleje[p].X > 9000 && (t.Stav & kSmer) == 0) r.h = TratoveKoleje[p].X % 1000;
  r.nadSebou = (t.Stanice.Znak(2) == '0' || (t.Priznaky & kPopiskyNadSebou)) ? 1 : 0;
  r.zaklad = int(t.Y) - 17 * r.nadSebou - ((t.Priznaky & kPopiskyObracene) ? 0 : 2);
  r.smer = ((t.Priznaky & kPopiskyObracene) && r.nadSebou == 0) ? -1 : 1;
  r.sirkaPoznamky = (t.Priznaky & kUzavery) ? 10 : 0;
  return r;
}

// The rows shown: one per section, one fewer beside notes; a row count of
// the track replaces it; never more than the run slots.
int PocetRadku(const TTratovaKolej& t, const RadkyPopisku& r) {
  if (t.Y == 0) return 0;
  int n = std::abs(int(t.PrvniUsek) - int(t.PosledniUsek)) + (r.sirkaPoznamky == 0 ? 1 : 0);
  if (t.Rezim != 0) n = t.Rezim;
  return std::min(n, kMaxRadku);
}

// The cell of a row: the text's top left lies one pixel above it. Stacked
// rows climb 8 pixels each whichever way the track counts them.
TBunkaPopisku Bunka(const TTratovaKolej& t, const RadkyPopisku& r, int radek) {
  const int ty = r.zaklad - 16 * r.nadSebou * (radek - 1) + 8 * radek * r.smer - 4;
  const int lx = int(t.X) + t.Hodnota + r.h;
  return {lx, ty + 1, lx + 30, ty + 7};
}

void KresliTrat(long i, bool sPartnerem) {
  TTratovaKolej& t = TratoveKoleje[i];
  const int x = t.X, y = t.Y;
  if (x == 0 && y == 0) return;
  Obdelnik(x - 1, y - 3, x + 4, y + 1, 0);

  int f = (t.Stav & kVyluka) ? 14 : (t.Stav & kObsazena) ? 12 : (t.Stav & kVolna) ? 8 : 9;
  const uint8_t blik = t.StavPohybu;
  if ((blik & kBlikMaska) == kBlikSymbol && FazeBlikani == 0) f = 0;
  Cara(x - 1, y - 1, x + 4, y - 1, f);

  const bool doleva = ((t.Stav & kSmer) != 0) != ((t.Priznaky & kSipkaZrcadlena) != 0);
  if (!doleva) {
    Cara(x + 3, y - 2, x + 3, y, f);
    Cara(x + 2, y - 3, x + 2, y + 1, f);
  } else {
    Cara(x, y - 2, x, y, f);
    Cara(x + 1, y - 3, x + 1, y + 1, f);
  }
  if (blik & kBlikSymbol) return;

  const int k = (blik & kBlikKoncovyBoxCerveny) ? 12 : 0;
  if (t.Priznaky & kKoncovyBoxVpravo)
    Obdelnik(x + 8, y - 2, x + 11, y + 1, k);
  else if (t.Priznaky & kKoncovyBoxVlevo)
    Obdelnik(x - 8, y - 2, x - 5, y + 1, k);

  if (f == 8 || f == 14) {
    // A line marked free may still hold a train that entered it without
    // clearing the mark: the sections it occupies keep their colour, so that
    // no following train is let into them.
    const int od = std::min(t.PrvniUsek, t.PosledniUsek), po = std::max(t.PrvniUsek, t.PosledniUsek);
    for (int s = od; s <= po; ++s)
      if (f != 8 || !Useky.Platny(s) || Useky[s].Vlak == 0 || Useky[s].Barva != 12) KresliUsek(s, f);
  }

  const long p = Partner(t);
  if (p != 0 && sPartnerem) {
    TTratovaKolej& partner = TratoveKoleje[p];
    partner.Stav = t.Stav;
    partner.CasZmeny = t.CasZmeny;
    KresliTrat(p, false);
  }
}

void KresliVlaky(long i, bool smazat, bool sPartnerem) {
  TTratovaKolej& t = TratoveKoleje[i];
  const RadkyPopisku r = UrciRadky(t);
  if (t.Y == 0) return;
  const int n = PocetRadku(t, r);

  for (int radek = 1; radek <= n; ++radek) {
    int barvaPopisku = 3, barvaPoznamky = 12;
    if (radek == 1 && (t.Stav & kPrvniDrzenNavestidlem)) barvaPopisku = 12, barvaPoznamky = 14;

    const long vlak = VlakSlotu(t.SlotyVlaku[radek - 1]);
    const TBunkaPopisku c = Bunka(t, r, radek);
    if (smazat) Obdelnik(c.x1, c.y1, c.x2 + r.sirkaPoznamky, c.y2, 0);
    if (vlak != 0) TextSpec(c.x1, c.y1 - 1, barvaPopisku, TextVlaku(vlak, 6));
    if (r.sirkaPoznamky != 0)
      TextSpec(c.x2, c.y1 - 1, barvaPoznamky, Kopiruj(t.Odjezdy.view(), 2 * radek - 1, 2));
  }

  const long p = Partner(t);
  if (p != 0 && sPartnerem) {
    TTratovaKolej& partner = TratoveKoleje[p];
    std::copy(std::begin(t.SlotyVlaku), std::end(t.SlotyVlaku), std::begin(partner.SlotyVlaku));
    partner.PocetVlaku = t.PocetVlaku;
    partner.Odjezdy = t.Odjezdy;
    KresliVlaky(p, smazat, false);
  }
}

void KresliPrvniVlak(long i, int barva, bool sPartnerem) {
  TTratovaKolej& t = TratoveKoleje[i];
  const RadkyPopisku r = UrciRadky(t);
  const long vlak = VlakSlotu(t.SlotyVlaku[0]);
  if (vlak == 0 || (Vlaky[vlak].Priznaky & kBezPopiskuNaTrati)) return;

  const TBunkaPopisku c = Bunka(t, r, 1);
  TextSpec(c.x1, c.y1 - 1, barva, TextVlaku(vlak, 8));
  if (r.sirkaPoznamky != 0) TextSpec(c.x2, c.y1 - 1, barva == 12 ? 14 : 12, Kopiruj(t.Odjezdy.view(), 1, 2));
  if (barva == 12)
    t.Stav |= kPrvniDrzenNavestidlem;
  else
    t.Stav &= uint8_t(~kPrvniDrzenNavestidlem);

  const long p = Partner(t);
  if (p != 0 && sPartnerem) KresliPrvniVlak(p, barva, false);
}

}  // namespace

void KresliTratovouKolej(long trat) {
  if (TratoveKoleje.Platny(trat)) KresliTrat(trat, true);
}

void KresliUsek(long usek, int barva) {
  if (Profil().edice) return KresliUsekTelvo(usek, barva);
  KresliRetezUseku(usek, barva, false);
}

void KresliRetezUseku(long usek, int barva, bool skrytyKonci) {
  // A section draws its continuation sections with it. The chain is followed
  // once: it ends at a section already drawn or at a number that names no
  // section. Background lines follow in reverse order, as the continuation
  // is drawn before the section's own lines.
  std::array<long, kMezUseku + 1> retez{};
  std::bitset<kMezUseku + 1> navstiven;
  size_t pocet = 0;
  for (long s = usek; Useky.Platny(s) && pocet < retez.size(); s = Useky[s].Pokracovani) {
    if (s <= kMezUseku) {
      if (navstiven[size_t(s)]) break;
      navstiven[size_t(s)] = true;
    }
    retez[pocet++] = s;
    if (skrytyKonci && Useky[s].Y == 0) break;
  }

  for (size_t j = 0; j < pocet; ++j) {
    TUsek& u = Useky[retez[j]];
    u.Barva = uint8_t(barva);
    if (u.Y == 0) continue;
    if (u.Priznaky & kDlouhyUsek)
      Cara(u.X - 12, u.Y, u.X + 16, u.Y, barva);
    else
      Cara(u.X, u.Y, u.X + 4, u.Y, barva);
  }
  for (size_t j = pocet; j-- > 0;) {
    const TUsek& u = Useky[retez[j]];
    if (skrytyKonci && u.Y == 0) continue;
    if (u.PrvniCara != 0) KresliRetezCar(u.PrvniCara, barva);
  }
}

void KresliVlakyNaTrati(long trat, bool smazat) {
  if (TratoveKoleje.Platny(trat)) KresliVlaky(trat, smazat, true);
}

void KresliVlakNaTrati(long trat, int barva) {
  if (TratoveKoleje.Platny(trat)) KresliPrvniVlak(trat, barva, true);
}

int PocetRadkuPopisku(long trat) {
  if (!TratoveKoleje.Platny(trat)) return 0;
  const TTratovaKolej& t = TratoveKoleje[trat];
  return PocetRadku(t, UrciRadky(t));
}

TBunkaPopisku BunkaPopisku(long trat, int radek) {
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  return Bunka(t, UrciRadky(t), radek);
}

void KresliVariantniBod(long bod, int barva) {
  const TVariantniBod& v = ZaznamNeboNula(VariantniBody, bod);
  if (v.X == 0 && v.Y == 0) return;
  if (barva == 10 || barva == 15) ZobrazVariantniBody(0);
  Cara(v.X, v.Y - 2, v.X, v.Y + 2, barva);
}
