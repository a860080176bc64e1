// The paths of the sample area "00" walked over the links the loader
// derived: each route string (as a route is filed: the element in front of
// the start signal first, the end object last) must be a walk that the
// route search can make from its start signal, by the rules of the goal and
// of the blocked exits, over pieces that the movement can run (a length,
// a speed). The strings here are the ones the route search is expected to
// find; OBJEKTY.txt names them too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "tests/core/cesty_oblasti.h"

namespace {

using namespace cestyoblasti;

class Oblast00Cesty : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    KodOblasti = "00";
    AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";
    ASSERT_TRUE(NactiTopologii());
  }
  void TearDown() override { VynulujStavJadra(); }

  void ProjdiVse(const std::vector<Cesta>& cesty) {
    for (const Cesta& c : cesty) EXPECT_EQ(Projdi(c.start, c.retezec, c.rezim), "") << c.popis << ": " << c.retezec;
  }
};

// A train route into every station track that trains enter.
TEST_F(Oblast00Cesty, TrainRoutesIntoEveryStationTrack) {
  ProjdiVse({
      {"AS -> A1", 1001, "300240014005400740135001", 'V'},
      {"AS -> A3", 1001, "300240014005400840145003", 'V'},
      {"ASn -> A2 (after consent on track 2)", 1024, "300440024003400940125002", 'V'},
      {"ALn -> A1", 1010, "300540244021401740135001", 'V'},
      {"AL -> A4", 1009, "300840234019401640115004", 'V'},
      {"BS -> B1", 1011, "300740264029403140375005", 'V'},
      {"BS -> B3", 1011, "300740264029403240395008", 'V'},
      {"BSn -> B4", 1012, "301040254027403440355009", 'V'},
      {"BL -> B1a", 1023, "3011404940464044404240385006", 'V'},
      {"BL -> B2", 1023, "3011404940464045404040365007", 'V'},
  });
}

// Routes over both level crossings, and out over the exit piece toward Lesná.
TEST_F(Oblast00Cesty, RoutesOverBothCrossingsAndTheExit) {
  ProjdiVse({
      {"AS1 -> line M1 over crossing B", 1006, "401340174021402430056003", 'V'},
      {"AS2 -> line M2 over crossing B", 1007, "401240154019402330086004", 'V'},
      {"BS2 -> line E over crossing A", 1020, "4036404040454046404930116005", 'V'},
      {"AL2 -> line W2 over the exit piece", 1003, "401240094003400230046002", 'V'},
  });
  // Crossing B lies on both tracks, crossing A on the line to Zálesí.
  EXPECT_EQ(KolejoveDily[24].Prestavniky[1], 2);
  EXPECT_EQ(KolejoveDily[23].Prestavniky[1], 2);
  EXPECT_EQ(KolejoveDily[49].Prestavniky[1], 1);
  EXPECT_EQ(KolejoveDily[2].Priznaky & 0x80, 0x80);
  EXPECT_EQ(DejPrvekPopisku(5), 2);  // the exit window stands on that piece
}

// In each station a unit goes over the throat through an intermediate
// shunting signal: a shunting route from an exit signal (H) into a window,
// whose far side holds the shunting signal (P) of the next route.
TEST_F(Oblast00Cesty, ChainedShuntingRoutesInBothStations) {
  struct Retez {
    Cesta prvni, druha;
  } retezy[] = {
      {{"Modrava: AL3 -> the neck", 1004, "401440084005405040517003", 'P'},
       {"Modrava: ASe5 -> the spur's end", 2005, "405140527004", 'P'}},
      {{"Vidly: BS3 -> the siding (via-point 8001)", 1021, "403940434044404740487001", 'P'},
       {"Vidly: BSe2 -> the inner siding", 2003, "404840537002", 'P'}},
  };
  for (const Retez& r : retezy) {
    EXPECT_EQ(Projdi(r.prvni.start, r.prvni.retezec, 'P'), "") << r.prvni.popis;
    EXPECT_EQ(Projdi(r.druha.start, r.druha.retezec, 'P'), "") << r.druha.popis;
    // The signal beyond the first route's end object, facing the way the
    // route runs, starts the second.
    const std::vector<uint16_t> k = Kody(r.prvni.retezec);
    const int smer = Obracene(r.prvni.start) ? 1 : 4;
    EXPECT_EQ(Slot(k.back(), smer), r.druha.start) << r.prvni.popis;
  }
  // One shunting route cannot run through the intermediate signal.
  EXPECT_NE(Projdi(1004, "4014400840054050405140527004", 'P'), "");
  EXPECT_NE(Projdi(1021, "4039404340444047404840537002", 'P'), "");
  // A train route cannot end in a window.
  EXPECT_NE(Projdi(1021, "403940434044404740487001", 'V'), "");
  // The units come back out of both.
  ProjdiVse({
      {"ASe6 -> the neck", 2006, "405240517003", 'P'},
      {"ASe7 -> A1", 2007, "405140504005400740135001", 'P'},
      {"BSe3 -> the siding", 2004, "405340487001", 'P'},
      {"BSe1 -> B2", 2002, "404840474045404040365007", 'P'},
  });
}

// The post's area is the way from its signal into the inner siding: the
// chained routes of Vidly run through exactly its pieces.
TEST_F(Oblast00Cesty, RouteThroughThePostsArea) {
  const std::string text(Stavedla[1].TextNavestidla.view());
  const std::vector<uint16_t> oblast = Kody(text);
  ASSERT_FALSE(oblast.empty());
  EXPECT_EQ(oblast.front(), 1021);
  std::vector<uint16_t> dily;
  for (uint16_t kod : oblast)
    if (DruhKodu(kod) == 4) dily.push_back(kod);
  const std::vector<uint16_t> prvni = Kody("403940434044404740487001");
  const std::vector<uint16_t> druha = Kody("404840537002");
  std::vector<uint16_t> cesta(prvni.begin() + 1, prvni.end() - 1);
  cesta.insert(cesta.end(), druha.begin() + 1, druha.end() - 1);
  EXPECT_EQ(dily, cesta);
  // The intermediate signal of the chain lies in the area, so granting it
  // lights it.
  EXPECT_NE(text.find("2003"), std::string::npos);
}

}  // namespace
