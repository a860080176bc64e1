// The tick of a run, headless: Timer6's handler (PosunCas, then ZpracujTik
// with its step list) on a virtual wall clock that moves by the build's
// interval per tick, at each of the three speeds: the universal program's,
// and telvo9's on its area "09". Reports ticks per second.
#include <benchmark/benchmark.h>

#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "interlocking/automatika_telvo.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "panel/stav.h"
#include "platform/app.h"

// The timer's handler on every iteration, the wall clock `ms` on.
static void Tikej(benchmark::State& state, unsigned ms) {
  ZapniTimer6(true);
  for (auto _ : state) {
    PosunCas();
    ZpracujTik();
    plat::app::Sleep(ms);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["simulated_s"] = double(SimulacniCas - 650) / 10.0;
  ZapniTimer6(false);
}

static void BM_Tik(benchmark::State& state) {
  plat::app::InitForTests();
  VynulujStavJadra();
  VynulujStavPanelu();
  PozadavekKonce = PanelNastaveniOtevren = 0;
  Nastaveni[NastRychlost] = uint8_t(state.range(0));
  Nastaveni[NastDen] = 1;
  CasHodiny = 8;
  CasText = "08:00:00";
  Tikej(state, 20);
  VynulujStavJadra();
}
BENCHMARK(BM_Tik)->Arg(1)->Arg(2)->Arg(3);

// telvo9's 49-step list on its area "09" loaded as its area load does, the
// clock running from 08:00:00 at 25 ms a tick.
static void BM_TikOblasti09(benchmark::State& state) {
  NastavProfil(kProfilTelvo9);
  plat::app::InitForTests();
  VynulujStavJadra();
  VynulujStavPanelu();
  KodOblasti = "09";
  NastavPromenneOblasti(KodOblasti);
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";
  if (!NactiTopologii()) state.SkipWithError("area 09 cannot be loaded");
  NactiTabulkuAS();
  PozadavekKonce = PanelNastaveniOtevren = 0;
  Nastaveni[NastRychlost] = uint8_t(state.range(0));
  Nastaveni[NastDen] = 1;
  SimulacniCas = 650;
  CasHodiny = 8;
  CasText = "08:00:00";
  Tikej(state, Profil().intervalTiku);
  VynulujStavJadra();
  VynulujStavPanelu();
  NastavProfil(kProfilDorvik);
}
BENCHMARK(BM_TikOblasti09)->Arg(1)->Arg(2)->Arg(3);
