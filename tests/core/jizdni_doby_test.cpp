// Running-time shares of the line sections: one line of the sample area
// worked out by hand, and small lines that show the single rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/jizdni_doby.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "tests/core/denik_zachyceni.h"

namespace {

constexpr double kPresnost = 1e-12;

class JizdniDoby : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    KodOblasti = "00";
    NastavPromenneOblasti("00");
  }
  void TearDown() override { VynulujStavJadra(); }

  static double Podil(long usek, int trida, int smer, int stupen) {
    return JizdniDobyUseku[usek].Hodnota(trida, smer, stupen);
  }
};

// Line track 6005 "B0C" of the sample area: Vidly (position 23800) to Zálesí
// (31000), sections 11, 12, 13 of lengths 20, 22, 18 (x 100 m), all 22 m/s,
// gradients +3, +6, +8, section 12 with the halt flag 0x1; flag word 0x11.
// Area 00: CasZastaveni 120, factors 0.01, 0.03, 0.07, 0.
//
//   D = |23800 - 31000| = 7200, A = 2000 + 2200 + 1800 = 6000, R = 1200.
//   The flag word has 0x10: R is not halved, the exit time is 0, the
//   approach (no 0x2, no 0x8) counts: T0 = 1200 / (0.93 x v).
//
// Class 4 ("Os z", gradient factor 0.01, deduction 0.07), direction S
// (rising gradients work against it), step 20: V = trunc(200 / 3.6 + 0.5) =
// 56, lowered to 22.
//   e11 = (1 - 0.03 - 0.07) x 22 = 19.8    T1 = 2000 / 19.8
//   e12 = (1 - 0.06 - 0.07) x 22 = 19.14   T2 = 2200 / 19.14 + 1 x 120 (halt)
//   e13 = (1 - 0.08 - 0.07) x 22 = 18.7    T3 = 1800 / 18.7
//   T0 = 1200 / (0.93 x 22) = 1200 / 20.46; stop counts 0: no extra distance.
// Direction L: no gradient works against it, e = 0.93 x 22 = 20.46 for all.
// Class 5 ("Nakl", gradient factor 0.03, deduction 0), direction S, step 20:
//   e11 = 0.91 x 22, e12 = 0.82 x 22, e13 = 0.76 x 22, no halt.
// Class 1 ("R NS"), direction S, step 1: V = trunc(10 / 3.6 + 0.5) = 3,
//   e = 3 everywhere (no 0x100), T0 = 1200 / (0.93 x 3).
TEST_F(JizdniDoby, SampleAreaLineToZalesiByHand) {
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";
  ASSERT_TRUE(NactiTopologii());

  struct Pripad {
    int trida, smer, stupen;
    double t1, t2, t3, t0;
  } pripady[] = {
      {4, 1, 20, 2000 / 19.8, 2200 / 19.14 + 120, 1800 / 18.7, 1200 / 20.46},
      {4, 2, 20, 2000 / 20.46, 2200 / 20.46 + 120, 1800 / 20.46, 1200 / 20.46},
      {5, 1, 20, 2000 / (0.91 * 22), 2200 / (0.82 * 22), 1800 / (0.76 * 22), 1200 / 20.46},
      {1, 1, 1, 2000 / 3.0, 2200 / 3.0, 1800 / 3.0, 1200 / (0.93 * 3)},
  };
  for (const Pripad& p : pripady) {
    const double s = p.t0 + p.t1 + p.t2 + p.t3;
    EXPECT_NEAR(Podil(11, p.trida, p.smer, p.stupen), p.t1 / s, kPresnost) << p.trida << "/" << p.smer;
    EXPECT_NEAR(Podil(12, p.trida, p.smer, p.stupen), p.t2 / s, kPresnost) << p.trida << "/" << p.smer;
    EXPECT_NEAR(Podil(13, p.trida, p.smer, p.stupen), p.t3 / s, kPresnost) << p.trida << "/" << p.smer;
  }
  // To four places: class 4, direction S, step 20 gives 0.2058, 0.4786, 0.1961.
  EXPECT_NEAR(Podil(11, 4, 1, 20), 0.2058, 5e-5);
  EXPECT_NEAR(Podil(12, 4, 1, 20), 0.4786, 5e-5);
  EXPECT_NEAR(Podil(13, 4, 1, 20), 0.1961, 5e-5);
}

// Stations A at 1000 and B at 2000; each case adds its own line track and
// sections (numbers 1..).
std::string Oblast(const std::string& trate) {
  return "9001,1,1,Aaa  ,1000,0,\n9002,1,1,Bbb  ,2000,0,\n9003,1,1,Ccc  ,2000,0,\n" + trate;
}

TEST_F(JizdniDoby, OneSectionCoveringTheDistanceTakesTheWholeTime) {
  NactiTopologiiZTextu(Oblast("3001,0,0,0,0,0,25,10,0,6001,0,0,0\n6001,0,0,0,0,0,1,1,A0B,0\n"));
  for (int c = 1; c <= 6; ++c)
    for (int d = 1; d <= 2; ++d)
      for (int s = 1; s <= 20; ++s) EXPECT_NEAR(Podil(1, c, d, s), 1.0, kPresnost) << c << d << s;
}

// D = 1000, the section 600: R = 400, halved between approach and exit
// (both at v = min(V, 25)); with flag 0x2 the approach is 0 and the exit
// takes the whole 400.
TEST_F(JizdniDoby, RemainderOfTheDistanceGoesToTheEnds) {
  NactiTopologiiZTextu(Oblast(
      "3001,0,0,0,0,0,25,6,0,6001,0,0,0\n6001,0,0,0,0,0,1,1,A0B,0\n"
      "3002,0,0,0,0,0,25,6,0,6002,0,0,0\n6002,0,0,2,0,0,2,2,A0B,0\n"));
  const double t = 600 / 25.0;
  const double konec = 200 / (0.93 * 25);
  EXPECT_NEAR(Podil(1, 1, 1, 20), t / (t + 2 * konec), kPresnost);
  EXPECT_NEAR(Podil(2, 1, 1, 20), t / (t + 400 / (0.93 * 25)), kPresnost);
  // Step 5: V = trunc(50 / 3.6 + 0.5) = 14, below the limit.
  EXPECT_NEAR(Podil(1, 1, 2, 5), (600 / 14.0) / (600 / 14.0 + 2 * (200 / (0.93 * 14))), kPresnost);
}

// A gradient of +5 on section 1 slows classes 2..6 in direction S only;
// class 1 ignores gradients. Flags 0x6: no approach or exit, so the two
// sections share the whole time.
TEST_F(JizdniDoby, GradientSlowsOnlyAgainstItsDirection) {
  NactiTopologiiZTextu(Oblast("3001,0,0,0,0,0,20,5,5,6001,0,0,0\n3002,0,0,0,0,0,20,5,0,6001,0,0,0\n"
                              "6001,0,0,6,0,0,1,2,A0B,0\n"));
  EXPECT_NEAR(Podil(1, 1, 1, 20), 0.5, kPresnost);
  EXPECT_NEAR(Podil(1, 1, 2, 20), 0.5, kPresnost);
  for (int c = 2; c <= 6; ++c) {
    EXPECT_GT(Podil(1, c, 1, 20), 0.5) << c;
    EXPECT_NEAR(Podil(1, c, 2, 20), 0.5, kPresnost) << c;
  }
  // Class 5 weighs the gradient with 0.03: e = (1 - 0.15) x 20 against 20.
  EXPECT_NEAR(Podil(1, 5, 1, 20), (500 / 17.0) / (500 / 17.0 + 500 / 20.0), kPresnost);
}

// Class 4 on a line with stop counts 2 and 0: at step 20 the first end adds
// trunc(2 x min(72, 20) x 120 x 0.5) = 2400 to the distance, and only that
// step's addition reaches R: R = (1000 + 2400 - 600) div 2 = 1400 for every
// step. Other classes keep R = 200.
TEST_F(JizdniDoby, StopCountsOfClassFourWidenTheDistance) {
  NactiTopologiiZTextu(Oblast("3001,0,0,0,0,0,20,6,0,6001,0,0,0\n6001,0,0,0,0,0,1,1,A0B,0,2,0\n"));
  const double t20 = 600 / (0.93 * 20);
  EXPECT_NEAR(Podil(1, 4, 1, 20), t20 / (t20 + 2 * 1400 / (0.93 * 20)), kPresnost);
  // Step 3: V = trunc(30 / 3.6 + 0.5) = 8.
  const double t3 = 600 / (0.93 * 8);
  EXPECT_NEAR(Podil(1, 4, 1, 3), t3 / (t3 + 2 * 1400 / (0.93 * 8)), kPresnost);
  EXPECT_NEAR(Podil(1, 2, 1, 20), (600 / 20.0) / (600 / 20.0 + 2 * 200 / (0.93 * 20)), kPresnost);
}

// Lines that cannot be divided keep shares 0 with a diary line, and the
// others are computed: two stations at one place, a section of speed 0, a
// gradient that leaves a class no speed.
TEST_F(JizdniDoby, LinesThatCannotBeDividedKeepZero) {
  ZachycenyDenik denik;
  NactiTopologiiZTextu(Oblast(
      "3001,0,0,0,0,0,20,6,0,6001,0,0,0\n6001,0,0,0,0,0,1,1,B0C,0\n"
      "3002,0,0,0,0,0,0,6,0,6002,0,0,0\n6002,0,0,0,0,0,2,2,A0B,0\n"
      "3003,0,0,0,0,0,20,6,127,6003,0,0,0\n6003,0,0,0,0,0,3,3,A0B,0\n"
      "3004,0,0,0,0,0,20,10,0,6004,0,0,0\n6004,0,0,0,0,0,4,4,A0B,0\n"));
  for (long u = 1; u <= 3; ++u)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(Podil(u, c, 1, 20), 0.0) << u << c;
  EXPECT_NEAR(Podil(4, 3, 2, 7), 1.0, kPresnost);
  EXPECT_TRUE(denik.Obsahuje("TRAT 1: STANICE BEZ VZDALENOSTI, JIZDNI DOBY NESPOCITANY"));
  EXPECT_TRUE(denik.Obsahuje("TRAT 2: USEK 2 MA RYCHLOST 0, JIZDNI DOBY NESPOCITANY"));
  EXPECT_TRUE(denik.Obsahuje("TRAT 3: USEK 3 MA PRILIS VELKY SKLON, JIZDNI DOBY NESPOCITANY"));
  EXPECT_EQ(denik.Radky().size(), 3u);
}

// A line of twelve sections: every section gets its share and they add up
// to 1 (flags 0x6: no approach, no exit).
TEST_F(JizdniDoby, MoreThanTenSections) {
  std::string text;
  for (int i = 1; i <= 12; ++i) {
    char radek[64];
    std::snprintf(radek, sizeof radek, "3%03d,0,0,0,0,0,20,%d,0,6001,0,0,0\n", i, i);
    text += radek;
  }
  NactiTopologiiZTextu(Oblast(text + "6001,0,0,6,0,0,12,1,A0B,0\n"));
  double soucet = 0;
  for (long u = 1; u <= 12; ++u) soucet += Podil(u, 2, 2, 13);
  EXPECT_NEAR(soucet, 1.0, kPresnost);
  EXPECT_NEAR(Podil(12, 2, 2, 13), 12.0 / 78.0, kPresnost);
}

// The coefficients can be given instead of the area's.
TEST_F(JizdniDoby, GivenCoefficients) {
  NactiTopologiiZTextu(Oblast("3001,0,0,256,0,0,20,5,0,6001,0,0,0\n3002,0,0,0,0,0,20,5,0,6001,0,0,0\n"
                              "6001,0,0,6,0,0,1,2,A0B,0\n"));
  TKoeficientyJizdnichDob k = KoeficientyOblasti();
  EXPECT_EQ(k.casZastaveni, 120);
  k.meritkoTridy1 = 1.12;
  SpocitejFaktoryJizdnichDob(k);
  // Class 1 runs section 1 (flag 0x100) at 1.12 times the speed.
  EXPECT_NEAR(Podil(1, 1, 1, 20), (1 / 1.12) / (1 / 1.12 + 1), kPresnost);
}

}  // namespace
