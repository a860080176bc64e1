// The command-queue window of a station in the header strip (x 67..238,
// y 0..82): five rows, the station's name on top and the buttons "VŠE"
// (mark all) and "ANO" (delete the marked) at the bottom.
#include <string>

#include "core/sluzby.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "panel/kresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"

namespace {

// The paint box lies at the window's left edge, so its offset in the window
// is 0; the window's x are given relative to it.
constexpr int L = 0;

constexpr int kPocetMist = 5;

std::string_view PredponaPrikazu(uint8_t druh) {
  switch (druh & 0x0F) {
    case PrikazVlakovaCesta: return "VC ";
    case PrikazPosunZHlavniho:
    case PrikazPosunZSeradovaciho: return "PC ";
    case PrikazVlakovaNaObsazenou: return "VCRP ";
    default: return "";
  }
}

bool MaPrikaz(const TStanice& st, int n) { return st.TextyPrikazu[n - 1] != kPrazdnyPrikaz; }

}  // namespace

void OtevriZasobnik(char pismeno, bool otevrit) {
  const TStanice* st = StaniceDlePismene(pismeno);
  if (!st) return;
  PodkladSeznamu(0);
  Obdelnik(67 - L, 0, 238 - L, 82, otevrit ? 8 : 0);
  if (!otevrit) {
    NastavPoziciMysi(PoziceMysiPredMenu.X, PoziceMysiPredMenu.Y);
    return;
  }
  Obrys(69 - L, 4, 236 - L, 78, 0);
  Cara(134 - L, 4, 170 - L, 4, 8);
  Cara(122 - L, 78, 182 - L, 78, 8);
  NastavPoziciMysi(120 - L, 20);
  Text(144 - L, 1, 0, st->Nazev.view(), "spec8");
  Text(129 - L, 73, 0, "VŠE", "spec8");
  Text(159 - L, 73, 0, "ANO", "spec8");
  VyberZasobniku = {};
  KresliZasobnik(pismeno);
}

void KresliZasobnik(char pismeno) {
  if (Profil().edice) return KresliZasobnikTelvo(pismeno);
  const TStanice* st = StaniceDlePismene(pismeno);
  if (!st || st->Hranice < 0) return;
  for (int i = 1; i <= kPocetMist; ++i)
    KresliRadekZasobniku(i, PredponaPrikazu(st->DruhyPrikazu[i - 1]), st->TextyPrikazu[i - 1].view(), 35);
}

void KresliRadekZasobniku(int i, std::string_view predpona, std::string_view text, long delka) {
  Obdelnik(72 - L, 11 * i + 2, 233 - L, 11 * i + 12, VyberZasobniku[i] ? 6 : 8);
  Text(72 - L, 11 * i + 3, 0, Kopiruj(std::string(predpona) + std::string(text), 1, delka), "spec5");
}

void CvaklaMysZasobnik(int x, int y) {
  const char pismeno = char(OtevrenyZasobnik + 64);
  const TStanice* st = StaniceDlePismene(pismeno);
  if (!st || OtevrenyZasobnik == 0) return;
  if (x > 235 - L) return;
  const int r = y / 11;
  if (r >= 1 && r <= kPocetMist) {
    if (MaPrikaz(*st, r)) {
      PrepniVyber(VyberZasobniku[r]);
      KresliZasobnik(pismeno);
    }
  } else if (r == 6 || r == 7) {
    if (126 - L < x && x < 145 - L) {
      for (int n = 1; n <= kPocetMist; ++n)
        if (MaPrikaz(*st, n)) VyberZasobniku[n] = 1;
      KresliZasobnik(pismeno);
    } else if (156 - L < x && x < 175 - L) {
      SmazVybranePovely(pismeno);
    }
  }
}

void SmazVybranePovely(char pismeno) {
  TStanice* st = StaniceDlePismene(pismeno);
  if (!st) return;
  // From the back, so that the marks of the remaining entries stay valid.
  for (int n = kPocetMist; n >= 1; --n)
    if (VyberZasobniku[n]) PosunZasobnik(pismeno, n, 'P');
  OtevriZasobnik(pismeno, false);
  if (st->Rezim == 'K') PrepniRezimStanice(pismeno, 0);
  KresliStanici(pismeno);
  OtevrenyZasobnik = 0;
}

void PrepniVyber(uint8_t& vyber) { vyber = vyber == 0 ? 1 : 0; }
