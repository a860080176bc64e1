// The full redraw of the panel over the sample area "00" as the build lays
// it out (build/run/dorvik), in the 800 layout: every element table drawn
// again, then the header, the clock and the counters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/oblast.h"
#include "oblast00.h"
#include "core/rozvrzeni.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/font.h"
#include "timetable/stav.h"

namespace {

void BM_PrekresliPanelOblasti00(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path puvodni = fs::current_path();
  fs::current_path(fs::path(SIM_BINARY_DIR) / "run" / "dorvik");
  VynulujBenchmark();
  plat::LoadFonts();
  KodOblasti = "00";
  AdresarDat = "DATA__00\\";  // the folders only, nothing created
  NastavPromenneOblasti(KodOblasti);
  if (!NactiTopologii()) {
    state.SkipWithError("the sample area cannot be read");
    fs::current_path(puvodni);
    return;
  }
  plat::app::MainWindow().SetClientSize(800, 600);
  SirkaRozlozeni = SirkaKresleni = 800;
  ZacatekZprav = 400;
  LevyOkrajHlavicky = 400;
  NactiSouradnice(AdresarDat + "SO800_00.DAT");
  Nastaveni[NastRychlost] = 1;
  Nastaveni[NastCetnostMimoradnych] = 3;
  CasText = "08:00:00";
  for (auto _ : state) {
    PrekresliPanel(1);
    benchmark::DoNotOptimize(PaintBox1().Pixels().data());
  }
  state.SetItemsProcessed(state.iterations());
  VynulujStavJadra();
  VynulujStavPanelu();
  fs::current_path(puvodni);
}
BENCHMARK(BM_PrekresliPanelOblasti00)->Unit(benchmark::kMicrosecond);

}  // namespace
