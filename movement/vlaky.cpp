/*
 * Keeps the points, the score and a few fixed columns of each run's timetable line. The class read
 * from the category is the index into BodyTridy, from which a settlement fills the run's budget.
 * Penalties lower that budget unseen, and VyrovnejBodyVlakuDle moves what is left into Skore,
 * while PrictiSkore bypasses the budget. The functions that take a run go through Vlak(), so a
 * number that is no record ends them early.
 */
#include "movement/vlaky.h"

#include <algorithm>
#include <cstdint>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/stav.h"
#include "panel/ukazatele.h"

namespace {

TVlak* Vlak(long n) { return JeZaznamVlaku(n) ? &Vlaky[n] : nullptr; }

}  // namespace

uint8_t UrciTriduVlaku(std::string_view radek) {
  std::string kategorie = Kopiruj(radek, 12, 3);
  if (Znak(kategorie, 1) == 'M' && Znak(kategorie, 2) != 'n') Smaz(kategorie, 1, 1);
  kategorie = OrizniMezery(kategorie);
  // "MOs" becomes "Os", found at position 30 of the table; the character before it, at index 28,
  // is '3', the class.
  const long p = Pozice(kategorie, TabulkaKategorii);
  // A category found inside an entry ("x", "n", "2R") has no class digit in
  // front of it: it counts as not found.
  const char trida = p > 1 ? TabulkaKategorii[size_t(p - 2)] : ' ';
  return trida >= '1' && trida <= '8' ? uint8_t(trida - '0') : 8;
}

void OdectiBodyVlaku(long vlak, int32_t body) {
  TVlak* v = Vlak(vlak);
  if (!v) return;
  // The 64-bit difference cannot overflow. Points given back may lift the budget above the class's
  // points, since just INT32_MAX bounds it here.
  const int64_t zbytek = int64_t(v->Body) - body;
  v->Body = zbytek < 0 ? 0 : int32_t(std::min<int64_t>(zbytek, INT32_MAX));
}

void VyrovnejBodyVlaku(long vlak, uint8_t trida) {
  if (Profil().edice) return VyrovnejBodyVlakuTelvo(vlak, trida);
  VyrovnejBodyVlakuDle(vlak, trida, false);
}

void VyrovnejBodyVlakuDle(long vlak, uint8_t trida, bool strop) {
  TVlak* v = Vlak(vlak);
  // The class indexes BodyTridy, so a value outside 1..8 must stop here.
  if (!v || trida < 1 || trida > 8) return;
  if (strop && v->Body > BodyTridy[trida]) v->Body = BodyTridy[trida];
  // The score is announced before and after the change, so the updates must stay between the two
  // calls. With class 3 and a budget of 9, SkoreMax grows by 15, Skore by 9, and the budget
  // returns to 15.
  OznamZmenuBodu('S');
  SkoreMax += BodyTridy[trida];
  Skore += v->Body;
  v->Body = BodyTridy[trida];
  OznamZmenuBodu('Z');
  KresliSkore();
}

void PrictiSkore(int32_t body) {
  OznamZmenuBodu('S');
  const int64_t s = int64_t(Skore) + body;
  Skore = s < 0 ? 0 : int32_t(std::min<int64_t>(s, INT32_MAX));
  OznamZmenuBodu('P');
  KresliSkore();
}

void ZmenDelkuVlaku(long vlak, int32_t delta) {
  TVlak* v = Vlak(vlak);
  if (!v || v->RadekVlaku.empty()) return;
  const std::string text = DvaZnakyCisla(CtiCislo(Usek(v->RadekVlaku.view(), 25, 2)) + delta);
  std::string radek = v->RadekVlaku.str();
  // Padding to 26 makes sure that columns 25 and 26 exist before they are written.
  radek = DoplnZprava(radek, ' ', 26);
  NastavZnak(radek, 25, text[0]);
  NastavZnak(radek, 26, text[1]);
  v->RadekVlaku = radek;
}

uint8_t CtiRychlostVlaku(long vlak) {
  const TVlak* v = Vlak(vlak);
  return v ? uint8_t(CtiCislo(Usek(v->RadekVlaku.view(), 20, 2))) : 0;
}

std::string SestavCisloVlaku(long vlak) {
  const TVlak* v = Vlak(vlak);
  if (!v) return "";
  const std::string cislo = OrizniZleva(Kopiruj(v->RadekVlaku.view(), 1, 5));
  if (v->PredcisliVlaku == 0) return cislo;
  // Prefix 2 with number "123" gives "200123".
  return Kopiruj(PrevedCisloNaText(v->PredcisliVlaku) + DoplnZleva(cislo, '0', 5), 1, 8);
}

void ProhodSlova(uint16_t& a, uint16_t& b) {
  const uint16_t c = a;
  a = b;
  b = c;
}

std::string CisloBezMezer(std::string_view radek) { return OrizniMezery(Kopiruj(radek, 1, 5)); }

std::string NazevStaniceZprav(char pismeno) {
  if (pismeno < 'A' || pismeno > 'Z') return "";
  return ZaznamNeboNula(Stanice, pismeno - 'A' + 1).Nazev.str();
}
