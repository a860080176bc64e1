// Traffic on the sample area, headless, with the signalman of
// tests/lifecycle/provoz00.h: an hour, and the whole day that the whole-day
// test compares with its reference; and an hour and the whole day on
// telvo9's area 09 under its build. The tick is Timer6's handler on a
// virtual wall clock at speed 3. Reports simulated seconds per CPU second,
// the tick's mean and worst time, the score, the consents granted, the routes set and the
// process's peak memory (resident set, KiB) at the end of the run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "core/stav.h"
#include "edition/profil.h"
#include "tests/lifecycle/provoz00.h"
#include "tests/lifecycle/provoz09.h"

namespace {

void Provoz(benchmark::State& state, int32_t desetin, provoz00::Dispecer d) {
  double soucet = 0, nejhorsi = 0;
  int64_t tiku = 0;
  const int32_t zacatek = SimulacniCas;
  const std::clock_t cpu = std::clock();
  for (auto _ : state) {
    const int32_t konec = SimulacniCas + desetin;
    while (SimulacniCas < konec) {
      const auto t0 = std::chrono::steady_clock::now();
      provoz00::Tik(d);
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      soucet += us;
      nejhorsi = std::max(nejhorsi, us);
      ++tiku;
    }
  }
  const double cpuS = double(std::clock() - cpu) / CLOCKS_PER_SEC;
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["sim_s_per_cpu_s"] = double(SimulacniCas - zacatek) / 10.0 / std::max(cpuS, 1e-9);
  state.counters["tick_mean_us"] = soucet / double(std::max<int64_t>(tiku, 1));
  state.counters["tick_worst_us"] = nejhorsi;
  state.counters["score"] = Skore;
  state.counters["score_max"] = SkoreMax;
  state.counters["consents_granted"] = d.udeleno;
  state.counters["routes_set"] = double(d.cesty.size());
  state.counters["peak_rss_kib"] = double(ru.ru_maxrss);
  provoz00::UkonciProvoz();
}

}  // namespace

static void BM_HodinaProvozu(benchmark::State& state) { Provoz(state, 36000, provoz00::PripravProvoz()); }
BENCHMARK(BM_HodinaProvozu)->Unit(benchmark::kSecond)->Iterations(1);

// The whole day of the sample timetable, as the whole-day test runs it.
static void BM_DenProvozu(benchmark::State& state) { Provoz(state, 864000, provoz00::PripravProvoz()); }
BENCHMARK(BM_DenProvozu)->Unit(benchmark::kSecond)->Iterations(1);

// An hour of traffic on "09" under telvo9's build: its movement, starts and
// line runs.
static void BM_HodinaProvozu09(benchmark::State& state) {
  Provoz(state, 36000, provoz09::PripravProvoz());
  NastavProfil(kProfilDorvik);
}
BENCHMARK(BM_HodinaProvozu09)->Unit(benchmark::kSecond)->Iterations(1);

// telvo9's whole day on "09", as the whole-day test runs it.
static void BM_DenProvozu09(benchmark::State& state) {
  Provoz(state, 864000, provoz09::PripravProvoz());
  NastavProfil(kProfilDorvik);
}
BENCHMARK(BM_DenProvozu09)->Unit(benchmark::kSecond)->Iterations(1);
