#include <benchmark/benchmark.h>

#include "platform/canvas.h"

static void BM_FullCanvasFill(benchmark::State& state) {
  plat::Canvas c(960, 600);
  plat::Rgb v = 0;
  for (auto _ : state) {
    c.Fill(++v);
    benchmark::DoNotOptimize(c.Pixels().data());
  }
}
BENCHMARK(BM_FullCanvasFill);
