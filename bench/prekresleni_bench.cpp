// The full redraw of the panel: every element table drawn again, then the
// header, the clock and the counters. Runs over a hand-built area of the
// size of a middle-sized station group.
#include <benchmark/benchmark.h>

#include <string>

#include "core/stav.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/font.h"
#include "timetable/stav.h"

namespace {

// Rows of track pieces with signals, sections, station tracks, background
// lines and furniture spread over the plan.
void PostavOblast() {
  KolejoveDily.Alokuj(300);
  for (long i = 1; i <= 300; ++i) {
    TKolejovyDil& d = KolejoveDily[i];
    d.X = uint16_t(20 + ((i - 1) % 30) * 25);
    d.Y = uint16_t(120 + ((i - 1) / 30) * 40);
    d.Tvar = "R20";
    d.Barva = uint8_t(i % 7 == 0 ? 12 : i % 5 == 0 ? 10 : 8);
  }
  HlavniNavestidla.Alokuj(60);
  for (long i = 1; i <= 60; ++i) {
    THlavniNavestidlo& n = HlavniNavestidla[i];
    n.X = uint16_t(30 + ((i - 1) % 30) * 25);
    n.Y = uint16_t(112 + ((i - 1) / 30) * 200);
    n.Barva = uint16_t(i % 4 == 0 ? 10 : 8);
  }
  SeradovaciNavestidla.Alokuj(40);
  for (long i = 1; i <= 40; ++i) {
    TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
    n.X = uint16_t(35 + ((i - 1) % 20) * 37);
    n.Y = uint16_t(152 + ((i - 1) / 20) * 80);
    n.Barva = 8;
  }
  Useky.Alokuj(60);
  for (long i = 1; i <= 60; ++i) {
    TUsek& u = Useky[i];
    u.X = uint16_t(20 + ((i - 1) % 30) * 25);
    u.Y = uint16_t(95 + ((i - 1) / 30) * 440);
    u.Barva = 8;
    u.Sousede[0] = uint16_t(3000 + 1 + (i - 1) / 30);
  }
  TratoveKoleje.Alokuj(2);
  for (long i = 1; i <= 2; ++i) {
    TTratovaKolej& t = TratoveKoleje[i];
    t.X = 760;
    t.Y = uint16_t(95 + (i - 1) * 440);
    t.Stav = 0x80;
    t.PrvniUsek = uint8_t(1 + (i - 1) * 30);
    t.PosledniUsek = uint8_t(30 + (i - 1) * 30);
    t.Stanice = "A1B";
  }
  StanicniKoleje.Alokuj(30);
  for (long i = 1; i <= 30; ++i) {
    TStanicniKolej& k = StanicniKoleje[i];
    k.X = uint16_t(20 + ((i - 1) % 15) * 50);
    k.Y = uint16_t(300 + ((i - 1) / 15) * 40);
    k.Jmeno = "A" + std::to_string(i);
    k.Sousede[1] = uint16_t(4000 + 150 + i);
    k.CasZnacky = 2147483647;
  }
  Cary.Alokuj(200);
  for (long i = 1; i <= 200; ++i) {
    TCara& c = Cary[i];
    c = {uint16_t(10 + (i % 40) * 19), uint16_t(130 + (i / 40) * 40), uint16_t(25 + (i % 40) * 19),
         uint16_t(140 + (i / 40) * 40), 8, uint16_t(i % 10 == 0 ? 0 : i + 1)};
  }
  Napisy.Alokuj(20);
  for (long i = 1; i <= 20; ++i) {
    Napisy[i].X = uint16_t(20 + (i - 1) * 38);
    Napisy[i].Y = 500;
    Napisy[i].Text = "STANICE";
  }
  Stanice.Alokuj(6);
  for (long i = 1; i <= 6; ++i) {
    Stanice[i].X = uint16_t(40 + (i - 1) * 120);
    Stanice[i].Y = 520;
    Stanice[i].Hranice = 100 * int32_t(i);
    Stanice[i].Rezim = 'Z';
  }
  Prejezdy.Alokuj(4);
  for (long i = 1; i <= 4; ++i) {
    Prejezdy[i].X = uint16_t(100 + i * 150);
    Prejezdy[i].Y = 115;
    Prejezdy[i].Barva = 8;
  }
}

void BM_PrekresliPanel(benchmark::State& state) {
  plat::app::InitForTests();
  plat::LoadFonts();
  VynulujStavJadra();
  VynulujStavPanelu();
  VynulujStavZabezpeceni();
  VynulujStavPohybu();
  VynulujStavJizdnihoRadu();
  PripravPaletu();
  plat::app::MainWindow().SetClientSize(800, 600);
  SirkaRozlozeni = SirkaKresleni = 800;
  ZacatekZprav = 400;
  CasText = "08:00:00";
  PostavOblast();
  for (auto _ : state) {
    PrekresliPanel(1);
    benchmark::DoNotOptimize(PaintBox1().Pixels().data());
  }
  state.SetItemsProcessed(state.iterations());
  VynulujStavJadra();
  VynulujStavPanelu();
}
BENCHMARK(BM_PrekresliPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
