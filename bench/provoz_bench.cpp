// Traffic headless, with the signalman of tests/lifecycle/provoz00.h: an
// hour and the whole day of the sample area, an hour and the whole day of
// telvo9's area 09 under its build (tests/lifecycle/provoz09.h): the days that
// the whole-day tests compare with their references. The tick is Timer6's handler on a virtual wall clock at speed 3.
//
// Each run reports simulated seconds per CPU second; the tick's mean, 99.9th
// percentile and worst, over all ticks and over the ticks that write no file
// (the autosave), and over those for the program's part of the tick alone
// (its timer's handler, without the scripted signalman's second); heap
// allocations per tick, over all ticks and over the
// steady ticks (no file written, no text drawn, the signalman idle) with the
// number of steady ticks that allocated at all; the score, the consents
// granted, the routes set and the process's peak memory (resident set, KiB)
// at the end of the run.
//
// A day is one row of kDny and runs twice: BM_DenProvozu<area> as the
// whole-day test runs it, writing no file, and BM_DenProvozu<area>Autosave
// with the autosave every simulated minute into a temporary folder, as the
// program writes into its area's folder. bench/porovnej_den.sh runs the days
// of two builds side by side.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/alokace.h"
#include "core/stav.h"
#include "panel/stav.h"
#include "tests/lifecycle/provoz00.h"
#include "tests/lifecycle/provoz09.h"

namespace {

namespace fs = std::filesystem;

// Tick times in steps of 0.1 µs up to 10 ms, and the worst beyond.
class CasyTiku {
 public:
  void Pridej(double us) {
    const size_t i = size_t(std::min(us * 10.0, double(kKroku)));
    ++pocty_[i];
    ++pocet_;
    soucet_ += us;
    nejhorsi_ = std::max(nejhorsi_, us);
  }
  double Prumer() const { return pocet_ ? soucet_ / double(pocet_) : 0.0; }
  double Nejhorsi() const { return nejhorsi_; }
  // The time that this share of the ticks stays within (the step's upper
  // edge; the worst when it lies past the steps).
  double Percentil(double podil) const {
    const uint64_t mez = uint64_t(std::ceil(podil * double(pocet_)));
    uint64_t videno = 0;
    for (size_t i = 0; i < kKroku; ++i) {
      videno += pocty_[i];
      if (videno >= mez && videno > 0) return std::min(double(i + 1) / 10.0, nejhorsi_);
    }
    return nejhorsi_;
  }

 private:
  static constexpr size_t kKroku = 100000;
  std::vector<uint32_t> pocty_ = std::vector<uint32_t>(kKroku + 1);
  uint64_t pocet_ = 0;
  double soucet_ = 0, nejhorsi_ = 0;
};

// A folder of its own for the run's autosaves, removed at the end; without
// it the run has no folder for them and writes none.
class SlozkaZaznamu {
 public:
  explicit SlozkaZaznamu(bool zapisovat) {
    if (!zapisovat) return;
    std::random_device rd;
    cesta_ = fs::temp_directory_path() / ("simbench_" + std::to_string(rd()));
    fs::create_directories(cesta_ / KodOblasti);
    AdresarZaznamu = cesta_.string() + "/";
  }
  ~SlozkaZaznamu() {
    if (cesta_.empty()) return;
    std::error_code ec;
    fs::remove_all(cesta_, ec);
  }
  SlozkaZaznamu(const SlozkaZaznamu&) = delete;
  SlozkaZaznamu& operator=(const SlozkaZaznamu&) = delete;

 private:
  fs::path cesta_;
};

// Text width that no drawn text has: a tick that leaves it drew no text.
constexpr uint16_t kBezTextu = 0xFFFF;

void Provoz(benchmark::State& state, int32_t desetin, provoz00::Dispecer d, void (*ukonci)(),
            bool autosave = false) {
  SlozkaZaznamu slozka(autosave);
  // Ticks whole (the program's and the scripted signalman's second), and
  // the program's part alone: the signalman is no part of the program.
  CasyTiku vsechny, bezZapisu, programBezZapisu;
  uint64_t alokaci = 0, alokaciKlidnych = 0, tikuKlidnych = 0, klidnychSAlokaci = 0;
  int64_t tiku = 0;
  const int32_t zacatek = SimulacniCas;
  const std::clock_t cpu = std::clock();
  for (auto _ : state) {
    const int32_t konec = SimulacniCas + desetin;
    while (SimulacniCas < konec) {
      const int32_t autosave = PosledniAutosave;
      SirkaTextu = kBezTextu;
      const uint64_t a0 = alokace::Pocet();
      const auto t0 = std::chrono::steady_clock::now();
      provoz00::TikProgramu();
      const auto t1 = std::chrono::steady_clock::now();
      const uint64_t a1 = alokace::Pocet();
      const bool dispecer = CelaSekunda != 0;
      provoz00::PoTiku(d);
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      const bool zapis = PosledniAutosave != autosave;
      vsechny.Pridej(us);
      if (!zapis) {
        bezZapisu.Pridej(us);
        programBezZapisu.Pridej(std::chrono::duration<double, std::micro>(t1 - t0).count());
      }
      alokaci += alokace::Pocet() - a0;
      if (!zapis && !dispecer && SirkaTextu == kBezTextu) {
        ++tikuKlidnych;
        alokaciKlidnych += a1 - a0;
        klidnychSAlokaci += a1 != a0;
      }
      ++tiku;
    }
  }
  const double cpuS = double(std::clock() - cpu) / CLOCKS_PER_SEC;
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  const double n = double(std::max<int64_t>(tiku, 1));
  state.counters["sim_s_per_cpu_s"] = double(SimulacniCas - zacatek) / 10.0 / std::max(cpuS, 1e-9);
  state.counters["ticks"] = double(tiku);
  state.counters["tick_mean_us"] = vsechny.Prumer();
  state.counters["tick_p999_us"] = vsechny.Percentil(0.999);
  state.counters["tick_worst_us"] = vsechny.Nejhorsi();
  state.counters["nowrite_tick_mean_us"] = bezZapisu.Prumer();
  state.counters["nowrite_tick_p999_us"] = bezZapisu.Percentil(0.999);
  state.counters["nowrite_tick_worst_us"] = bezZapisu.Nejhorsi();
  state.counters["program_nowrite_tick_p999_us"] = programBezZapisu.Percentil(0.999);
  state.counters["program_nowrite_tick_worst_us"] = programBezZapisu.Nejhorsi();
  state.counters["allocs_per_tick"] = double(alokaci) / n;
  state.counters["steady_ticks"] = double(tikuKlidnych);
  state.counters["steady_allocs_per_tick"] = double(alokaciKlidnych) / double(std::max<uint64_t>(tikuKlidnych, 1));
  state.counters["steady_ticks_allocating"] = double(klidnychSAlokaci);
  state.counters["score"] = Skore;
  state.counters["score_max"] = SkoreMax;
  state.counters["consents_granted"] = d.udeleno;
  state.counters["routes_set"] = double(d.cesty.size());
  state.counters["peak_rss_kib"] = double(ru.ru_maxrss);
  ukonci();
}

// A day of traffic: the area, how its run is prepared (its build, the area
// loaded, the timetable read, the clock at the day's start, the signalman)
// and how it is ended.
struct TDen {
  const char* oblast;
  provoz00::Dispecer (*priprav)();
  void (*ukonci)();
};

// A simulated day in tenths of a second.
constexpr int32_t kDen = 864000;

// Each day that the whole-day tests compare with their references: one row
// each.
const TDen kDny[] = {
    {"00", provoz00::PripravProvoz, provoz00::UkonciProvoz},
    {"09", provoz09::PripravProvoz, provoz09::UkonciProvoz},
};

[[maybe_unused]] const bool kDnyRegistrovany = [] {
  for (const TDen& den : kDny)
    for (const bool autosave : {false, true})
      benchmark::RegisterBenchmark(
          (std::string("BM_DenProvozu") + den.oblast + (autosave ? "Autosave" : "")).c_str(),
          [&den, autosave](benchmark::State& s) { Provoz(s, kDen, den.priprav(), den.ukonci, autosave); })
          ->Unit(benchmark::kSecond)
          ->Iterations(1);
  return true;
}();

}  // namespace

static void BM_HodinaProvozu(benchmark::State& state) {
  Provoz(state, 36000, provoz00::PripravProvoz(), provoz00::UkonciProvoz);
}
BENCHMARK(BM_HodinaProvozu)->Unit(benchmark::kSecond)->Iterations(1);

// An hour of traffic on "09" under telvo9's build: its movement, starts and
// line runs.
static void BM_HodinaProvozu09(benchmark::State& state) {
  Provoz(state, 36000, provoz09::PripravProvoz(), provoz09::UkonciProvoz);
}
BENCHMARK(BM_HodinaProvozu09)->Unit(benchmark::kSecond)->Iterations(1);
