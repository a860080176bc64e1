// The settings record is part of the saved-situation format: 30 bytes, one a
// setting, addressed by byte number.
#include "core/nastaveni.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "core/stav.h"

namespace {

// Checks that a setting's number is its byte offset in the raw record, with -1 and 30 refused by
// an exception, and that the core reset clears the record and other globals.
TEST(Nastaveni, TricetBajtuPodleCisla) {
  static_assert(std::is_trivially_copyable_v<TNastaveni>);
  EXPECT_EQ(sizeof(TNastaveni), 30u);
  TNastaveni n;
  n[NastZvuk] = 1;
  n[NastMaxZpozdeni] = 45;
  n[NastMinutyVysoko] = 255;
  unsigned char bajty[30];
  std::memcpy(bajty, &n, 30);
  EXPECT_EQ(bajty[5], 1);
  EXPECT_EQ(bajty[23], 45);
  EXPECT_EQ(bajty[29], 255);
  EXPECT_THROW(n[30], std::out_of_range);
  EXPECT_THROW(n[-1], std::out_of_range);
}

TEST(Nastaveni, NulovaniStavuJadra) {
  // Each value is first set away from zero or empty, or the checks would pass without a reset.
  Nastaveni[NastZvuk] = 1;
  RandSeed = 7;
  KodOblasti = "00";
  AdresarDat = "DATA__00\\";
  VynulujStavJadra();
  EXPECT_EQ(Nastaveni[NastZvuk], 0);
  EXPECT_EQ(RandSeed, 0u);
  EXPECT_TRUE(KodOblasti.empty());
  EXPECT_TRUE(AdresarDat.empty());
}

}  // namespace
