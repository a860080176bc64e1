// Sums over route strings.
#include <gtest/gtest.h>

#include "core/stav.h"
#include "timetable/soucty_cest.h"

namespace {

class SouctyCest : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    Useky.Alokuj(1);
    Useky[1].Delka = 12;
    KolejoveDily.Alokuj(2);
    KolejoveDily[1].Delka = 5;
    KolejoveDily[1].Priznaky = 2;  // 22 m/s
    KolejoveDily[2].Delka = 7;     // speed code 0: 11 m/s
  }
  void TearDown() override { VynulujStavJadra(); }
};

TEST_F(SouctyCest, LengthsAndSpeedFromTheSecondGroup) {
  EXPECT_EQ(SectiDelkuCesty("1012\x01\x16" "2"), 0);
  EXPECT_EQ(NajdiRychlostCesty("1012\x01\x16" "2"), 44);
  EXPECT_EQ(SectiDelkuCesty("101230014001\x01\x16" "2"), 1250);
  EXPECT_EQ(SectiVyhybkyCesty("101230014001\x01\x16" "2"), 5);
  EXPECT_EQ(NajdiRychlostCesty("101230014001\x01\x16" "2"), 22);
  // The first group is the start: a piece there counts for nothing.
  EXPECT_EQ(SectiVyhybkyCesty("40014002"), 7);
  EXPECT_EQ(NajdiRychlostCesty("400140024001"), 11);
}

}  // namespace
