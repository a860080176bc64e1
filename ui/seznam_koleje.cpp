// F3: what is coming on a line, in the header's popup box.
#include <algorithm>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "timetable/cas.h"
#include "timetable/stav.h"
#include "ui/info_texty.h"
#include "ui/mys.h"
#include "ui/seznamy.h"

namespace {

constexpr int kBarva = 3;
constexpr int kRadku = 7;

// The line track whose marker lies within 7 by 6 pixels of the point.
long NajdiTratSeznamu(int x, int y) {
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const TTratovaKolej& k = TratoveKoleje[t];
    if (k.X - 7 < x && x < k.X + 7 && k.Y - 6 < y && y < k.Y + 6) return t;
  }
  return 0;
}

// The line track whose marker, as it is drawn, holds the point.
long NajdiKreslenouTrat(int x, int y) {
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const TTratovaKolej& k = TratoveKoleje[t];
    if (k.X - 1 <= x && x <= k.X + 4 && k.Y - 3 <= y && y <= k.Y + 1) return t;
  }
  return 0;
}

// The consent box whose straight piece ('R' and its length) lies under the
// point.
long NajdiSouhlasSeznamu(int x, int y) {
  for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
    const uint16_t kod = Souhlasy[b].Prvek;
    if (kod <= 4000) continue;
    const TKolejovyDil& p = ZaznamNeboNula(KolejoveDily, kod % 1000);
    if (p.Tvar.Znak(1) != 'R') continue;
    const int delka = CtiCislo(Usek(p.Tvar.view(), 2, 2));
    if (p.X - 1 < x && x < p.X + delka + 1 && p.Y - 6 < y && y < p.Y + 6) return b;
  }
  return 0;
}

// The station whose list a line track shows: the one its link names by the
// line's first or last section, else the end its flags point to; a blank
// when none.
char StaniceTrate(const TTratovaKolej& t) {
  char s = ' ';
  switch (t.Priznaky & 0x1E) {
    case 0x02: case 0x08: case 0x0A: s = t.Stanice.Znak(1); break;
    case 0x04: case 0x10: case 0x14: s = t.Stanice.Znak(3); break;
    default: break;
  }
  for (long i = 1; i <= Stanice.Pocet() && i <= 26; ++i) {
    const std::string_view spojeni = Stanice[i].Spojeni.view();
    const int32_t usek = CtiCislo(Usek(spojeni, 2, 3));
    if ((Znak(spojeni, 1) == 'S' && usek == t.PrvniUsek) || (Znak(spojeni, 1) == 'L' && usek == t.PosledniUsek)) {
      s = char('A' + i - 1);
      break;
    }
  }
  return s;
}

// One row of the run-schedule list: "Sv" and the train (or " * " for a set
// that names no station track) padded to 9, then the time.
std::string RadekZaznamu(const TZaznamHDKV& z) {
  std::string cas = z.Cas.str();
  if (Znak(cas, 1) == '0') NastavZnak(cas, 1, ' ');
  Vloz(".", cas, 3);
  std::string vlak = z.Vlak.str();
  const char posledni = Znak(vlak, long(vlak.size()));
  if (posledni > '9') vlak = ZaznamNeboNula(Stanice, posledni - 'A' + 1).Nazev.str();
  vlak = (z.Kolej == 0 ? " * " : "Sv ") + vlak;
  return Kopiruj(DoplnZleva(vlak, ' ', 9) + " " + cas, 1, 20);
}

}  // namespace

constexpr TPravidlaSeznamuKoleje kPravidlaSdilena = {.tratDleKresby = false, .seznamSouhlasu = true};

void ZobrazSeznamVlakuKoleje() {
  if (Profil().edice) return ZobrazSeznamVlakuKolejeTelvo();
  ZobrazSeznamVlakuKolejeDle(kPravidlaSdilena);
}

void ZobrazSeznamVlakuKolejeDle(const TPravidlaSeznamuKoleje& pravidla) {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  const long t = pravidla.tratDleKresby ? NajdiKreslenouTrat(x, y) : NajdiTratSeznamu(x, y);
  if (t == 0) {
    if (!pravidla.seznamSouhlasu) return;
    if (const long b = NajdiSouhlasSeznamu(x, y); b > 0) KresliSeznamVlakuKoleje(b);
    return;
  }
  const TTratovaKolej& k = TratoveKoleje[t];
  if ((k.Priznaky & 0x1E) == 0) return;
  const char s = StaniceTrate(k);
  if (JeStaniceOblasti(s)) SeznamVlakuStanice(t, s);
}

std::vector<std::string> SestavSeznamZaznamu(long souhlas) {
  std::vector<std::string> radky;
  const long pocet = std::min<long>(PocetZaznamuHDKV, kMaxZaznamuHDKV);
  if (pocet <= 0) return radky;
  // The pointer may stand past the last record once the day's are done.
  long i = std::clamp<long>(UkazatelHDKV, 1, pocet);
  for (long krok = 0; krok < pocet && long(radky.size()) < kRadku; ++krok) {
    const TZaznamHDKV& z = ZaznamyHDKV[i];
    if (z.Souhlas == souhlas && JedeVDen(Nastaveni[NastDen], z.Den, "", 2)) radky.push_back(RadekZaznamu(z));
    i = i % pocet + 1;
  }
  return radky;
}

void KresliSeznamVlakuKoleje(long souhlas) {
  if (OtevrenyZasobnik != 0) {
    OtevriZasobnik(char('A' + OtevrenyZasobnik - 1), false);
    OtevrenyZasobnik = 0;
  }
  PodkladSeznamu(1);
  KonecSeznamu = CasZa(150);
  const std::vector<std::string> radky = SestavSeznamZaznamu(souhlas);
  for (size_t r = 0; r < radky.size(); ++r) Text(190, 4 + 10 * int(r), kBarva, radky[r], "spec8");
}
