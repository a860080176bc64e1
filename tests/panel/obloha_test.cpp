// The sky colour: the day of the year of the PC's date, the daylight phase
// of the simulated time and palette entry 11, with the PC's date fixed by
// SIM_START.
#include "panel/obloha.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/stav.h"
#include "platno_pomoc.h"

namespace {

class Obloha : public ::testing::Test {
 protected:
  void SetUp() override { panel_test::PripravPanel(); }
  void TearDown() override {
    ::unsetenv("SIM_START");
    plat::app::InitForTests();
    VynulujStavVsech();
  }
  // The PC's clock at noon of the day (yyyy-mm-dd).
  static void Datum(const std::string& den) {
    ::setenv("SIM_START", (den + " 12:00:00").c_str(), 1);
    plat::app::InitForTests();
  }
};

TEST_F(Obloha, DenRokuBezPrestupnychLet) {
  struct Pripad {
    int m, d, den;
  };
  for (const Pripad& p : {Pripad{1, 1, 1}, Pripad{2, 28, 59}, Pripad{2, 29, 60}, Pripad{3, 1, 60}, Pripad{3, 27, 86},
                          Pripad{10, 26, 299}, Pripad{10, 27, 300}, Pripad{12, 31, 365}})
    EXPECT_EQ(DenRoku(p.m, p.d), p.den) << p.m << "/" << p.d;
}

// Each case: the PC's date, the sun shift and the simulated time; the
// phase and the tint of entry 11 (6-bit components times four). The
// morning starts s minutes after midnight of the model's clock (summer one
// hour behind): on 27 March (day 86, the first summer day) s is 272 with
// shift 1, the evening ends at z 1165.
TEST_F(Obloha, FazeABarvaOblohyPodleDataACasu) {
  struct Pripad {
    const char* datum;
    uint8_t posun;
    const char* cas;
    uint8_t leto, faze;
    uint8_t r, g, b;  // 6-bit
  } pripady[] = {
      {"2026-03-27", 1, "0549", 1, 0, 6, 6, 18},    // s + 17: still night
      {"2026-03-27", 1, "0550", 1, 1, 10, 10, 20},  // s + 18: the first step
      {"2026-03-27", 1, "0608", 1, 2, 14, 14, 22},  // s + 36
      {"2026-03-27", 1, "0626", 1, 3, 19, 19, 26},  // s + 54
      {"2026-03-27", 1, "0643", 1, 3, 19, 19, 26},  // s + 71
      {"2026-03-27", 1, "0644", 1, 4, 26, 26, 38},  // s + 72: day
      {"2026-03-27", 1, "1300", 1, 4, 26, 26, 38},  // t = 720: the evening rule only
      {"2026-03-27", 1, "1913", 1, 4, 26, 26, 38},  // z - 72
      {"2026-03-27", 1, "2007", 1, 1, 10, 10, 20},  // z - 18
      {"2026-03-27", 1, "2024", 1, 0, 6, 6, 18},    // z - 1
      {"2026-03-27", 1, "2025", 1, 0, 6, 6, 18},    // z
      {"2026-03-27", 1, "0030", 1, 0, 6, 6, 18},    // after midnight
      {"2026-03-27", 2, "0550", 1, 0, 11, 11, 12},  // shift 2: ten minutes later
      {"2026-03-27", 2, "0600", 1, 1, 13, 13, 13},
      {"2026-03-26", 1, "0550", 0, 4, 24, 24, 34},  // day 85: winter, the same time is day
      {"2026-10-26", 2, "0801", 1, 3, 20, 20, 20},  // day 299, the last summer day: s 361
      {"2026-10-27", 2, "0801", 0, 4, 22, 22, 20},  // day 300: winter, s 363
      {"2026-10-27", 1, "0611", 0, 1, 11, 11, 16},  // winter, shift 1: s 353
      // 15 January: w is -5.8 and is cut to -5, so s is 408, not 409.
      {"2026-01-15", 1, "0706", 0, 1, 11, 11, 16},
      {"2026-01-15", 2, "1646", 0, 1, 14, 14, 12},  // z 1027 - 21
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::string(p.datum) + " " + p.cas + " shift " + std::to_string(p.posun));
    Datum(p.datum);
    PosunSlunce = p.posun;
    CasHHMM = p.cas;
    NastavBarvuOblohy();
    EXPECT_EQ(Leto, p.leto);
    EXPECT_EQ(FazeDne, p.faze);
    EXPECT_EQ(FazeSoumraku(p.cas, p.leto), p.faze);
    EXPECT_EQ(Paleta[11], plat::RgbOf(uint8_t(4 * p.r), uint8_t(4 * p.g), uint8_t(4 * p.b)));
  }
}

TEST_F(Obloha, StaraBarvaOblohySeUzNecteJakoBarvaPalety) {
  Datum("2026-06-21");
  CasHHMM = "1200";
  NastavBarvuOblohy();
  Bod(10, 10, 11);
  ASSERT_EQ(BarvaBodu(10, 10), 11);
  CasHHMM = "0000";
  NastavBarvuOblohy();
  EXPECT_EQ(BarvaBodu(10, 10), 128);
  Bod(11, 10, 11);
  EXPECT_EQ(BarvaBodu(11, 10), 11);
}

}  // namespace
