// Routes of the sample area "09" under each edition profile: the candidates
// the search finds, a queued command that cannot be set yet, the route over
// an occupied piece with flag 2, no timetable conflict from the queue, and
// the release that leaves every piece grey and unlocked.
#include <gtest/gtest.h>

#include <string>

#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/hledani.h"
#include "interlocking/kroky.h"
#include "interlocking/navesti.h"
#include "interlocking/prejezdy.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "interlocking/vyhybky.h"
#include "movement/navestidla.h"
#include "oblast09_pomoc.h"
#include "panel/prestaveni.h"
#include "tiky_cest.h"
#include "zarad_cestu.h"

namespace {

const TKolejovyDil& Dil(long i) { return KolejoveDily[i]; }
int Poloha(long prestavnik) { return Prestavniky[prestavnik].Poloha & 3; }

using Staveni09 = Plan09;

// The candidates of the area's train and shunting requests: a start code
// above 2000 asks for a shunting route from the signal 1000 lower (2014
// from main signal BS3, 3001 from shunting signal BSe1).
TEST_P(Staveni09, CandidatesOfTheArea) {
  const struct {
    uint16_t start;
    uint16_t cil;  // destination signal (its end 2 is the end code)
    const char* kody;
    char rezim;
  } pripady[] = {
      {1001, 1004, "10014001400240045001", 'V'},         // AS -> A1
      {1001, 1005, "10014001400340055002", 'V'},         // AS -> A2
      {1006, 1002, "10064008400640045001", 'V'},         // AL -> A1
      {1007, 1012, "100740094010401340175003", 'V'},     // BS -> B1
      {1007, 1013, "1007400940114012401540195004", 'V'}, // BS -> B2
      {1015, 1011, "1015402940274026402440205006", 'V'}, // BL -> B4
      {1002, 1001, "1002400240013002" "6001", 'V'},  // AL1 -> line to Dolany
      {1004, 1006, "1004400640083003" "6002", 'V'},  // AS1 -> line to Lesany
      {2014, 2001, "10144022402540284030" "7001", 'P'},  // BS3 -> the siding, the via-point dropped
      {3001, 1012, "20014028402540214017" "5003", 'P'},  // BSe1 -> B1
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::to_string(p.start) + " to " + std::to_string(p.cil));
    for (int k : {1, 4}) {
      ASSERT_TRUE(HledejCestu(p.start, NajdiSouseda2(p.cil), k, 0));
      const std::string c = KandidatniCesty[k].str();
      EXPECT_EQ(c.substr(0, c.size() - 1), p.kody);
      EXPECT_EQ(uint8_t(c.back()), IndexKodu(p.start > 2000 ? p.start - 1000 : p.start));
      EXPECT_EQ(StavHledani.Rezim, p.rezim);
    }
    EXPECT_FALSE(HledejCestu(p.start, NajdiSouseda2(p.cil), 5, 0)) << "four candidates";
  }
  // A train route cannot end at the siding's window.
  EXPECT_FALSE(HledejCestu(1014, NajdiSouseda2(2001), 1, 0));
}

// BS -> B2 over B1 '-' while track B2 is occupied: the command waits and
// throws nothing until the track is free, then it is set.
TEST_P(Staveni09, ABlockedCommandThrowsNoTurnoutAndIsSetOnceFree) {
  KolejoveDily[19].Barva = 12;
  ASSERT_FALSE(ZaradCestu('B', 1007, 1013).empty());
  TikyCest(60);
  EXPECT_EQ(Stanice[2].PocetPrikazu, 1);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  for (long r = 1; r <= Prestavniky.Pocet(); ++r) EXPECT_EQ(Poloha(r), 1) << "machine " << r;
  EXPECT_EQ(Stanice[2].DruhyPrikazu[0] & 0x80, 0) << "never taken";

  KolejoveDily[19].Barva = 8;
  TikCest();
  EXPECT_EQ(Poloha(3), 3) << "B1 moves now";
  TikyCest(30);
  EXPECT_EQ(Poloha(3), 2);
  EXPECT_EQ(Stanice[2].PocetPrikazu, 0);
  EXPECT_EQ(HlavniNavestidla[7].OdkazCesty, 1001);
  for (long d : {9, 11, 12, 15, 19}) EXPECT_EQ(Dil(d).Barva, 10) << d;
}

// Track B4 holds car sets: its piece carries flag 2. A train route from
// Hrabová may lead onto it while it is occupied (the universal program lets
// only shunting routes do so).
TEST_P(Staveni09, ARouteOntoAnOccupiedPieceWithFlag2IsSet) {
  ASSERT_EQ(Dil(20).PriznakyDilu, 2);
  KolejoveDily[20].Barva = 12;
  const std::string cesta = HledejCestuKZarazeni(1015, 1011);
  ASSERT_FALSE(cesta.empty());
  EXPECT_TRUE(JeCestaPostavitelna(cesta, 1, 0));
  ZaradNalezenouCestu('B', cesta);
  TikyCest(60);
  EXPECT_EQ(HlavniNavestidla[15].OdkazCesty, 1001);
  EXPECT_EQ(Stanice[2].PocetPrikazu, 0);
  for (long d : {29, 27, 26, 24}) EXPECT_EQ(Dil(d).Barva, 10) << d;
  // Without flag 2 the occupied track blocks the route.
  ZrusCestu(1015);
  KolejoveDily[20].PriznakyDilu = 0;
  EXPECT_FALSE(JeCestaPostavitelna(cesta, 1, 0));
}

// The route check against the timetable is no part of the editions: a
// train at the signal whose itinerary does not pass Lesany is let in, and
// the station box shows no conflict.
TEST_P(Staveni09, TheQueueShowsNoTimetableConflict) {
  Nastaveni[NastRezimStaveni] = 3;
  Vlaky[1].RadekVlaku = std::string(" 5101 1000   Os    C C S") + std::string(19, ' ') + "A0301C0600";
  TratoveKoleje[2].PocetVlaku = 1;
  TratoveKoleje[2].SlotyVlaku[0] = 1;
  ASSERT_FALSE(ZaradCestu('B', 1007, 1012).empty());
  TikyCest(40);
  EXPECT_EQ(HlavniNavestidla[7].OdkazCesty, 1001);
  EXPECT_EQ(Stanice[2].Stav, 0);
  EXPECT_EQ(Stanice[2].Priznaky & 0x40, 0);
}

// BL -> B1 set, then cancelled from its signal: the slot free, the
// signal's reference and end cleared, every piece grey with no lock bit,
// every turnout link free of locks.
TEST_P(Staveni09, ReleaseLeavesEveryPieceGreyAndUnlocked) {
  ASSERT_FALSE(ZaradCestu('B', 1015, 1012).empty());
  TikyCest(10);
  ASSERT_EQ(HlavniNavestidla[15].OdkazCesty, 1001);
  EXPECT_EQ(HlavniNavestidla[15].KonecCesty, 5003);
  EXPECT_EQ(HlavniNavestidla[15].Barva, 10);
  for (long d : {29, 27, 25, 21, 17}) {
    EXPECT_EQ(Dil(d).Barva, 10) << d;
    EXPECT_TRUE(Dil(d).Priznaky & 0x4000) << d;
  }
  EXPECT_TRUE(JeVyhybkaZavorovana(8));

  ZrusCestu(1015);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  EXPECT_EQ(HlavniNavestidla[15].OdkazCesty, 0);
  EXPECT_EQ(HlavniNavestidla[15].KonecCesty, 0);
  EXPECT_EQ(HlavniNavestidla[15].Barva, 8);
  for (long d = 1; d <= KolejoveDily.Pocet(); ++d) {
    EXPECT_EQ(Dil(d).Barva, 8) << d;
    EXPECT_EQ(Dil(d).Priznaky & 0xF800, 0) << d;
  }
  for (long v = 1; v <= VazbyPrestavniku.Pocet(); ++v) EXPECT_EQ(VazbyPrestavniku[v].Zamky, 0) << v;
  EXPECT_FALSE(JeVyhybkaZavorovana(8));
}

// A timed cancel of station B takes the route of its signal once its
// deadline lies before the clock; one that the movement takes back (the
// train passed the signal) leaves the route.
TEST_P(Staveni09, TimedCancelsOfTheStation) {
  ASSERT_FALSE(ZaradCestu('B', 1015, 1012).empty());
  TikyCest(10);
  ASSERT_EQ(HlavniNavestidla[15].OdkazCesty, 1001);
  TStanice& b = Stanice[2];
  b.CasyUvolneni[1] = SimulacniCas + 48;
  b.KodyUvolneni[1] = 1015;
  TikyCest(48);
  EXPECT_EQ(HlavniNavestidla[15].OdkazCesty, 1001) << "the deadline itself has not passed";
  TikCest();
  EXPECT_EQ(HlavniNavestidla[15].OdkazCesty, 0);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  EXPECT_EQ(b.CasyUvolneni[1], 2147483647);
  EXPECT_EQ(b.KodyUvolneni[1], 0);

  ASSERT_FALSE(ZaradCestu('B', 1015, 1012).empty());
  TikyCest(10);
  b.CasyUvolneni[0] = SimulacniCas + 600;
  b.KodyUvolneni[0] = 1015;
  UrciNahradniStanici(1015);
  EXPECT_EQ(b.CasyUvolneni[0], 2147483647);
  EXPECT_EQ(b.KodyUvolneni[0], 0);
  TikyCest(700);
  EXPECT_EQ(HlavniNavestidla[15].OdkazCesty, 1001);
}

// The crossing of Borová lies on the way out toward Lesany. A queued
// command of station A whose fourth route runs over it, from track A1 where
// a train stands, marks the closed crossing as awaited by the queue; the
// editions' commands hold four routes, so a fifth string is not looked at.
TEST_P(Staveni09, TheQueueMarksTheCrossingOfItsFourthRoute) {
  const std::string pres = HledejCestuKZarazeni(1004, 1006);  // AS1 -> line to Lesany
  const std::string jina = HledejCestuKZarazeni(1001, 1005);  // AS -> A2
  ASSERT_FALSE(pres.empty());
  ASSERT_FALSE(jina.empty());
  KolejoveDily[4].Barva = 12;
  Prejezdy[1].Priznaky = 1;
  for (int j : {3, 4}) {
    SCOPED_TRACE("route " + std::to_string(j + 1));
    Prejezdy[1].Priznaky = 1;
    TCestaPrikazu prikaz;
    for (int k = 0; k < 5; ++k) prikaz.Cesty[k] = k == j ? pres : (k < 3 ? jina : "");
    Stanice[1].CestyPrikazu[0] = prikaz;
    Stanice[1].DruhyPrikazu[0] = 1;
    PrejezdAFrontaStanice(8);
    EXPECT_EQ(Prejezdy[1].Priznaky & 0x20, j == 3 ? 0x20 : 0);
  }
}

// The aspects the area's signals take once their routes stand, by the
// once-a-second update. Routes that reach the line (sections of hundreds of
// metres) are long: the aspect by the lowest turnout speed against the
// signal's capability bits, and "T0" from BL4, which has none. A route
// into a station is short: from a signal without the short-route bit its
// aspect is "40".
TEST_P(Staveni09, AspectsOfTheAreasRoutes) {
  const struct {
    char stanice;
    uint16_t start, cil;
    int32_t delka;
    uint8_t kmh;
    const char* navest;
  } pripady[] = {
      {'A', 1004, 1006, 1530, 100, "A0"},  // AS1 (bits 40, 80, 100) toward Lesany
      {'A', 1005, 1006, 1530, 40, "40"},   // AS2 (bit 40) over the turnout's branch
      {'A', 1003, 1001, 2130, 40, "40"},   // AL2 (bits 40, 60) toward Dolany
      {'B', 1012, 1015, 2540, 80, "80"},   // BS1 toward Hrabová, 80 km/h through the throat
      {'B', 1011, 1007, 1390, 40, "T0"},   // BL4, no capability bits
      {'B', 1008, 1007, 1360, 100, "A0"},  // BL1 toward Borová
      {'B', 1007, 1012, 760, 100, "40"},   // BS into track 1
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::to_string(p.start) + " to " + std::to_string(p.cil));
    NactiOblast09();
    ASSERT_FALSE(ZaradCestu(p.stanice, p.start, p.cil).empty());
    TikyCest(80);
    const long a = p.start - 1000;
    ASSERT_EQ(HlavniNavestidla[a].OdkazCesty, 1001);
    EXPECT_EQ(HlavniNavestidla[a].Navest.view(), p.navest);
    EXPECT_EQ(DelkaCestyARychlost(a), p.delka);
    EXPECT_EQ(RychlostCestyKmH, p.kmh);
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, Staveni09, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
