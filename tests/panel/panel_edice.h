// The panel tests of the editions' forms: each case runs under the three
// editions' profiles, on a clean 800 x 600 panel with the edition's own area
// code and the values its area row sets (drawing style 1).
#pragma once

#include <gtest/gtest.h>

#include "../profil_vtestu.h"
#include "../stav_vsech.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "platno_pomoc.h"

class PanelEdice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    panel_test::PripravPanel();
    KodOblasti = GetParam()->kodOblasti;
    NastavPromenneOblasti(KodOblasti);
  }
  void TearDown() override { VynulujStavVsech(); }

  ProfilVTestu profil_{*GetParam()};
};

#define PRO_EDICE(suite) INSTANTIATE_TEST_SUITE_P(Edice, suite, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu())
