// Route requests by clicking on the sample area: the command line as it
// grows, the search of each segment, the retry through intermediate
// signals, the request queued at its station and set by the interlocking,
// and the wrong clicks that change nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/kody.h"
#include "core/stav.h"
#include "interlocking/fronty.h"
#include "interlocking/kroky.h"
#include "interlocking/stav.h"
#include "panel/oznaceni.h"
#include "panel/prestaveni.h"
#include "panel/stav.h"
#include "ui/stav.h"
#include "ui/volba_cesty.h"
#include "volba_oblast00.h"

namespace {

void Tiky(int n) {
  for (int i = 0; i < n; ++i) {
    ++SimulacniCas;
    DokonciPrestaveni();
    FrontyStanicTik();
  }
}

std::string Prikaz(char stanice, int n = 1) { return Stanice[stanice - 'A' + 1].TextyPrikazu[n - 1].str(); }
std::string CestaPrikazu(char stanice, int k, int n = 1) {
  return Stanice[stanice - 'A' + 1].CestyPrikazu[n - 1].Cesty[k - 1].str();
}

using VolbaCesty = Vstup00;

TEST_F(VolbaCesty, EntrySignalAndStationTrackSetATrainRoute) {
  KlikNaHlavni(1);  // AS, the entry from Lesná
  EXPECT_EQ(InfoText.view(), "V.CESTA Mod S ");
  EXPECT_EQ(BodyCesty[1], 1001);
  EXPECT_EQ(IndexBoduCesty, 2);
  EXPECT_EQ(DruhCesty, 1);
  EXPECT_EQ(StanicePozadavku, 'A');

  KlikNaDil(14, 40);  // track A3
  EXPECT_TRUE(InfoText.empty());
  EXPECT_EQ(IndexBoduCesty, 1);
  EXPECT_EQ(DruhCesty, 0);
  ASSERT_EQ(Stanice[1].PocetPrikazu, 1);
  EXPECT_EQ(Prikaz('A'), "S 3K");
  // The candidate with its start index and its speed: 40 km/h is 11 m/s.
  const std::string cesta = CestaPrikazu('A', 1);
  EXPECT_EQ(cesta.substr(0, 24), "100140014005400840145003");
  EXPECT_EQ(cesta.substr(24), std::string({char(1), char(11)}));
  EXPECT_TRUE(CestaPrikazu('A', 2).empty());
  EXPECT_TRUE(LogUkazuje({}));

  Tiky(31);
  EXPECT_EQ(Stanice[1].PocetPrikazu, 0);
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 1001);
  EXPECT_EQ(HlavniNavestidla[1].Barva, 10);
  EXPECT_EQ(KolejoveDily[14].Barva, 10);
}

TEST_F(VolbaCesty, ShuntingRoutesFromAShuntingSignalAndFromAMainSignal) {
  // Ctrl or the middle button on a shunting signal: into the spur's end.
  KlikNaSeradovaci(5);  // ASe5
  EXPECT_EQ(InfoText.view(), "P.CESTA Mod Se5 ");
  EXPECT_EQ(DruhCesty, 3);
  KlikNaDil(52);
  ASSERT_EQ(Stanice[1].PocetPrikazu, 1);
  EXPECT_EQ(CestaPrikazu('A', 1).substr(0, 12), "200540527004");
  EXPECT_EQ(CestaPrikazu('A', 1).back(), char(11));  // 40 km/h for every shunting route

  // From an exit signal that may start shunting routes: into the siding at
  // Vidly.
  KlikNaHlavni(21, 4);  // BS3
  EXPECT_EQ(BodyCesty[1], 2021);
  KlikNaDil(48);
  ASSERT_EQ(Stanice[2].PocetPrikazu, 1);
  EXPECT_EQ(CestaPrikazu('B', 1).substr(0, 24), "102140434044404740487001");
}

TEST_F(VolbaCesty, AnEndBeyondAnIntermediateSignalIsRetriedInSegments) {
  // From AS over track 1 and AS1 onto the line to Vidly: one request of two
  // segments, the intermediate signal's number before the end's name.
  KlikNaHlavni(1);
  KlikNaDil(24);  // the piece before line track M1 leads onto the line
  ASSERT_EQ(Stanice[1].PocetPrikazu, 1);
  EXPECT_EQ(Prikaz('A'), "S 1 Vid 1");
  EXPECT_EQ(CestaPrikazu('A', 1).substr(0, 24), "100140014005400740135001");
  EXPECT_EQ(CestaPrikazu('A', 2).substr(0, 24), "100640174021402430056003");
  EXPECT_TRUE(CestaPrikazu('A', 3).empty());
}

TEST_F(VolbaCesty, FurtherSignalsAddSegments) {
  KlikNaHlavni(1);
  KlikNaHlavni(6);  // AS1: the first segment is searched at once
  EXPECT_EQ(IndexBoduCesty, 3);
  EXPECT_EQ(KandidatniCesty[1].view().substr(0, 24), "100140014005400740135001");
  EXPECT_EQ(InfoText.view(), "V.CESTA Mod S S1 ");
  // A signal facing the other way is not taken.
  KlikNaHlavni(2);
  EXPECT_EQ(IndexBoduCesty, 3);
  KlikNaDil(24);
  EXPECT_EQ(Prikaz('A'), "S S1 Vid 1");
  EXPECT_EQ(CestaPrikazu('A', 2).substr(0, 24), "100640174021402430056003");
}

TEST_F(VolbaCesty, ARightClickCancelsTheRequest) {
  KlikNaHlavni(1);
  const auto obraz = Obraz(60, 278, 30, 20);
  ZpracujVolbuCesty(2, 500, 150);
  EXPECT_TRUE(InfoText.empty());
  EXPECT_EQ(BodyCesty[1], 0);
  EXPECT_EQ(IndexBoduCesty, 1);
  EXPECT_EQ(DruhCesty, 0);
  EXPECT_NE(Obraz(60, 278, 30, 20), obraz);  // the frame is gone
  EXPECT_EQ(Stanice[1].PocetPrikazu, 0);
  EXPECT_TRUE(LogUkazuje({}));
}

TEST_F(VolbaCesty, WrongClicksChangeNothing) {
  // An end the start cannot reach: refused, the request gone.
  KlikNaHlavni(6);   // AS1 toward Vidly
  KlikNaDil(14, 40);  // track A3 lies behind it
  EXPECT_TRUE(LogUkazuje({"CHYBNÁ VOLBA"}));
  EXPECT_TRUE(InfoText.empty());
  EXPECT_EQ(Stanice[1].PocetPrikazu, 0);

  // A press on nothing leaves the request as it is.
  KlikNaHlavni(1);
  ZpracujVolbuCesty(1, 600, 150);
  EXPECT_EQ(InfoText.view(), "V.CESTA Mod S ");
  ZpracujVolbuCesty(2, 600, 150);

  // While the connection command waits, a click on no station-track window.
  InfoText = "URČETE VLAK, NA KTERÝ SE ČEKÁ";
  StavPripoje = 1;
  ZpracujVolbuCesty(1, 600, 150);
  EXPECT_TRUE(LogUkazuje({"CHYBNÁ VOLBA", "CHYBNÝ PŘÍKAZ"}));
  EXPECT_EQ(StavPripoje, 1);

  for (long s = 1; s <= Stanice.Pocet(); ++s) EXPECT_EQ(Stanice[s].PocetPrikazu, 0);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
}

TEST_F(VolbaCesty, SpeedsAreRoundedHalfUp) {
  const struct {
    int kmh;
    uint8_t ms;
  } rychlosti[] = {{30, 8}, {40, 11}, {60, 17}, {80, 22}, {100, 28}, {120, 33}, {0, 0}};
  for (const auto& r : rychlosti) EXPECT_EQ(RychlostVolbyMs(r.kmh), r.ms) << r.kmh;
  KodOblasti = "08";
  EXPECT_EQ(RychlostVolbyMs(30), 9);
}

}  // namespace
