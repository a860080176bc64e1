/*
 * Turns a run's line of fixed columns and its itinerary of three-character groups into text rows,
 * and draws them in the popup box. Composing and drawing are separate: the rows are built first as
 * plain strings, then placed by row number. Times are looked up through the run's own record, so
 * while the rows are built that record may briefly hold a changed itinerary, which is put back
 * before the rows are returned. A key press finds the run under the mouse and takes the same path
 * as a direct call.
 */
#include "ui/jizdni_rad.h"

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/itinerar.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "ui/info_texty.h"
#include "ui/mys.h"

namespace {

constexpr int kBarva = 3;
constexpr int kRadku = 6;

int RadekY(int r) { return 4 + 10 * r; }

// The head row: category, number (and the continuing number), "Mim." for an
// untimed train or one with a number prefix.
std::string Zahlavi(std::string_view l, uint16_t predcisli) {
  std::string c = KopirujDoplnene(l, 12, 3);
  // In the area "04" numbers beginning with "24" lose their own category: "MSv" for one that
  // starts with 'M' but not "Mn", "Sv" for the rest.
  if (KodOblasti == "04" && KopirujDoplnene(l, 1, 2) == "24")
    c = ZnakNeboMezera(l, 12) == 'M' && ZnakNeboMezera(l, 13) != 'n' ? "MSv" : "Sv ";
  const std::string cislo = KopirujDoplnene(l, 1, 5), dalsi = KopirujDoplnene(l, 39, 5);
  std::string h = OrizniMezery(c) + " " + OrizniMezery(cislo);
  if (dalsi != "     " && dalsi != cislo) h += "/" + OrizniMezery(dalsi);
  // The first digit of an hour is at most 2, so a greater one, as in "9999", is no time of day.
  if (ZnakNeboMezera(l, 7) > '2' || predcisli > 0) h = "Mim." + h;
  return h;
}

// The position of the last group of the stop text whose letter is not a
// blank; 0 when there is none.
long PosledniSkupina(std::string_view s) {
  long posledni = 0;
  for (long p = 1; p <= long(s.size()); p += 3)
    if (Znak(s, p) != ' ') posledni = p;
  return posledni;
}

// A time's '0' shown as a blank.
std::string BezNuly(std::string t) {
  // "0930" becomes " 930"; the width stays the same, which the tests on the fourth character and
  // the dot at position 3 rely on.
  if (Znak(t, 1) == '0') NastavZnak(t, 1, ' ');
  return t;
}

}  // namespace

std::string FormatujOdchylkuVlaku(long vlak) {
  const int32_t d = ZaznamNeboNula(Vlaky, vlak).Zpozdeni;
  if (d == 1000) return " ";
  if (d > 0) return Kopiruj("+" + PrevedCisloNaText(d), 1, 4);
  return Kopiruj(PrevedCisloNaText(d), 1, 4);
}

std::string OcistiKodZastavky(std::string_view text) {
  if (Znak(text, 1) == '*') return "     ";
  return Kopiruj(text, 1, 5);
}

// The run's record is changed on the way and restored from `kopie` at the end, so no return may be
// added between the loop and that restoring line. An unusable run gives seven empty rows, never a
// shorter vector.
std::vector<std::string> SestavJizdniRadVlaku(long vlak) {
  std::vector<std::string> radky(kRadku + 1);
  if (PlatnyVlak(vlak) == 0) return radky;
  TVlak& v = Vlaky[vlak];
  const std::string kopie = v.RadekVlaku.str();
  radky[0] = Zahlavi(kopie, v.PredcisliVlaku);

  const std::string s = Kopiruj(kopie, 44, 255);
  const char c16 = ZnakNeboMezera(kopie, 16), c17 = ZnakNeboMezera(kopie, 17), c18 = ZnakNeboMezera(kopie, 18),
             c22 = ZnakNeboMezera(kopie, 22), c38 = ZnakNeboMezera(kopie, 38), c44 = ZnakNeboMezera(kopie, 44);
  long p = 0;
  // The view starts at the station the run stands in. Without one it starts at the first group
  // whose letter is neither blank nor 'Z' or beyond, and failing that at the beginning.
  if (v.PismenoStanice != ' ' && v.PismenoStanice != '\0') p = NajdiZnakVeSkupine(v.PismenoStanice, s);
  if (p == 0)
    for (long q = 1; q <= long(s.size()); q += 3)
      if (Znak(s, q) != ' ' && Znak(s, q) < 'Z') {
        p = q;
        break;
      }
  if (p == 0) p = 1;
  const long posledni = PosledniSkupina(s);

  char b = ' ';
  int n = 1;
  do {
    b = ZnakNeboMezera(s, p);
    // After the reversal or hand-over station the times come from the
    // itinerary that follows it.
    if (b == c17 && b != ' ') v.RadekVlaku = OznacProjeteStanice(kopie, b, 3);
    // A station with X 0 gets no row, except as the first group of the itinerary. Its place in the
    // box still stays empty, since `n` is counted up regardless.
    const bool bezBoxu = ZaznamNeboNula(Stanice, b - 'A' + 1).X == 0 && p != 1;
    if (JeStaniceOblasti(b) && !bezBoxu) {
      std::string a = BezNuly(OcistiKodZastavky(UrciCasVeStanici(vlak, b, 1)));
      std::string e = BezNuly(OcistiKodZastavky(UrciCasVeStanici(vlak, b, 2)));
      // At the station where the run enters there is no arrival to show, so only the departure
      // remains.
      if (p == 1 && c16 == c44) {
        a = "    ";
      } else {
        // Equal times mean no separate arrival is worth showing, except at the destination, where
        // the departure is dropped instead if its group is the last one.
        if (b != c18 && a == e) a = "    ";
        // After a reversal the destination's group is found in the
        // itinerary that follows it.
        const long prvni = NajdiZnakVeSkupine(b, Kopiruj(v.RadekVlaku.view(), 44, 255));
        if (b == c18 && prvni == posledni && a == e) e = "    ";
      }
      if (a == e && ZnakNeboMezera(e, 4) != ' ') a = "    ";
      // "1234" becomes "12.34", and a blank time gets a fifth blank, so the departure column stays
      // in line in rows without an arrival.
      Vloz(ZnakNeboMezera(a, 4) != ' ' ? "." : " ", a, 3);
      if (ZnakNeboMezera(e, 4) != ' ') Vloz(".", e, 3);
      std::string znacka;
      // Later tests overwrite earlier ones, so " PK" wins over "OSA" at the same station. Taking
      // 32 from a small letter gives its capital, 'c' to 'C'.
      if (b == c17 && c38 == 'o') znacka = "OSA";
      if (c22 >= 'a' && c22 <= 'z' && char(c22 - 32) == b) znacka = "NTP";
      if (c22 < 'Z' && c22 == b) znacka = " PK";
      std::string radek = Kopiruj(Kopiruj(ZaznamNeboNula(Stanice, b - 'A' + 1).Nazev.view(), 1, 3) + " ", 1, 4);
      radek = Kopiruj(radek + a, 1, 12);
      // The last group has nothing after it, so its row ends with the arrival and carries neither
      // departure nor mark.
      if (ZnakNeboMezera(s, p + 3) != ' ')
        radek += OrizniMezery(e).empty() ? " " + znacka : " " + e + " " + znacka;
      radky[size_t(n)] = radek;
    }
    ++n;
    // Two neighbouring groups with the same letter are one station, so both are stepped over and
    // it does not get a second row.
    p += ZnakNeboMezera(s, p + 3) == b ? 6 : 3;
  } while (n <= kRadku && b != ' ');
  v.RadekVlaku = kopie;
  return radky;
}

void ZobrazJizdniRadVlaku(long vlak) {
  if (PlatnyVlak(vlak) == 0) return;
  // The open stack is numbered from 1, and 1 stands for 'A'. It is closed and its number cleared
  // before the box is drawn.
  if (OtevrenyZasobnik != 0) {
    OtevriZasobnik(char('A' + OtevrenyZasobnik - 1), false);
    OtevrenyZasobnik = 0;
  }
  const std::vector<std::string> radky = SestavJizdniRadVlaku(vlak);
  PodkladSeznamu(1);
  KonecSeznamu = CasZa(300);
  Text(190, RadekY(0), kBarva, radky[0], "spec8");
  const std::string d = FormatujOdchylkuVlaku(vlak);
  // Six pixels are allowed per character, so the delay always ends at 310: "+5" starts at 298, "0"
  // at 304.
  Text(310 - 6 * int(d.size()), RadekY(0), kBarva, d, "spec8");
  for (int n = 1; n <= kRadku; ++n)
    if (!radky[size_t(n)].empty()) Text(190, RadekY(n), kBarva, radky[size_t(n)], "spec8");
}

void KlavesaJizdniRadVlaku() {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  long vlak = 0;
  // A track window without a valid run leaves 0, and the search goes on to the line.
  if (const long kolej = NajdiOknoKolejeNaPozici(x, y); kolej > 0) vlak = PlatnyVlak(StanicniKoleje[kolej].Vlak);
  if (vlak == 0) vlak = NajdiVlakNaTrati(x, y);
  if (vlak > 0) ZobrazJizdniRadVlaku(vlak);
}
