// telvo9 on its area "09": the timetable load of a day of 1,001 timed
// trains (the editions' bound) and the body of a saved situation in the
// edition's layouts.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/nahoda.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "oblast00.h"
#include "tests/docasny_adresar.h"
#include "timetable/index.h"
#include "timetable/situace.h"
#include "timetable/stav.h"

namespace {

constexpr int kRadku = 1001;

// A stopping train of area "09": Dolany (C) - Hrabová (D) in S, or back in
// L, at minute `minuta`.
std::string Radek09(int cislo, int minuta, bool tam) {
  std::string r(143, ' ');
  auto dej = [&](long sloupec, const std::string& text) { r.replace(size_t(sloupec - 1), text.size(), text); };
  const std::string c = std::to_string(cislo);
  const int h = minuta / 60 % 24, m = minuta % 60;
  const std::string cas = {char('0' + h / 10), char('0' + h % 10), char('0' + m / 10), char('0' + m % 10)};
  dej(1, std::string(5 - c.size(), ' ') + c);
  dej(7, cas);
  dej(12, "Os ");
  dej(16, tam ? "C D" : "D C");
  dej(20, "22");
  dej(23, tam ? "S" : "L");
  dej(25, "08");
  dej(44, tam ? "A0301B0401D0500" : "B0501A0401C0300");
  return " " + r + ".\r\n";
}

// The profile, the area's topology and a program folder with the
// timetable (and a start-hour file, so the load builds no start).
class Oblast09 {
 public:
  explicit Oblast09(const std::string& gvd) {
    VynulujBenchmark();
    NastavProfil(kProfilTelvo9);
    KodOblasti = "09";
    AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";
    NastavPromenneOblasti("09");
    NactiTopologii();
    AdresarDat = "";
    adresar_.Zapis("GVD_09.DAT", gvd);
    adresar_.Zapis("situ09.txt", "@10\r\n");
    Nastaveni[NastDen] = 2;
    Nastaveni[NastCetnostMimoradnych] = 3;
    CasHHMM = "1000";
    RandSeed = 1;
  }
  ~Oblast09() {
    VynulujBenchmark();
    NastavProfil(kProfilDorvik);
  }

 private:
  DocasnyAdresar adresar_;
};

void BM_NactiGVD1001Telvo9(benchmark::State& state) {
  std::string gvd;
  for (int i = 0; i < kRadku; ++i) gvd += Radek09(1000 + 2 * i + (i % 2), i * 1440 / kRadku, i % 2 == 0);
  gvd += Radek09(71901, 0, true).replace(7, 4, "9999");
  Oblast09 oblast(gvd);
  for (auto _ : state) {
    NactiGVD();
    benchmark::DoNotOptimize(PocetVlakuDne);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kRadku);
  state.counters["vlakuDne"] = PocetVlakuDne;
}
BENCHMARK(BM_NactiGVD1001Telvo9)->Unit(benchmark::kMicrosecond);

void BM_UlozeniSituaceTelvo9(benchmark::State& state) {
  std::ifstream f(std::string(SIM_SOURCE_DIR) + "/data/telvo9/GVD_09.DAT", std::ios::binary);
  const std::string gvd{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  Oblast09 oblast(gvd);
  NactiGVD();
  for (auto _ : state) {
    std::vector<uint8_t> telo = SestavTeloSituace();
    const std::string zaver = ZaverSituace(telo);
    benchmark::DoNotOptimize(telo);
    benchmark::DoNotOptimize(zaver);
  }
}
BENCHMARK(BM_UlozeniSituaceTelvo9);

}  // namespace
