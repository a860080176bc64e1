#include "panel/detail.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/stav.h"
#include "core/texty.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"

namespace {

constexpr int kSvetle = 15, kZluta = 14, kZelena = 10, kCervena = 12, kModra = 9;
// The grey of the left edge of the white bands and tags.
constexpr int kSeda = 8;

bool Den() { return FazeDne >= 3; }
bool Zobrazit() { return Nastaveni[NastZobrazNavestidla] != 0; }
bool Bit(uint32_t slovo, int bit) { return (slovo >> bit) & 1u; }

void ZapomenSvetla() {
  BlikajiciSvetlo1.X = 0;
  BlikajiciSvetlo2.X = 0;
}

// Lights a lamp and, when it blinks, registers it as the blinking lamp.
void Rozsvit(int x, int y, int barva, TBlikajiciSvetlo* blika = nullptr) {
  KresliZarovku(x, y, barva);
  if (!blika) return;
  blika->X = x;
  blika->Y = y;
  blika->Barva = blika->Aktualni = uint8_t(barva);
}

// The names of the view: the short name of the station whose letter begins
// the name, and the rest of the name, its right end kept in place.
void Jmena(std::string_view jmeno, int xStanice, int xZbytku) {
  const int barva = Den() ? 3 : 8;
  if (const TStanice* st = StaniceDlePismene(Znak(jmeno, 1))) Text(xStanice, 1, barva, st->Nazev.str(), "spec8");
  const int n = int(jmeno.size());
  Text(xZbytku - 3 * (n - 1), 10, barva, Kopiruj(jmeno, 2, 10), "spec8");
}

// A white band or tag with its grey left edge.
void BilyPas(int x1, int y1, int x2, int y2) {
  if (y2 < y1) return;
  Obdelnik(x1, y1, x2, y2, kSvetle);
  Cara(x1, y1, x1, y2, kSeda);
}

void SmazPole(int x1, int y1, int x2, int y2, int barva) { Obdelnik(x1, y1, x2, y2, barva); }

}  // namespace

// --- Primitives ---

plat::Rgb ZtmavBarvu(plat::Rgb v) {
  uint8_t r = plat::RedOf(v), g = plat::GreenOf(v), b = plat::BlueOf(v);
  if (r > 128) r = uint8_t(r - 128);
  if (g > 128) g = uint8_t(g - 128);
  if (b > 128) b = uint8_t(b - 128);
  return plat::RgbOf(r, g, b);
}

void KresliZarovku(int x, int y, int c) {
  if (c < 0 || c > 22) return;
  Obdelnik(x - 1, y - 2, x + 1, y + 2, c);
  Obdelnik(x - 2, y - 1, x + 2, y + 1, c);
  const plat::Rgb stin = ZtmavBarvu(Paleta[c]);
  BodBarvou(x - 1, y, stin);
  BodBarvou(x + 1, y, stin);
  BodBarvou(x, y - 1, stin);
  BodBarvou(x, y + 1, stin);
}

void KresliPruh(int x, int y, int c) {
  for (int i = 0; i <= 3; ++i) {
    Cara(x + 3 * i, y, x + 3 * i + 1, y, c);
    Cara(x + 3 * i, y - 1, x + 3 * i + 1, y - 1, c);
  }
}

int PocetSvetel(uint16_t f) { return 4 + Bit(f, 0) + (Bit(f, 0) && Bit(f, 2) ? 1 : 0); }
int PocetPruhu(uint16_t f) { return int(Bit(f, 1) + Bit(f, 3) + Bit(f, 4)); }
int VyskaStozaru(uint16_t f) { return 8 * PocetSvetel(f) + 8 + 3 * PocetPruhu(f); }

// --- Main signal ---

void ZobrazDetailNavestidla(long i) {
  if (!Zobrazit() || !HlavniNavestidla.Platny(i)) return;
  SmazPole(316, 0, 354, 80, 0);
  SmazPole(355, -10, 385, 80, (HlavniNavestidla[i].Priznaky2 & 0x04) ? 22 : 11);
  DetailPrejezduId = 0;
  DetailNavestidla(i);
}

void DetailNavestidla(long i) {
  if (!HlavniNavestidla.Platny(i)) return;
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  const uint16_t f = n.Priznaky, f2 = n.Priznaky2;
  const int m = VyskaStozaru(f);
  const bool most = Bit(f, 9);
  // 1. Mounting: on a mast at the top, or hanging lower from a bridge.
  const int g = most ? 353 : 355, b = most ? 61 - m : 0;
  ZapomenSvetla();
  const int k = (f2 & 0x04) ? 22 : 11;

  // 2. Names.
  const std::string jmeno = n.Jmeno.str();
  Jmena(jmeno, g - 26, g - 17);

  // 3. The bridge: two beams and the diagonals of its frame between them.
  if (most) {
    const int barva = FazeDne == 4 ? 21 : 0;
    Obdelnik(355, 34, 385, 37, barva);
    Obdelnik(355, 64, 385, 69, barva);
    for (int d = 0; d <= 3; ++d) {
      if (i % 3 == 1) Cara(356 + d, 38, 381 + d, 63, barva);
      if (i % 3 == 2) Cara(356 + d, 63, 381 + d, 38, barva);
    }
  }

  // 4. The head, the mast, the cap and the rounded corners.
  Obdelnik(g + 8, b + 2, g + 22, b + 2 + m, 0);
  if (!most && !(f2 & 0x04))
    for (int d = 0; d <= 2; ++d) Cara(g + 14 + d, b + m + 1, g + 14 + d, b + 79, 0);
  Cara(g + 14, b + 1, g + 16, b + 1, 0);
  Bod(g + 8, b + 2, k);
  Bod(g + 22, b + 2, k);
  Bod(g + 8, b + 2 + m, k);
  Bod(g + 22, b + 2 + m, k);

  // 5. The plate under the head (red by day against the sky).
  const int p = (Den() && k == 11) ? 4 : 0;
  Obdelnik(g + 12, b + m + 3, g + 18, b + m + 6, p);
  if (most) Obdelnik(g + 24, 29, g + 26, 63, p);

  // 6. By day the mast is a red pole with white bands; on a bridge two
  // white tags.
  if (p == 4) {
    const int uzke = Bit(f, 6);
    if (!most) {
      Obdelnik(g + 14, m + 3, g + 16, 79, 4);
      const int s = uzke ? 4 : 6, w = s - uzke;
      for (int y = m + 17; y < 79; y += 9 + s) BilyPas(g + 14, y, g + 16, std::min(y + w - 1, 79));
    } else {
      const int t = uzke ? 0 : 1;
      BilyPas(g + 24, 39 - t, g + 26, 41 + t);
      BilyPas(g + 24, 53 - t, g + 26, 55 + t);
    }
  }

  // 7. Every lamp position dark; the lower yellow and the strips lie one
  // position lower on a head of six.
  for (int j = 1; j <= PocetSvetel(f); ++j) KresliZarovku(g + 15, b + 8 * j, 0);
  const int e = (Bit(f, 0) && Bit(f, 2)) ? 8 : 0;
  const int x = g + 15;
  const auto dolniZluta = [&] { KresliZarovku(x, b + 40 + e, kZluta); };

  // 8. The lamps lit by the own aspect o and the announced speed a.
  const char o = n.Navest.Znak(1), a = n.Navest.Znak(2);
  if (o == '0') {
    if (a == '0') KresliZarovku(x, b + 24, kCervena);
    if (a == 'P') KresliZarovku(x, b + 32, kSvetle);
    if (a == 'S') {
      KresliZarovku(x, b + 32, kSvetle);
      // The shunting mark below the head.
      Cara(g + 12, b + 55, g + 12, b + 51, kSvetle);
      Cara(g + 18, b + 55, g + 18, b + 51, kSvetle);
      Bod(g + 13, b + 50, kSvetle);
      Bod(g + 17, b + 50, kSvetle);
      Bod(g + 14, b + 49, kSvetle);
      Bod(g + 16, b + 49, kSvetle);
      Bod(g + 15, b + 49, 8);
      if (KodOblasti == "GW") KresliZarovku(x, b + 8, kSvetle);
    }
  } else {
    switch (a) {
      case '0':
      case '3': Rozsvit(x, b + 8, kZluta); break;
      case '4': Rozsvit(x, b + 8, kZluta, &BlikajiciSvetlo1); break;
      case '6': Rozsvit(x, b + 8, kZluta, &BlikajiciSvetlo2); break;
      case '8': Rozsvit(x, b + 16, kZelena, &BlikajiciSvetlo1); break;
      case 'A': Rozsvit(x, b + 16, kZelena, &BlikajiciSvetlo2); break;
      case 'C':
        Rozsvit(x, b + 18, kZelena, &BlikajiciSvetlo2);
        TextSpec(g + 9, b + 5, kZluta, "12");
        break;
      case 'T': Rozsvit(x, b + 16, kZelena); break;
      default: break;
    }
    const bool rychlost = a == '4' || a == '6' || a == '8' || a == 'A' || a == 'C';
    if (rychlost && o == 'R' && Bit(f, 2)) KresliZarovku(x, b + 32, kSvetle);

    switch (o) {
      case '3':
        if (a == '0' && Bit(f, 2)) KresliZarovku(x, b + 32, kSvetle);
        if (Bit(f, 0)) dolniZluta();
        break;
      case '4':
        if (Bit(f, 0)) dolniZluta();
        break;
      case '5':
      case 'R': KresliZarovku(x, b + 32, kSvetle); break;
      case '6':
        if (Bit(f, 1)) {
          dolniZluta();
          KresliPruh(g + 10, b + 48 + e + ((Bit(f, 3) || Bit(f, 4)) ? 2 : 0), kZluta);
        }
        break;
      case '8':
        if (Bit(f, 3)) {
          dolniZluta();
          KresliPruh(g + 10, b + 48 + e, kZelena);
        }
        break;
      case 'A':
        if (Bit(f, 4)) {
          dolniZluta();
          KresliPruh(g + 10, b + 48 + e, kZelena);
          KresliPruh(g + 10, b + 52 + e, kZelena);
        }
        break;
      case 'C':
        if (Bit(f, 5)) {
          dolniZluta();
          TextSpec(g + 9, b + 47 + e, kSvetle, "12");
        }
        break;
      default: break;
    }
  }

  // 9. Figures under the head on a black plate (black on black by night),
  // and the direction arrow.
  const int cislice = Den() ? 20 : 0;
  if (Bit(f, 10)) {
    Obdelnik(g + 12, b + m + 7, g + 18, b + m + 15, 0);
    Text(g + 13, b + m + 7, cislice, "5", "spec8");
  }
  if (f2 & 0x10) {
    Obdelnik(g + 12, b + m + 7, g + 18, b + m + 15, 0);
    Text(g + 13, b + m + 7, cislice, "3", "spec8");
  }
  if (const int smer = f2 & 0x03; smer == 1 || smer == 2) {
    const int s = smer == 1 ? 1 : -1;
    Obdelnik(g + 11, b + m + 7, g + 19, b + m + 15, 0);
    Cara(g + 15 - 3 * s, b + m + 8, g + 15 + 3 * s, b + m + 14, kSvetle);
    Cara(g + 15 + 3 * s, b + m + 12, g + 15 + 3 * s, b + m + 14, kSvetle);
    Cara(g + 15 + 3 * s, b + m + 14, g + 15 + s, b + m + 14, kSvetle);
  }

  // 10. A blinking white lamp (the same bit marks a route that may end on
  // an occupied track) takes the place of blinking lamp 1.
  if (o != '0' && (n.Priznaky3 & 0x10)) Rozsvit(x, b + 32, kSvetle, &BlikajiciSvetlo1);

  KonecDetailu = CasZa(300);
}

// --- Shunting signal ---

void ZobrazDetailSeradovaciho(long i) {
  if (!Zobrazit() || !SeradovaciNavestidla.Platny(i)) return;
  SmazPole(316, 0, 354, 80, 0);
  SmazPole(355, -10, 385, 80, 11);
  DetailPrejezduId = 0;
  DetailSeradovacihoNavestidla(i);
}

void DetailSeradovacihoNavestidla(long i) {
  if (!Zobrazit() || !SeradovaciNavestidla.Platny(i)) return;
  const TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
  ZapomenSvetla();
  const int k = (n.Priznaky & 0x04) ? 22 : 11;
  Obdelnik(355, 0, 385, 80, k);
  Jmena(n.Jmeno.str(), 328, 338);

  int modra = 0, bila = 0;
  if (n.Priznaky & 0x01) {
    // At ground level: a low black body.
    Obdelnik(365, 48, 375, 68, 0);
    Obdelnik(367, 69, 373, 69, 0);
    Obdelnik(364, 70, 376, 78, 0);
    Bod(365, 48, k);
    Bod(375, 48, k);
    Bod(364, 78, k);
    Bod(376, 78, k);
    if (Den() && k == 11) Obdelnik(366, 72, 374, 75, 16);
    modra = 63;
    bila = 53;
  } else {
    const int stozar = Den() ? 16 : 0;
    Obdelnik(363, 18, 377, 43, 0);
    Cara(369, 17, 371, 17, 0);
    Obdelnik(366, 44, 374, 48, stozar);
    Obdelnik(369, 50, 371, 79, stozar);
    Bod(363, 18, k);
    Bod(377, 18, k);
    Bod(363, 43, k);
    Bod(377, 43, k);
    Cara(369, 49, 371, 49, 0);
    if (Den()) BilyPas(369, 61, 371, 69);
    modra = 35;
    bila = 25;
  }
  if (n.Stav == '0') KresliZarovku(370, modra, kModra);
  if (n.Stav == 'K' || n.Stav == 'P') KresliZarovku(370, bila, kSvetle);
  KonecDetailu = CasZa(300);
}

// --- Level crossing ---

void ZobrazDetailPrejezdu(long i) {
  if (!Zobrazit() || Nastaveni[NastPrejezdy] == 0 || !Prejezdy.Platny(i)) return;
  SmazPole(345, 0, 385, 80, 11);
  DetailPrejezdu(i);
  KonecDetailu = CasZa(300);
}

void DetailPrejezdu(long i) {
  if (Nastaveni[NastPrejezdy] == 0 || !Prejezdy.Platny(i)) return;
  VybraneNavestidlo = 0;
  FazeBlikani = 0;
  const bool den = Den();
  const int obrys = den ? kCervena : 0, teleso = den ? kSvetle : 0, pata = den ? 7 : 0, popis = den ? 3 : 8;
  const int h = (Prejezdy[i].Vybaveni & 0x04) ? 40 : 45;

  Obdelnik(310, 0, 344, 80, 0);
  Obdelnik(353, 50, 377, 74, 0);
  Obdelnik(361, h - 12, 362, 50, 0);
  Obdelnik(367, h - 12, 368, 50, 0);

  // A cross of two bars, each three pixels wide: its two edges and its
  // ends in the outline colour, the line between them in the body colour.
  // By night every colour is black, so the cross stands black against the
  // sky.
  const auto kriz = [&](int xl, int xp, int yh, int yd) {
    for (const auto& [ya, yb] : {std::pair{yh, yd}, std::pair{yd, yh}}) {
      Cara(xl, ya, xp - 2, yb, obrys);
      Cara(xl + 2, ya, xp, yb, obrys);
      Cara(xl, ya, xl + 2, ya, obrys);
      Cara(xp - 2, yb, xp, yb, obrys);
    }
    Cara(xl + 1, yh + 1, xp - 2, yd - 1, teleso);
    Cara(xl + 1, yd - 1, xp - 2, yh + 1, teleso);
  };
  kriz(348, 382, h - 18, h);
  // The lower cross of a crossing with barriers.
  if (h == 40) kriz(356, 374, 37, 47);

  Obrys(355, 73, 375, 77, obrys);
  Obdelnik(356, 74, 374, 76, teleso);
  Obdelnik(363, 78, 366, 80, pata);
  for (int d = 179; d <= 186; ++d) Bod(2 * d, 75, obrys);
  Text(351, 2, popis, "PZZ " + std::string(1, char(64 + i)), "spec8");
}

// --- Clearing and the tick steps ---

void SmazDetail() {
  Obdelnik(316, 0, 395, 80, 0);
  KonecDetailu = kBezCasu;
  VybraneNavestidlo = 0;
  DetailPrejezduId = 0;
}

void VyprsDetail() {
  if (SimulacniCas >= KonecDetailu) SmazDetail();
}

void BlikejDetailemPrejezdu() {
  if (BlikPomaly != 1 || DetailPrejezduId == 0 || !Zobrazit() || Nastaveni[NastPrejezdy] == 0) return;
  if (!Prejezdy.Platny(DetailPrejezduId)) return;
  const bool zavreny = (Prejezdy[DetailPrejezduId].Priznaky & 0x03) != 0;
  KresliZarovku(358, 57, zavreny && FazeBlikani == 1 ? kCervena : 0);
  KresliZarovku(372, 57, zavreny && FazeBlikani == 0 ? kCervena : 0);
}
