// The random generator: the order and values of its draws are behaviour, so
// its first outputs are pinned. The expected values were computed apart from
// this code: seed := seed * 134775813 + 1 mod 2^32, draw := (seed * n) >> 32.
#include "core/nahoda.h"

#include <gtest/gtest.h>

#include "platform/app.h"

#include <cstdlib>

#include "core/stav.h"

namespace {

TEST(Nahoda, PrvniVystupyProPevneSemeno) {
  VynulujStavJadra();
  RandSeed = 12345;
  const int32_t meze[] = {100, 100, 100, 1000, 7, 15, 14, 2};
  const int32_t ocekavano[] = {38, 28, 7, 553, 4, 5, 6, 0};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(NahodneCislo(meze[i]), ocekavano[i]) << i;
  EXPECT_EQ(RandSeed, 340655249u);
}

TEST(Nahoda, SemenoPostupujeLinearneAMezNulaDavaNulu) {
  VynulujStavJadra();
  EXPECT_EQ(NahodneCislo(0), 0);
  EXPECT_EQ(RandSeed, 1u);
  EXPECT_EQ(NahodneCislo(1), 0);
  EXPECT_EQ(RandSeed, 134775814u);
  NahodneCislo(5);
  EXPECT_EQ(RandSeed, 3698175007u);
}

TEST(Nahoda, VzdyPodMezi) {
  RandSeed = 0xDEADBEEF;
  for (int i = 0; i < 1000; ++i) {
    const int32_t v = NahodneCislo(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
  }
}

TEST(Nahoda, SemenoZPromenneSimSeed) {
  // The platform reads the environment when it starts.
  setenv("SIM_SEED", "4242", 1);
  plat::app::InitForTests();
  ZamichejNahodu();
  unsetenv("SIM_SEED");
  plat::app::InitForTests();
  EXPECT_EQ(RandSeed, 4242u);
}

}  // namespace
