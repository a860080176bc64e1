/*
 * Paints the timetable graph on the canvas of Image1. PrekresliGVD is the entry: it whitens the
 * canvas, then lays down the grid, the trains with their legend and the now line, later steps
 * covering earlier ones. The grid must come before the trains, as it empties the legend they fill
 * and refreshes PocatecniMinutaGVD, from which PrevedCasNaXGVD counts. Lines go through
 * KresliCaruGVD, which remembers the last pen style in StylPeraGVD.
 */
#include "gvdwindow/mrizka.h"

#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/stav.h"
#include "gvdwindow/vlaky.h"
#include "platform/app.h"
#include "platform/font.h"

TBarvyGVD BarvyGVD(uint8_t tmave) {
  if (tmave) return {0x000000, 0x006094, 0xA0A0A0};
  return {0xFFFFFF, 0x00A8E8, 0x000000};
}

int32_t VyskaObrazovkyGVD() { return plat::app::MainWindow().ClientHeight(); }

plat::Canvas& PlatnoGVD() { return DvkGVD->Image1.Canvas(); }

// ---- Primitives ----

void KresliCaruGVD(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Rgb barva, uint8_t sirka, uint8_t druh) {
  // A kind outside 1 to 4 leaves StylPeraGVD alone, and so repeats the previous line's style. The
  // same test keeps the index into kStyly within 0 to 3.
  if (druh >= 1 && druh <= 4) StylPeraGVD = druh;
  constexpr plat::PenStyle kStyly[] = {plat::PenStyle::Solid, plat::PenStyle::Dash, plat::PenStyle::Dot,
                                       plat::PenStyle::DashDot};
  PlatnoGVD().PenLine(x1, y1, x2, y2, barva, sirka, kStyly[StylPeraGVD - 1]);
}

void KresliRamecekGVD(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Rgb barva) {
  KresliCaruGVD(x1, y1, x2, y1, barva, 1, 1);
  // The position of this side needs the -1 but its end x2 does not, as the line leaves out its own
  // last pixel: 0 to 10 covers 0 to 9.
  KresliCaruGVD(x1, y2 - 1, x2, y2 - 1, barva, 1, 1);
  KresliCaruGVD(x1, y1, x1, y2, barva, 1, 1);
  KresliCaruGVD(x2 - 1, y1, x2 - 1, y2, barva, 1, 1);
}

void VyplnObdelnikGVD(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Rgb barva) {
  PlatnoGVD().FillRect(x1, y1, x2, y2, barva);
  KresliRamecekGVD(x1, y1, x2, y2, barva);
}

void PisTextGVD(int32_t x, int32_t y, plat::Rgb barva, std::string_view text, std::string_view pismo, uint8_t tucne,
                int32_t velikost) {
  PlatnoGVD().Text(x, y, barva, plat::FontByName(pismo, velikost), text, plat::TextStyle{.bold = tucne == 1});
}

void PisPopisekGVD(int32_t x, int32_t y, plat::Rgb barva, std::string_view text, std::string_view pismo,
                   uint8_t tucne, int32_t velikost) {
  PisTextGVD(x, y, barva, text, pismo, tucne, velikost);
}

void PisOtocenyTextGVD(int32_t x, int32_t y, int32_t uhel, int32_t vyska, int32_t vaha, std::string_view pismo,
                       std::string_view text, plat::Rgb barva) {
  (void)vaha;  // 0 to 2 of 1000: regular
  const plat::Font& f = plat::FontByName(pismo.substr(0, 31), vyska);
  PlatnoGVD().Text(x, y, barva, f, text, plat::TextStyle{.angle = uhel});
}

// ---- Coordinates ----

int32_t PrevedCasNaXGVD(std::string_view cas) {
  const int32_t hodiny = CtiCislo(Usek(cas, 1, 2)), minuty = CtiCislo(Usek(cas, 3, 2));
  int32_t m = (hodiny * 60 + minuty + 1440) % 1440;
  // One condition or both, a day is added once. View from 21:00 at 5 pixels a minute: "2330" gives
  // (1410 - 1260) * 5 = 750, "0010" gives (1450 - 1260) * 5 = 950, right of the window.
  if (PresPulnocGVD == 1 || (PocatecniHodinaGVD > 12 && Znak(cas, 1) == '0')) m += 1440;
  return int32_t((m - PocatecniMinutaGVD) * BodyNaMinutuGVD);
}

// ---- The redraw ----

void VycistiPlochuGVD() { VyplnObdelnikGVD(0, 0, 1600, 1200, 0xFFFFFF); }
void VycistiObrazGVD() { VyplnObdelnikGVD(0, 0, 1600, 1200, 0xFFFFFF); }

void KresliMrizkuGVD() {
  const TBarvyGVD b = BarvyGVD(TmavePozadiGVD);
  DvkGVD->N1.SetCaption(TmavePozadiGVD ? "Světlé pozadí" : "Tmavé pozadí");
  VyplnObdelnikGVD(0, 0, kSirkaObrazuGVD * MeritkoGVD, kVyskaObrazuGVD * MeritkoGVD, b.Pozadi);
  if (ChybaDefiniceGVD != 0) return;
  PravyOkrajGVD = RozsahGVD == 2 ? 902 : 962;
  for (auto& e : LegendaGVD) e = "";
  DalsiPopisLegendyGVD = 1;

  const int32_t dole = int32_t(MaxYGVD) + kHorniOkrajGVD;
  for (int32_t h = 0; h < RozsahGVD; ++h)
    for (int32_t o = 0; o <= 5; ++o) {
      // Range 3 h, 5 pixels a minute: h = 1, o = 3 gives 62 + 300 + 150 = 512, the dotted
      // half-hour line.
      const int32_t x = kLevyOkrajCasuGVD + int32_t(60 * BodyNaMinutuGVD * h) + int32_t(10 * BodyNaMinutuGVD * o);
      if (x >= PravyOkrajGVD + 3) continue;
      if (o == 0)
        KresliCaruGVD(x, kHorniOkrajGVD + 1, x, dole, b.Mrizka, 3, 1);
      else
        KresliCaruGVD(x, kHorniOkrajGVD, x, dole, b.Mrizka, 1, o == 3 ? 3 : 1);
    }
  // The loop draws the line that starts an hour, so the end of the last hour needs its own: 62 +
  // 900 = 962.
  const int32_t konec = kLevyOkrajCasuGVD + int32_t(60 * BodyNaMinutuGVD * RozsahGVD);
  KresliCaruGVD(konec, kHorniOkrajGVD, konec, dole, b.Mrizka, 3, 1);

  // Bands come after the time lines, which they blank, and before the station lines, which
  // therefore stay visible across them. The + 1 includes the row of the bottom height.
  for (const TPasGVD& p : PasyGVD)
    if (p.Horni != -1)
      VyplnObdelnikGVD(0, p.Horni + kHorniOkrajGVD, PravyOkrajGVD + 10, p.Dolni + kHorniOkrajGVD + 1, b.Pozadi);

  auto stanice = [&](int32_t y, bool dvojita, std::string_view popis) {
    KresliCaruGVD(kLevyOkrajCasuGVD, y + kHorniOkrajGVD, PravyOkrajGVD, y + kHorniOkrajGVD, b.Mrizka, 1, 1);
    if (dvojita) KresliCaruGVD(kLevyOkrajCasuGVD, y + kHorniOkrajGVD + 1, PravyOkrajGVD, y + kHorniOkrajGVD + 1, b.Mrizka, 1, 1);
    PisTextGVD(20, y + 43, b.Text, popis, "Courier", dvojita ? 1 : 0, 10);
    PisTextGVD(PravyOkrajGVD + 7, y + 43, b.Text, popis, "Courier", dvojita ? 1 : 0, 10);
  };
  for (const TRadekDefiniceGVD& d : RadkyDefiniceGVD) {
    // The flags decide which ends of the row get a line: 49 = 16 + 32 + 1 draws A doubled with a
    // bold label and B single.
    if (d.Priznaky & 16) stanice(d.YA, (d.Priznaky & 32) != 0, d.PopisA.view());
    if (d.Priznaky & 1) stanice(d.YB, (d.Priznaky & 2) != 0, d.PopisB.view());
    const int32_t ya = int32_t(d.YA) + kHorniOkrajGVD, yb = int32_t(d.YB) + kHorniOkrajGVD;
    KresliCaruGVD(58, ya, 58, yb, b.Text, 1, 1);
    if (d.Kod.Znak(2) == '=' || d.Kod.Znak(2) == '+') KresliCaruGVD(55, ya, 55, yb, b.Text, 1, 1);
    if (d.Kod.Znak(2) == '+') KresliCaruGVD(52, ya, 52, yb, b.Text, 1, 1);
  }

  const int32_t spodek = DvkGVD->Image1.Height() - 16;
  for (int32_t i = 0; i <= RozsahGVD; ++i) {
    // A view that ends at midnight is labelled 0 there: from 21 over 3 hours the labels are 21,
    // 22, 23, 0.
    const int32_t hodina = (PocatecniHodinaGVD + i) % 24;
    const int32_t x = 59 + int32_t(60 * BodyNaMinutuGVD * i) - (hodina > 9 ? 4 : 0);
    const std::string text = PrevedCisloNaText(hodina);
    PisTextGVD(x, 0, b.Text, text, "Courier", 1, 10);
    PisTextGVD(x, spodek, b.Text, text, "Courier", 1, 10);
  }
  // The callers change the start hour alone, so the minute is brought up to date here, before the
  // trains and the now line are placed by it.
  PocatecniMinutaGVD = PocatecniHodinaGVD * 60;
  LevyOkrajLegendyGVD = 37;
}

void PrekresliGVD() {
  if (DvkGVD == nullptr) return;
  VycistiPlochuGVD();
  KresliMrizkuGVD();
  KresliVlakyGVD();
  if (CaraCasuGVD == 1) {
    // The last train drawn may have left the midnight flag set, which would put the now line a day
    // too far right.
    PresPulnocGVD = 0;
    const int32_t x = PrevedCasNaXGVD(CasHHMM) + kLevyOkrajCasuGVD;
    KresliCaruGVD(x, kHorniOkrajGVD, x, int32_t(MaxYGVD) + kHorniOkrajGVD + 1, kBarvaCaryCasuGVD, 2, 1);
  }
}
