// The three area editions' build profiles, for the tests of the editions'
// forms: a test parameterised over them runs its one table of cases under
// each build, and the Dorvik profile is back after every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "edition/profil.h"

namespace edice {

class PodEdici : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override { NastavProfil(*GetParam()); }
  void TearDown() override { NastavProfil(kProfilDorvik); }
};

inline std::string Jmeno(const ::testing::TestParamInfo<const ProfilSestaveni*>& i) { return i.param->program; }

}  // namespace edice

// Instantiates a PodEdici-derived suite under the three editions.
#define PRO_KAZDOU_EDICI(suite)                                                                              \
  INSTANTIATE_TEST_SUITE_P(Edice, suite, ::testing::Values(&kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N), \
                           edice::Jmeno)
