// Traffic on the sample area, headless, with the signalman of
// tests/lifecycle/provoz00.h: an hour, and the whole day that the whole-day
// test compares with its reference. The tick is Timer6's handler on a
// virtual wall clock at speed 3. Reports simulated seconds per CPU second,
// the tick's mean and worst time, the score, the consents granted and the
// process's peak memory (resident set, KiB) at the end of the run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "tests/lifecycle/provoz00.h"

namespace {

void Provoz(benchmark::State& state, int32_t desetin) {
  provoz00::Dispecer d = provoz00::PripravProvoz();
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
  state.counters["peak_rss_kib"] = double(ru.ru_maxrss);
  provoz00::UkonciProvoz();
}

}  // namespace

static void BM_HodinaProvozu(benchmark::State& state) { Provoz(state, 36000); }
BENCHMARK(BM_HodinaProvozu)->Unit(benchmark::kSecond)->Iterations(1);

// The whole day of the sample timetable, as the whole-day test runs it.
static void BM_DenProvozu(benchmark::State& state) { Provoz(state, 864000); }
BENCHMARK(BM_DenProvozu)->Unit(benchmark::kSecond)->Iterations(1);
