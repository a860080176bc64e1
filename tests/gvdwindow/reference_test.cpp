// The graph of the sample area "00" (its station axis and timetable) at
// 21:30 on a Monday, 5 hours from 19:00, with the minute digits, on the
// light and the dark background, compared pixel for pixel with reference
// pictures in tests/gvdwindow/reference/ (SIM_REFRESH_REFERENCE=1 writes
// them anew).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/stav.h"
#include "gvdwindow/stav.h"
#include "tests/gvdwindow/gvd_fixture.h"
#include "tests/reference.h"

namespace {

class ReferenceGVD : public gvdtest::GvdTest, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(ReferenceGVD, VzorovaOblastShodnaSReferenci) {
  NactiVzor();
  NactiVzorovyGVD();
  if (HasFatalFailure()) return;
  Nastaveni[NastDen] = 1;
  Pohled(5, 19);
  CasHHMM = "2130";
  ZobrazitMinutyGVD = 1;
  TmavePozadiGVD = GetParam();
  PrekresliGVD();
  const std::filesystem::path reference = std::filesystem::path(SIM_TEST_DIR) / "gvdwindow" / "reference" /
                                          (GetParam() ? "oblast00_tmave.bmp" : "oblast00_svetle.bmp");
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(Obraz(), reference, zapsano));
  if (zapsano) GTEST_SKIP() << "reference written: " << reference;
}

INSTANTIATE_TEST_SUITE_P(Pozadi, ReferenceGVD, ::testing::Values(uint8_t(0), uint8_t(1)),
                         [](const ::testing::TestParamInfo<uint8_t>& i) { return i.param ? "Tmave" : "Svetle"; });

}  // namespace
