// The start picture built from a timetable of 2,000 train lines on the
// sample area: every line examined for where its train is at the start
// time, the trains found placed on station tracks and lines.
#include <benchmark/benchmark.h>

#include <string>

#include "core/vlaky.h"
#include "gvd_radek.h"
#include "oblast00.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

constexpr int kRadku = 2000;

// Timed lines with an entry station both ways along Lesná - Modrava -
// Vidly - Zálesí, spread over the day in ascending time.
std::string Zaznam(int i) {
  const bool tam = i % 2 == 0;
  return " " +
         RadekGVDOblasti00(1000 + i * 17, (i * 1440) / kRadku, tam, "08", tam ? "A0301B0401C0600" : "B0601A0401D0300") +
         ".\r\n";
}

void BM_StartZGVD(benchmark::State& state) {
  std::string data;
  for (int i = 0; i < kRadku; ++i) data += Zaznam(i);
  for (auto _ : state) {
    state.PauseTiming();
    NactiOblast00();
    Nastaveni[NastDen] = 1;
    SouborGVD.Data = data;
    SouborGVD.Otevren = true;
    PocetRadkuGVD = PocetRadkuVlaku = PocetVlakuDne = kRadku;
    PrvniNecasovanyRadek = kRadku;
    CasHHMM = "1030";
    CasText = "10:30:00";
    SimulacniCas = 40000;
    PocetUmistenych = 0;
    state.ResumeTiming();
    SestavSituaciZGVD();
    benchmark::DoNotOptimize(PocetUmistenych);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kRadku);
  // The trains the last build placed, so that a timetable that places none
  // shows.
  state.counters["umisteno"] = PocetUmistenych;
}
BENCHMARK(BM_StartZGVD)->Unit(benchmark::kMillisecond);

}  // namespace
