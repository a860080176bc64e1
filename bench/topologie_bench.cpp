#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/jizdni_doby.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "interlocking/automatika_telvo.h"

namespace {

const std::string kOblast00 = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";
const std::string kOblast09 = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";

}  // namespace

// Loading the sample area from its file: both passes, the derivations and
// the running-time shares.
static void BM_LoadSampleArea(benchmark::State& state) {
  VynulujStavJadra();
  KodOblasti = "00";
  AdresarDat = kOblast00;
  NastavPromenneOblasti("00");
  for (auto _ : state) {
    const bool ok = NactiTopologii();
    benchmark::DoNotOptimize(ok);
  }
  VynulujStavJadra();
}
BENCHMARK(BM_LoadSampleArea);

// The same from the text in memory: the loader without the file read.
static void BM_LoadSampleAreaText(benchmark::State& state) {
  std::ifstream f(kOblast00 + "TOPO00.DAT", std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  const std::string text = o.str();
  VynulujStavJadra();
  KodOblasti = "00";
  NastavPromenneOblasti("00");
  for (auto _ : state) {
    NactiTopologiiZTextu(text);
    benchmark::DoNotOptimize(HlavniNavestidla.Pocet());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
  VynulujStavJadra();
}
BENCHMARK(BM_LoadSampleAreaText);

// The running-time shares alone (six classes, two directions, twenty steps
// over every line track).
static void BM_RunningTimeShares(benchmark::State& state) {
  VynulujStavJadra();
  KodOblasti = "00";
  AdresarDat = kOblast00;
  NastavPromenneOblasti("00");
  NactiTopologii();
  for (auto _ : state) {
    SpocitejFaktoryJizdnichDob();
    benchmark::DoNotOptimize(JizdniDobyUseku[1].Hodnota(1, 1, 20));
  }
  VynulujStavJadra();
}
BENCHMARK(BM_RunningTimeShares);

// Loading telvo9's area "09" as its area load does: the editions' topology
// load from the file, then the automatic route-setting table.
static void BM_LoadArea09(benchmark::State& state) {
  NastavProfil(kProfilTelvo9);
  VynulujStavJadra();
  KodOblasti = "09";
  AdresarDat = kOblast09;
  NastavPromenneOblasti("09");
  for (auto _ : state) {
    const bool ok = NactiTopologii();
    NactiTabulkuAS();
    benchmark::DoNotOptimize(ok);
  }
  VynulujStavJadra();
  NastavProfil(kProfilDorvik);
}
BENCHMARK(BM_LoadArea09);
