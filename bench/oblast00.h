// The sample area "00" loaded for a benchmark: its topology and constants
// on a clean 800 x 600 panel, every folder's state as at program start.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/oblast00_slozka.h"
#include "timetable/stav.h"

// Every folder's state as at program start, the palette prepared.
inline void VynulujBenchmark() {
  plat::app::InitForTests();
  VynulujStavJadra();
  VynulujStavPanelu();
  VynulujStavZabezpeceni();
  VynulujStavPohybu();
  VynulujStavJizdnihoRadu();
  PripravPaletu();
}

inline void NactiOblast00() {
  VynulujBenchmark();
  plat::app::MainWindow().SetClientSize(800, 600);
  std::ifstream f(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/TOPO00.DAT", std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  KodOblasti = "00";
  NastavPromenneOblasti("00");
  NactiTopologiiZTextu(o.str());
  Nastaveni[NastMaxPrestavovanych] = 5;
  SimulacniCas = 650;
}
