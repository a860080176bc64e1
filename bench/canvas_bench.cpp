/*
 * Times four canvas operations apart from the rest of the program: filling, drawing text, drawing
 * lines and reading pixels back. Each benchmark builds one 960 x 600 canvas before its timed loop,
 * so creating it is not measured. The results are handed to DoNotOptimize, without which the
 * compiler could drop the work.
 */
#include <benchmark/benchmark.h>

#include "platform/canvas.h"
#include "platform/font.h"

static void BM_FullCanvasFill(benchmark::State& state) {
  plat::Canvas c(960, 600);
  plat::Rgb v = 0;
  for (auto _ : state) {
    c.Fill(++v);
    benchmark::DoNotOptimize(c.Pixels().data());
  }
}
BENCHMARK(BM_FullCanvasFill);

// 1,000 panel texts of 22 characters, as a board and the windows draw them.
static void BM_ThousandTexts(benchmark::State& state) {
  plat::LoadFonts();
  const plat::Font& f = plat::FontByName("spec8");
  plat::Canvas c(960, 600);
  for (auto _ : state) {
    // Positions come from i alone, so every pass draws the same picture: i = 100 lands at (100,
    // 510).
    for (int i = 0; i < 1000; ++i) c.Text((i * 37) % 900, (i * 11) % 590, plat::Rgb(i), f, "Os 4567 450 m,Bro  12 ");
    benchmark::DoNotOptimize(c.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandTexts);

// 10,000 lines of every slope, some reaching past the edges.
static void BM_TenThousandLines(benchmark::State& state) {
  plat::Canvas c(960, 600);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      // Starts run from -20 to 979 across and -20 to 619 down, so clipping is exercised too; i = 0
      // goes from (-20, -20) to (-50, -43), wholly outside.
      const int x = (i * 53) % 1000 - 20, y = (i * 29) % 640 - 20;
      c.LineTo(x, y, x + (i % 61) - 30, y + (i % 47) - 23, plat::Rgb(i));
    }
    benchmark::DoNotOptimize(c.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandLines);

// Reading every pixel back, as the logic reads the plan's colours.
static void BM_ReadBackSweep(benchmark::State& state) {
  plat::Canvas c(960, 600);
  for (int y = 0; y < 600; ++y) c.LineTo(0, y, 960, y, plat::Rgb(y));
  for (auto _ : state) {
    uint64_t sum = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x) sum += c.Pixel(x, y);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 960 * 600);
}
BENCHMARK(BM_ReadBackSweep);
