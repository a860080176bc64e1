// The sample area "00" loaded for the interlocking's tests: its topology,
// constants and default settings on a clean panel, the clock at the start
// of a run.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../panel/plan_pomoc.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"

inline std::string TextOblasti00() {
  std::ifstream f(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/TOPO00.DAT", std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// Loads the sample area into a clean state: every turnout at '+', every
// piece grey, settings as without a settings file (5 turnouts at once), the
// route check off, the clock at 650.
inline void NactiOblast00() {
  PripravCistyPanel();
  KodOblasti = "00";
  NastavPromenneOblasti("00");
  NactiTopologiiZTextu(TextOblasti00());
  Nastaveni[NastMaxPrestavovanych] = 5;
  Nastaveni[NastPrejezdy] = 1;
  SimulacniCas = 650;
}

class Plan00 : public ::testing::Test {
 protected:
  void SetUp() override { NactiOblast00(); }
  void TearDown() override { VynulujStavVsech(); }
};
