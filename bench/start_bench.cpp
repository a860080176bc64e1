// The start picture built from a timetable of 2,000 train lines on the
// sample area: every line examined for where its train is at the start
// time, the trains found placed on station tracks and lines.
#include <benchmark/benchmark.h>

#include <string>

#include "core/vlaky.h"
#include "oblast00.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

constexpr int kRadku = 2000;

// Timed lines with an entry station both ways along Lesná - Modrava -
// Vidly - Zálesí, spread over the day in ascending time.
std::string Zaznam(int i) {
  std::string r(143, ' ');
  auto dej = [&](long sloupec, const std::string& text) { r.replace(size_t(sloupec - 1), text.size(), text); };
  const std::string cislo = std::to_string(1000 + i * 17);
  const int minuta = (i * 1440) / kRadku;
  const std::string cas = std::string(1, char('0' + minuta / 600)) + char('0' + minuta / 60 % 10) +
                          char('0' + minuta % 60 / 10) + char('0' + minuta % 10);
  const bool tam = i % 2 == 0;
  dej(1, std::string(5 - cislo.size(), ' ') + cislo);
  dej(7, cas);
  dej(12, "Os  ");
  dej(16, tam ? "D" : "C");
  dej(18, tam ? "C" : "D");
  dej(20, "22");
  dej(23, tam ? "S" : "L");
  dej(25, "08");
  dej(44, tam ? "A0301B0401C0600" : "B0601A0401D0300");
  return " " + r + ".\r\n";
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
    state.ResumeTiming();
    SestavSituaciZGVD();
    benchmark::DoNotOptimize(PocetUmistenych);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kRadku);
}
BENCHMARK(BM_StartZGVD)->Unit(benchmark::kMillisecond);

}  // namespace
