// The full redraw of the panel over the sample areas as the build lays them
// out ("00" in build/run/dorvik, "09" in build/run/telvo9), in the 800
// layout: every element table drawn again, then the header, the clock and
// the counters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/oblast.h"
#include "oblast00.h"
#include "core/rozvrzeni.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/prekresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/font.h"
#include "timetable/stav.h"

namespace {

// The area of the program folder run/<slozka> with its layout file, drawn 800
// wide; false when its topology cannot be read.
bool PripravOblast(const char* kod, const std::string& adresar) {
  VynulujBenchmark();
  plat::LoadFonts();
  KodOblasti = kod;
  AdresarDat = adresar;  // the folders only, nothing created
  NastavPromenneOblasti(KodOblasti);
  if (!NactiTopologii()) return false;
  plat::app::MainWindow().SetClientSize(800, 600);
  SirkaRozlozeni = SirkaKresleni = 800;
  ZacatekZprav = 400;
  LevyOkrajHlavicky = 400;
  NactiSouradnice(AdresarDat + "SO800_" + KodOblasti + ".DAT");
  Nastaveni[NastRychlost] = 1;
  Nastaveni[NastCetnostMimoradnych] = 3;
  CasText = "08:00:00";
  return true;
}

void PrekreslujOblast(benchmark::State& state, const char* slozka, const char* kod, const std::string& adresar) {
  namespace fs = std::filesystem;
  const fs::path puvodni = fs::current_path();
  fs::current_path(fs::path(SIM_BINARY_DIR) / "run" / slozka);
  if (!PripravOblast(kod, adresar)) {
    state.SkipWithError("the sample area cannot be read");
  } else {
    for (auto _ : state) {
      PrekresliPanel(1);
      benchmark::DoNotOptimize(PaintBox1().Pixels().data());
    }
    state.SetItemsProcessed(state.iterations());
  }
  VynulujStavJadra();
  VynulujStavPanelu();
  fs::current_path(puvodni);
}

void BM_PrekresliPanelOblasti00(benchmark::State& state) { PrekreslujOblast(state, "dorvik", "00", "DATA__00\\"); }
BENCHMARK(BM_PrekresliPanelOblasti00)->Unit(benchmark::kMicrosecond);

// telvo9's redraw of its area "09": its own form, which draws the tongue of
// every turnout drive from its position.
void BM_PrekresliPanelOblasti09(benchmark::State& state) {
  NastavProfil(kProfilTelvo9);
  PrekreslujOblast(state, "telvo9", "09", "");
  NastavProfil(kProfilDorvik);
}
BENCHMARK(BM_PrekresliPanelOblasti09)->Unit(benchmark::kMicrosecond);

}  // namespace
