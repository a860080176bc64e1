// Routes over the sample area "00": the search of every route between two
// signals of the area, and one train route set and released again; the same
// search over telvo9's area "09" by the editions' forms.
#include <benchmark/benchmark.h>

#include <string>

#include "core/oblast.h"
#include "core/sousede.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "interlocking/hledani.h"
#include "interlocking/staveni.h"
#include "oblast00.h"

namespace {

// Every main and shunting signal to every destination signal, train and
// shunting requests: the routes found and the dead ends of the rest.
void BM_HledejVsechnyCesty(benchmark::State& state) {
  NactiOblast00();
  long nalezeno = 0;
  for (auto _ : state) {
    nalezeno = 0;
    for (long a = 1; a <= HlavniNavestidla.Pocet(); ++a)
      for (long b = 1; b <= HlavniNavestidla.Pocet(); ++b) {
        const uint16_t konec = NajdiSouseda2(uint16_t(1000 + b));
        nalezeno += HledejCestu(uint16_t(1000 + a), konec, 1, 0);
        nalezeno += HledejCestu(uint16_t(2000 + a), konec, 2, 0);
      }
  }
  state.counters["routes"] = double(nalezeno);
}
BENCHMARK(BM_HledejVsechnyCesty);

// Every request of telvo9's area "09" under its profile: train routes from
// the main signals, shunting routes from main and shunting signals, to
// every main and shunting signal.
void BM_HledejVsechnyCesty09(benchmark::State& state) {
  VynulujBenchmark();
  NastavProfil(kProfilTelvo9);
  KodOblasti = "09";
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";
  NastavPromenneOblasti("09");
  if (!NactiTopologii()) state.SkipWithError("the area does not load");
  long nalezeno = 0;
  for (auto _ : state) {
    nalezeno = 0;
    for (long b = 1; b <= HlavniNavestidla.Pocet() + SeradovaciNavestidla.Pocet(); ++b) {
      const long h = HlavniNavestidla.Pocet();
      const uint16_t konec = NajdiSouseda2(uint16_t(b <= h ? 1000 + b : 2000 + b - h));
      for (long a = 1; a <= h; ++a) {
        nalezeno += HledejCestu(uint16_t(1000 + a), konec, 1, 0);
        nalezeno += HledejCestu(uint16_t(2000 + a), konec, 2, 0);
      }
      for (long a = 1; a <= SeradovaciNavestidla.Pocet(); ++a) nalezeno += HledejCestu(uint16_t(3000 + a), konec, 3, 0);
    }
  }
  state.counters["routes"] = double(nalezeno);
  NastavProfil(kProfilDorvik);
}
BENCHMARK(BM_HledejVsechnyCesty09);

// The longest route of the area: through Vidly onto the single line.
void BM_HledejDlouhouCestu(benchmark::State& state) {
  NactiOblast00();
  const uint16_t konec = NajdiSouseda2(1023);
  for (auto _ : state) benchmark::DoNotOptimize(HledejCestu(1012, konec, 1, 0));
}
BENCHMARK(BM_HledejDlouhouCestu);

// A train route from Lesná onto Modrava track 1 filed, lit with its locks and
// aspect, and released.
void BM_PostavAZrusCestu(benchmark::State& state) {
  NactiOblast00();
  HledejCestu(1001, NajdiSouseda2(1006), 1, 0);
  const std::string cesta = KandidatniCesty[1].str() + char(28);
  for (auto _ : state) {
    if (!JeCestaPostavitelna(cesta, 1, 1)) state.SkipWithError("the route cannot be set");
    StavCestuZFronty(cesta, 1);
    ZrusCestu(1001);
  }
}
BENCHMARK(BM_PostavAZrusCestu);

}  // namespace
