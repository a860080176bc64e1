// The tick of a run, headless: Timer6's handler (PosunCas, then ZpracujTik
// with its step list) on a virtual wall clock that moves 20 ms per tick, at
// each of the three speeds. Reports ticks per second.
#include <benchmark/benchmark.h>

#include "core/stav.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "panel/stav.h"
#include "platform/app.h"

static void BM_Tik(benchmark::State& state) {
  plat::app::InitForTests();
  VynulujStavJadra();
  VynulujStavPanelu();
  PozadavekKonce = PanelNastaveniOtevren = 0;
  Nastaveni[NastRychlost] = uint8_t(state.range(0));
  Nastaveni[NastDen] = 1;
  CasHodiny = 8;
  CasText = "08:00:00";
  ZapniTimer6(true);
  for (auto _ : state) {
    PosunCas();
    ZpracujTik();
    plat::app::Sleep(20);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["simulated_s"] = double(SimulacniCas - 650) / 10.0;
  ZapniTimer6(false);
  VynulujStavJadra();
}
BENCHMARK(BM_Tik)->Arg(1)->Arg(2)->Arg(3);
