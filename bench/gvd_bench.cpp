#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/cisla.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "timetable/index.h"
#include "timetable/stav.h"

namespace {

namespace fs = std::filesystem;

const std::string kOblast00 = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";

// The sample area's records (its stations' line entries) with the data
// folder at `adresar`.
void PripravOblast(const std::string& adresar) {
  VynulujStavJadra();
  VynulujStavJizdnihoRadu();
  KodOblasti = "00";
  AdresarDat = kOblast00;
  NastavPromenneOblasti("00");
  NactiTopologii();
  AdresarDat = adresar;
  Nastaveni[NastDen] = 1;
  Nastaveni[NastCetnostMimoradnych] = 3;
  Nastaveni[NastMaxZpozdeni] = 20;
  CasHHMM = "1000";
  RandSeed = 1;
}

// A timetable of 2,000 timed trains entering at Lesná through the day, then
// one extra train: lines of 145 characters and CR LF.
std::string Gvd2000() {
  std::string obsah;
  auto radek = [&](int cislo, int minuty) {
    std::string r(143, ' ');
    const std::string c = std::to_string(cislo);
    r.replace(5 - c.size(), c.size(), c);
    r.replace(6, 4, minuty < 0 ? "9999" : FormatujCisloSNulami(minuty / 60 % 24, 2) + FormatujCisloSNulami(minuty % 60, 2));
    r.replace(11, 3, "Os ");
    r[15] = 'D';
    r[17] = 'C';
    r[18] = " 8A9X"[cislo % 5];
    r.replace(19, 2, "22");
    r[22] = 'S';
    r.replace(24, 2, "08");
    r.replace(43, 15, "A0301B0401C0600");
    obsah += " " + r + ".\r\n";
  };
  for (int i = 0; i < 2000; ++i) radek(10001 + 7 * i, (i * 1440) / 2000);
  radek(81901, -1);
  return obsah;
}

}  // namespace

// Reading and indexing the sample timetable with its day list, as every
// start does.
static void BM_LoadSampleTimetable(benchmark::State& state) {
  PripravOblast(kOblast00);
  for (auto _ : state) {
    NactiGVD();
    benchmark::DoNotOptimize(PocetVlakuDne);
  }
  VynulujStavJizdnihoRadu();
  VynulujStavJadra();
}
BENCHMARK(BM_LoadSampleTimetable);

// The day list of a timetable of 2,000 train lines: drawn and sorted anew
// as at every simulated midnight, and the whole load of that timetable.
static void BM_DayList2000(benchmark::State& state) {
  const fs::path slozka = fs::temp_directory_path() / "gvd_bench_2000";
  fs::create_directories(slozka);
  std::ofstream(slozka / "GVD_00.DAT", std::ios::binary) << Gvd2000();
  PripravOblast(slozka.string() + "/");
  NactiGVD();
  for (auto _ : state) {
    ZahajNovyDen();
    benchmark::DoNotOptimize(UkazatelVypousteni);
  }
  state.counters["trains"] = PocetVlakuDne;
  VynulujStavJizdnihoRadu();
  VynulujStavJadra();
  fs::remove_all(slozka);
}
BENCHMARK(BM_DayList2000)->Unit(benchmark::kMillisecond);

static void BM_LoadTimetable2000(benchmark::State& state) {
  const fs::path slozka = fs::temp_directory_path() / "gvd_bench_2000_load";
  fs::create_directories(slozka);
  std::ofstream(slozka / "GVD_00.DAT", std::ios::binary) << Gvd2000();
  PripravOblast(slozka.string() + "/");
  for (auto _ : state) {
    NactiGVD();
    benchmark::DoNotOptimize(PocetVlakuDne);
  }
  VynulujStavJizdnihoRadu();
  VynulujStavJadra();
  fs::remove_all(slozka);
}
BENCHMARK(BM_LoadTimetable2000)->Unit(benchmark::kMillisecond);
