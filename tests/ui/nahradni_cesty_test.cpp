// Requests whose end lies beyond the start signal's station: a chain of
// requests from signal to signal prepared at once and replayed on the next
// tick, and the refusal when no signal lies between start and end.
#include <gtest/gtest.h>

#include "core/stav.h"
#include "ui/nahradni_cesty.h"
#include "ui/stav.h"
#include "volba_oblast00.h"

namespace {

using Retez = Vstup00;

TEST_F(Retez, AnEndInTheNextStationIsReachedByAChainReplayedOnTheNextTick) {
  // Track B1 of Vidly laid on the height of the line from Modrava.
  KolejoveDily[37].Y = 288;
  KlikNaHlavni(6);    // AS1 at Modrava
  KlikNaDil(37, 10);  // track B1 at Vidly
  EXPECT_TRUE(LogUkazuje({}));
  EXPECT_EQ(Stanice[1].PocetPrikazu + Stanice[2].PocetPrikazu, 0);
  EXPECT_TRUE(InfoText.empty());
  // AS1 onto the line's first section, then BS (the entry at Vidly) on.
  EXPECT_EQ(UlozeneCesty[1].Start, 1006);
  EXPECT_EQ(UlozeneCesty[1].Konec, 3005);
  EXPECT_EQ(UlozeneCesty[2].Start, 1011);
  EXPECT_EQ(UlozeneCesty[2].Konec, 4037);
  EXPECT_EQ(UlozeneCesty[3].Start, 0);

  PrehrajUlozeneCesty();
  EXPECT_EQ(UlozeneCesty[1].Start, 0);
  ASSERT_EQ(Stanice[1].PocetPrikazu, 1);
  EXPECT_EQ(Stanice[1].CestyPrikazu[0].Cesty[0].view().substr(0, 24), "100640174021402430056003");
  ASSERT_EQ(Stanice[2].PocetPrikazu, 1);
  EXPECT_EQ(Stanice[2].CestyPrikazu[0].Cesty[0].view().substr(0, 24), "101140264029403140375005");
  EXPECT_TRUE(LogUkazuje({}));
}

TEST_F(Retez, WithoutASignalBetweenStartAndEndTheRequestIsRefusedOnce) {
  KolejoveDily[37].Y = 288;
  HlavniNavestidla[11].Y = 290;  // BS no longer on the line's height
  KlikNaHlavni(6);
  KlikNaDil(37, 10);
  EXPECT_TRUE(LogUkazuje({"CHYBNÁ VOLBA"}));
  EXPECT_EQ(UlozeneCesty[1].Start, 0);
  PrehrajUlozeneCesty();
  PrehrajUlozeneCesty();
  EXPECT_TRUE(LogUkazuje({"CHYBNÁ VOLBA"}));
  EXPECT_EQ(Stanice[1].PocetPrikazu + Stanice[2].PocetPrikazu, 0);
}

TEST_F(Retez, TheStationGroupTest) {
  EXPECT_TRUE(DejPismenaBodu(1006, 3005));   // the line from Modrava
  EXPECT_EQ(KonecVeSkupine, 1);
  EXPECT_FALSE(DejPismenaBodu(1006, 4037));  // a piece of Vidly
  EXPECT_EQ(KonecVeSkupine, 0);
  MnozinaSlucitelnychStanic = "AB";
  EXPECT_TRUE(DejPismenaBodu(1006, 4037));
  EXPECT_FALSE(DejPismenaBodu(3001, 4037));  // no main signal: '*'
}

}  // namespace
