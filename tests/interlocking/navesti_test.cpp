// Signal aspects from the route's speed, its length and the next signal, on
// routes set directly from the sample area's signals.
#include <gtest/gtest.h>

#include <string>

#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/hledani.h"
#include "interlocking/kroky.h"
#include "interlocking/navesti.h"
#include "interlocking/pruchod.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "oblast00_pomoc.h"

namespace {

// Sets the route from main signal a to the destination signal at once, its
// turnouts as they lie.
void Nastav(uint16_t a, uint16_t cil) {
  ASSERT_TRUE(HledejCestu(a, NajdiSouseda2(cil), 1, 0));
  StavCestuZFronty(KandidatniCesty[1].str() + char(22), 1);
}

THlavniNavestidlo& N(long i) { return HlavniNavestidla[i]; }

TEST(Navesti, AnnouncementOfTheNextSignal) {
  const struct {
    const char* navest;
    char predvest;
  } pripady[] = {{"00", '0'}, {"30", '3'}, {"34", '4'}, {"40", '4'}, {"AT", 'A'}, {"T0", 'T'},
                 {"50", 'X'}, {"54", '4'}, {"R0", 'X'}, {"XT", 'T'}, {"80", '8'}, {"", '0'}};
  for (const auto& p : pripady) EXPECT_EQ(NavestPredvesti(p.navest), p.predvest) << p.navest;
}

TEST_F(Plan00, ALongRouteAt100KmhShowsA) {
  // Track 1 of Modrava: 760 m at 100 km/h; AS can show 40, 80 and 100.
  Nastav(1001, 1006);
  EXPECT_EQ(N(1).Barva, 10);
  EXPECT_EQ(N(1).Navest.view(), "A0");
  EXPECT_EQ(RychlostVlakovychCestMs[1], 28);
  // The next signal at line speed: "AT", and the slot notes the truncated
  // 100 km/h (27 m/s) in its speed character.
  N(6).Navest = "T0";
  AktualizujNavestidla();
  EXPECT_EQ(N(1).Navest.view(), "AT");
  EXPECT_EQ(RychlostVlakovychCestMs[1], 27);
  EXPECT_EQ(uint8_t(SeznamCestV[1].view()[SeznamCestV[1].size() - 2]), 27);
  EXPECT_EQ(SeznamCestV[1].view().back(), '2');
  // A next signal that does not indicate its speed: a long route announces
  // what that signal announces.
  N(6).Navest = "R4";
  AktualizujNavestidla();
  EXPECT_EQ(N(1).Navest.view(), "A4");
}

TEST_F(Plan00, AShortRouteWithoutA40LampShowsR) {
  // Vidly track 1a to track 1 over one piece: 350 m.
  Nastav(1018, 1013);
  ASSERT_EQ(N(18).Barva, 10);
  EXPECT_LT(DelkaCestyARychlost(18), MezDelkyCesty);
  N(18).Priznaky = uint16_t((N(18).Priznaky & ~0x3F) | 0x04);  // bit 4, no 40
  N(13).Navest = "00";
  N(18).DalsiNavestidlo = 13;
  StavNavestidla(18, N(13).Navest.view(), 0);
  EXPECT_EQ(N(18).Navest.view(), "R0");
  // With the 40 lamp and the route's 100: 30 km/h toward a signal at stop.
  N(18).Priznaky |= 0x11;
  StavNavestidla(18, N(13).Navest.view(), 0);
  EXPECT_EQ(N(18).Navest.view(), "30");
  // A next signal showing "R": the signal after it decides, here 60.
  N(18).Priznaky = uint16_t((N(18).Priznaky & ~0x3F) | 0x19);
  N(13).Navest = "R0";
  N(13).DalsiNavestidlo = 11;
  N(11).Navest = "60";
  StavNavestidla(18, N(13).Navest.view(), 0);
  EXPECT_EQ(N(18).Navest.view(), "A6");
}

TEST_F(Plan00, TheOnceASecondPassSkipsSignalsItMayNotChange) {
  // Onto line track 1 toward Vidly: 1.76 km, over the closed crossing.
  Prejezdy[2].Priznaky = 1;
  Nastav(1008, 1010);
  ASSERT_EQ(N(8).Navest.view(), "40");
  N(11).Navest = "T0";
  // Its sections are not one, and a section not free keeps the aspect.
  AktualizujNavestidla();
  EXPECT_EQ(N(8).Navest.view(), "40");
  // A signal with '#' in its name is never updated.
  Nastav(1001, 1006);
  N(6).Navest = "T0";
  N(1).Jmeno = "AS#1";
  AktualizujNavestidla();
  EXPECT_EQ(N(1).Navest.view(), "A0");
}

TEST_F(Plan00, ARouteBeingReleasedHasNoTrainTied) {
  Nastav(1001, 1006);
  N(1).OdkazCesty = -N(1).OdkazCesty;
  N(1).Navest = "00";
  N(1).Priznaky3 = 0;
  VjezdDoCestyV(1);
  EXPECT_EQ(N(1).Navest.view(), "00");
  EXPECT_EQ(N(1).Priznaky3, 0);
  ZrusCestu(1001);
  EXPECT_EQ(N(1).OdkazCesty, 0);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
}

}  // namespace
