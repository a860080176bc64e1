// The editions' form of the topology load against the universal one: the
// same small files loaded under each edition profile, where they differ
// from Dorvik, and the running-time shares worked out by hand for the
// coefficients of "09" and "3U".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "platform/app.h"
#include "tests/docasny_adresar.h"
#include "tests/profil_vtestu.h"
#include "tests/spusteni_s_argumentem.h"

namespace {

// One line of each kind that the editions read otherwise: a main signal
// with '3' and '!' in its capability text, a station track with a "dp"
// field whose signal stands at a piece of flag 2, a line track with stop
// counts, consent boxes oriented "L" and "Lx".
constexpr const char* kRozdily =
    "1001,0,0,L,S3kPL!,AL1,4001,0,5001,4002,0\n"
    "1002,0,0,S,---,AS1,5001,4002,0,0,0\n"
    "4001,0,0,R,0,0,0,A,0,0,1001,0,0,0,10,4,0\n"
    "4002,0,0,R,0,0,0,A,0,0,0,0,0,0,10,4,2\n"
    "5001,5,6,A1,3,AA,AB,,dp002\n"
    "5002,5,6,A1a,3,AA,AB,\n"
    "3001,0,0,0,0,1,20,5,0,6001,0,0,0\n"
    "6001,0,0,0,0,0,1,1,A0B,0,3,4\n"
    "D001,0,0,1,4001,L\n"
    "D002,0,0,1,4001,Lx\n"
    "2001,0,0,S,A7,0,0,0,0\n";

class TopologieEdice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override { VynulujStavJadra(); }
  void TearDown() override { VynulujStavJadra(); }
};

TEST_P(TopologieEdice, WhatTheEditionsReadOtherwise) {
  {
    // The universal loader, for comparison.
    NactiTopologiiZTextu(kRozdily);
    EXPECT_EQ(HlavniNavestidla[1].Priznaky2, 0x10 | 0x1 | 0x8);
    EXPECT_EQ(StanicniKoleje[1].KolejDp, 2);
    EXPECT_EQ(StanicniKoleje[2].Sousede[0], 1001);
    EXPECT_EQ(StanicniKoleje[1].CasPrijezdu, 2147465647);
    EXPECT_EQ(DoplnkyTrati[1].ZastavkyPrvni, 3);
    EXPECT_EQ(Souhlasy[2].Priznaky, 0x80);
    EXPECT_EQ(DoplnkyNavestidel.Pocet(), 0);
    EXPECT_EQ(DejJmenoObjektu(11001), "L1");
  }
  VynulujStavJadra();
  ProfilVTestu profil(*GetParam());
  NactiTopologiiZTextu(kRozdily);
  // Neither bit 0x10 ('3' second) nor 0x08 ('!') of the second flag word;
  // the 'P' of a text longer than four characters stays.
  EXPECT_EQ(HlavniNavestidla[1].Priznaky, 0x80 | 0x40 | 0x200);
  EXPECT_EQ(HlavniNavestidla[1].Priznaky2, 0x1);
  // No "dp" read, no twin given the links, no time mark behind flag 2; the
  // speed still comes from the piece.
  EXPECT_EQ(StanicniKoleje[1].KolejDp, 0);
  EXPECT_EQ(StanicniKoleje[2].Sousede[0], 0);
  EXPECT_EQ(StanicniKoleje[1].Sousede[0], 1001);
  EXPECT_EQ(StanicniKoleje[1].CasPrijezdu, 0);
  EXPECT_EQ(StanicniKoleje[1].Rychlost, 28);
  // The line track's side record without stop counts.
  EXPECT_EQ(DoplnkyTrati[1].ZastavkyPrvni, 0);
  EXPECT_EQ(DoplnkyTrati[1].ZastavkyDruhy, 0);
  EXPECT_EQ(DoplnkyTrati[1].Trida, 700);
  EXPECT_EQ(DoplnkyTrati[1].RychlostPrvniho, 20);
  // "L" alone orients a consent box.
  EXPECT_EQ(Souhlasy[1].Priznaky, 0x80);
  EXPECT_EQ(Souhlasy[2].Priznaky, 0);
  // One empty automatic route-setting record per main signal.
  ASSERT_EQ(DoplnkyNavestidel.Pocet(), 2);
  for (const TNavestidloDoplnek& d : DoplnkyNavestidel) {
    EXPECT_EQ(d.Pismeno, '@');
    for (const auto& skupina : d.Skupiny)
      for (int16_t k : skupina) EXPECT_EQ(k, 0);
  }
  // Names of route starts: no calling-on codes.
  EXPECT_EQ(DejJmenoObjektu(1001), "L1");
  EXPECT_EQ(DejJmenoObjektu(2002), "S1");
  EXPECT_EQ(DejJmenoObjektu(3001), "Se7");
  EXPECT_EQ(DejJmenoObjektu(11001), "");
  EXPECT_EQ(DejJmenoObjektu(4001), "");
}

// A line of two sections, the first with the speed scale's flag 0x100 and a
// gradient of +5, the second slower; 1200 between the stations, 1000 in the
// sections; the line track's flag 0x2 that the universal program reads.
constexpr const char* kTrat =
    "9001,0,0,Aaa  ,0,-1,\n"
    "9002,0,0,Bbb  ,1200,-1,\n"
    "3001,0,0,256,0,1,20,5,5,6001,0,0,3002\n"
    "3002,0,0,0,0,2,10,5,0,6001,3001,0,0\n"
    "6001,0,0,2,0,0,1,2,A0B,0\n";

// The shares of the two sections at step 20 (56 m/s, so every section runs
// at its limit) in direction S, worked out by hand: the sections' times
// and the remainder of 200 halved into approach and exit at 0.93 of the end
// sections' speeds.
struct Podil {
  const char* oblast;
  const ProfilSestaveni* profil;
  int trida;
  double t1, t2;  // the sections' times
  double prijezd, odjezd;
};

TEST(JizdniDobyEdice, SharesWorkedOutByHand) {
  const double prijezd = 100 / (0.93 * 20), odjezd = 100 / (0.93 * 10);
  const Podil pripady[] = {
      // Class 1: the speed scale on the flagged section, 1.12 in TELVO-9, 1 in 3U.
      {"09", &kProfilTelvo9, 1, 500 / (20 * 1.12), 500 / 10.0, prijezd, odjezd},
      {"3U", &kProfilTelvo3U, 1, 500 / 20.0, 500 / 10.0, prijezd, odjezd},
      // Class 5 (goods): gradient factor 0.035 or 0.06, deduction 0.1.
      {"09", &kProfilTelvo9, 5, 500 / ((1 - 5 * 0.035 - 0.1) * 20), 500 / (0.9 * 10), prijezd, odjezd},
      {"3U", &kProfilTelvo3U, 5, 500 / ((1 - 5 * 0.06 - 0.1) * 20), 500 / (0.9 * 10), prijezd, odjezd},
      // Class 4: deduction 0.02 or 0.07.
      {"09", &kProfilTelvo9, 4, 500 / ((1 - 5 * 0.03 - 0.02) * 20), 500 / (0.98 * 10), prijezd, odjezd},
      {"3U", &kProfilTelvo3U, 4, 500 / ((1 - 5 * 0.03 - 0.07) * 20), 500 / (0.93 * 10), prijezd, odjezd},
      // The universal program reads the flag: no approach, the whole
      // remainder at the exit.
      {"09", &kProfilDorvik, 1, 500 / (20 * 1.12), 500 / 10.0, 0, 200 / (0.93 * 10)},
  };
  for (const Podil& p : pripady) {
    SCOPED_TRACE(std::string(p.profil->program) + " class " + std::to_string(p.trida));
    VynulujStavJadra();
    ProfilVTestu profil(*p.profil);
    KodOblasti = p.oblast;
    NastavPromenneOblasti(p.oblast);
    NactiTopologiiZTextu(kTrat);
    const double s = p.t1 + p.t2 + p.prijezd + p.odjezd;
    EXPECT_NEAR(JizdniDobyUseku[1].Hodnota(p.trida, 1, 20), p.t1 / s, 1e-12);
    EXPECT_NEAR(JizdniDobyUseku[2].Hodnota(p.trida, 1, 20), p.t2 / s, 1e-12);
  }
  VynulujStavJadra();
}

INSTANTIATE_TEST_SUITE_P(Edice, TopologieEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

// "jen2tu" in TELVO-3U moves exactly the listed sections off the panel; any
// other argument, or another build, moves none.
class SkryteUseky : public ::testing::Test {
 protected:
  void TearDown() override {
    VynulujStavJadra();
    ::unsetenv("SIM_SCRIPT");
    plat::app::InitForTests();
  }
  // 120 sections at x 100.
  static std::string Useky120() {
    std::string t;
    for (int i = 1; i <= 120; ++i) {
      char r[64];
      std::snprintf(r, sizeof r, "3%03d,100,20,0,0,0,20,5,0,0,0,0,0\n", i);
      t += r;
    }
    return t;
  }
  DocasnyAdresar adresar_;
};

TEST_F(SkryteUseky, Jen2tuMovesTheListedSectionsIn3UOnly) {
  const int skryte[] = {2, 3, 8, 9, 16, 17, 20, 21, 28, 29, 49, 50, 51, 57, 58, 59, 65, 66, 67, 97, 98, 103, 104, 109};
  struct Pripad {
    const ProfilSestaveni* profil;
    const char* argument;
    bool skryva;
  } pripady[] = {
      {&kProfilTelvo3U, "jen2tu", true}, {&kProfilTelvo3U, "JEN2TU", false}, {&kProfilTelvo3U, "jen2tu ", false},
      {&kProfilTelvo3U, "", false},      {&kProfilTelvo3N, "jen2tu", false}, {&kProfilTelvo9, "jen2tu", false},
      {&kProfilDorvik, "jen2tu", false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::string(p.profil->program) + " '" + p.argument + "'");
    SpustSArgumentem(adresar_, "telvo3u", p.argument);
    VynulujStavJadra();
    ProfilVTestu profil(*p.profil);
    NactiTopologiiZTextu(Useky120());
    for (long u = 1; u <= 120; ++u) {
      bool clen = false;
      for (int s : skryte) clen |= s == u;
      EXPECT_EQ(Useky[u].X, p.skryva && clen ? 2100 : 100) << "section " << u;
    }
  }
}

}  // namespace
