// Saving and loading a situation of the sample area with its day list: the
// body written from the state, and a file checked and read back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "oblast00.h"
#include "core/stav.h"
#include "timetable/index.h"
#include "timetable/situace.h"
#include "timetable/stav.h"

namespace {

void PripravOblast() {
  VynulujBenchmark();
  NactiOblast00ZeSlozky();
  Nastaveni[NastDen] = 1;
  CasHHMM = "1000";
  RandSeed = 1;
  NactiGVD();
}

void BM_UlozeniSituace(benchmark::State& state) {
  PripravOblast();
  for (auto _ : state) {
    std::vector<uint8_t> telo = SestavTeloSituace();
    const std::string zaver = ZaverSituace(telo);
    benchmark::DoNotOptimize(telo);
    benchmark::DoNotOptimize(zaver);
  }
}
BENCHMARK(BM_UlozeniSituace);

void BM_NacteniSituace(benchmark::State& state) {
  PripravOblast();
  std::vector<uint8_t> soubor = SestavTeloSituace();
  const std::string zaver = ZaverSituace(soubor);
  soubor.insert(soubor.end(), zaver.begin(), zaver.end());
  for (auto _ : state) {
    const bool ok = PrectiSituaci(soubor);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(soubor.size()));
}
BENCHMARK(BM_NacteniSituace);

}  // namespace
