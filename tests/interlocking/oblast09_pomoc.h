// The sample area "09" of telvo9 loaded for the interlocking's tests under
// an edition profile: its topology by the editions' loader on a clean
// panel, the default settings of the queues, the clock at the start of a
// run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../panel/plan_pomoc.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "tests/profil_vtestu.h"

inline const std::string kAdresarOblasti09 = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";

// Loads the sample area into a clean state under the active profile: every
// turnout at '+', every piece grey, 5 turnouts at once, the route check
// off, the clock at 650.
inline void NactiOblast09() {
  PripravCistyPanel();
  KodOblasti = "09";
  AdresarDat = kAdresarOblasti09;
  NastavPromenneOblasti("09");
  ASSERT_TRUE(NactiTopologii());
  Nastaveni[NastMaxPrestavovanych] = 5;
  Nastaveni[NastPrejezdy] = 1;
  SimulacniCas = 650;
}

// The area under each edition profile: a test parameterised over the
// profiles (INSTANTIATE_TEST_SUITE_P with kProfilyEdic).
class Plan09 : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override { NactiOblast09(); }
  void TearDown() override { VynulujStavVsech(); }

  ProfilVTestu profil_{*GetParam()};
};
