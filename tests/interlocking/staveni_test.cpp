// Routes set through the station queues of the sample area and released
// again: the command queued, its turnouts thrown, the route filed, lit with
// its locks, shown by the start signal's aspect, and everything back after
// the release; conflicting and refused requests.
#include <gtest/gtest.h>

#include <string>

#include "core/nastaveni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/fronty.h"
#include "interlocking/hledani.h"
#include "interlocking/kroky.h"
#include "interlocking/navesti.h"
#include "interlocking/rychlosti.h"
#include "interlocking/vyhybky.h"
#include "core/kody.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "oblast00_pomoc.h"
#include "panel/prestaveni.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "tiky_cest.h"
#include "zarad_cestu.h"

namespace {

// Searches the route and queues it at the station as the route request does.
std::string Zarad(char stanice, uint16_t start, uint16_t cil, uint8_t druh = 1) {
  const std::string cesta = ZaradCestu(stanice, start, cil, druh);
  EXPECT_FALSE(cesta.empty()) << start << " " << cil;
  return cesta;
}

const TKolejovyDil& Dil(long i) { return KolejoveDily[i]; }

// A route from Lesná onto Modrava track 3: pieces 1, 5 (A1/2 '+'), 8 (A3
// '-'), 14; the turnout A3 lies '+' at the start.
class Staveni : public Plan00 {
 protected:
  static constexpr long kDily[] = {1, 5, 8, 14};
};

TEST_F(Staveni, ATrainRouteIsQueuedThrownFiledLitAndReleased) {
  const std::string cesta = Zarad('A', 1001, 1008);
  EXPECT_EQ(cesta.substr(0, 20), "10014001400540084014");
  EXPECT_EQ(Stanice[1].PocetPrikazu, 1);

  TikCest();
  // Tested and taken, its turnout thrown; not yet set.
  EXPECT_EQ(Stanice[1].DruhyPrikazu[0], 0x81);
  EXPECT_EQ(Prestavniky[2].Poloha & 3, 3);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  TikyCest(29);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  TikCest();  // 3.0 s after the throw: the turnout lies, the route is set on the same tick
  EXPECT_EQ(Prestavniky[2].Poloha & 3, 2);
  EXPECT_EQ(Stanice[1].PocetPrikazu, 0);

  // Filed: the signal's code replaced by the section in front of it, then
  // the start, the speed character and the train-route mark.
  EXPECT_EQ(SeznamCestV[1].view().substr(0, 24), "300240014005400840145003");
  EXPECT_EQ(SeznamCestV[1].view().back(), '2');
  const THlavniNavestidlo& as = HlavniNavestidla[1];
  EXPECT_EQ(as.OdkazCesty, 1001);
  EXPECT_EQ(as.KonecCesty, 5003);
  EXPECT_EQ(as.Barva, 10);
  for (long d : kDily) {
    EXPECT_EQ(Dil(d).Barva, 10) << d;
    EXPECT_TRUE(Dil(d).Priznaky & 0x4000) << d;
  }
  // A1/2 is counted on both its branches, A3 on its one.
  EXPECT_EQ(VazbyPrestavniku[1].Zamky, 1);
  EXPECT_EQ(VazbyPrestavniku[2].Zamky, 1);
  EXPECT_EQ(VazbyPrestavniku[3].Zamky, 1);
  EXPECT_TRUE(JeVyhybkaZavorovana(2));
  // 710 m at 40 km/h (the diverging branch): long, "40" toward a next
  // signal at stop; the speed noted for the slot and in the string.
  EXPECT_EQ(as.Navest.view(), "40");
  EXPECT_EQ(IndexKodu(as.DalsiNavestidlo), 8u);
  EXPECT_EQ(RychlostVlakovychCestMs[1], 11);
  EXPECT_EQ(uint8_t(SeznamCestV[1].view()[SeznamCestV[1].size() - 2]), 11);

  ZrusCestu(1001);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  EXPECT_EQ(as.OdkazCesty, 0);
  EXPECT_EQ(as.KonecCesty, 0);
  EXPECT_EQ(as.Barva, 8);
  for (long d : kDily) {
    EXPECT_EQ(Dil(d).Barva, 8) << d;
    EXPECT_EQ(Dil(d).Priznaky & 0xF800, 0) << d;
  }
  for (long v = 1; v <= VazbyPrestavniku.Pocet(); ++v) EXPECT_EQ(VazbyPrestavniku[v].Zamky, 0) << v;
  EXPECT_FALSE(JeVyhybkaZavorovana(2));
}

TEST_F(Staveni, TheAspectAnnouncesTheNextSignal) {
  Zarad('A', 1001, 1008);
  TikyCest(30);
  // Onward from track 3 onto line track 1 toward Vidly, over Modrava's
  // level crossing, which is closed.
  Prejezdy[2].Priznaky = 1;
  Zarad('A', 1008, 1010);
  TikyCest(40);
  EXPECT_EQ(HlavniNavestidla[8].OdkazCesty, 1002);
  EXPECT_EQ(HlavniNavestidla[8].Navest.view(), "40");
  EXPECT_EQ(HlavniNavestidla[1].Navest.view(), "44");
  // The line track shows the route onto it.
  EXPECT_EQ(TratoveKoleje[3].Stav & 0x82, 0x02);
  ZrusCestu(1008);
  EXPECT_EQ(TratoveKoleje[3].Stav & 0x82, 0x80);
}

TEST_F(Staveni, AConflictingRequestWaitsUntilTheFirstIsReleased) {
  Zarad('A', 1001, 1008);
  TikyCest(31);
  ASSERT_EQ(HlavniNavestidla[1].OdkazCesty, 1001);
  // From track 3 toward Lesná over A3 and the crossover A1/2: A3 is locked.
  EXPECT_TRUE(HledejCestu(1004, 3004, 1, 0));
  std::string cesta = KandidatniCesty[1].str() + char(11);
  EXPECT_EQ(cesta.substr(0, 28), "1004400840064004400230046002");
  TCestaPrikazu prikaz;
  prikaz.Cesty[0] = cesta;
  ZaradPovel('A', prikaz, "AL3", 1, false);
  TikyCest(100);
  EXPECT_EQ(Stanice[1].PocetPrikazu, 1);
  EXPECT_EQ(HlavniNavestidla[4].OdkazCesty, 0);
  EXPECT_EQ(Prestavniky[1].Poloha & 3, 1);

  ZrusCestu(1001);
  TikCest();
  EXPECT_EQ(Prestavniky[1].Poloha & 3, 3);  // A1/2 thrown now: two drives
  TikyCest(58);
  EXPECT_EQ(HlavniNavestidla[4].OdkazCesty, 0);
  TikCest();
  EXPECT_EQ(HlavniNavestidla[4].OdkazCesty, 1001);
  EXPECT_EQ(Stanice[1].PocetPrikazu, 0);
}

TEST_F(Staveni, WithALimitOfOneTheTurnoutsMoveOneAfterTheOther) {
  // From Vidly track 4 onto the single line: B6 and B7 both '-'.
  Nastaveni[NastMaxPrestavovanych] = 1;
  Zarad('B', 1022, 1023);
  TikCest();
  EXPECT_EQ(Prestavniky[11].Poloha & 3, 3);
  EXPECT_EQ(Prestavniky[12].Poloha & 3, 1);
  TikyCest(30);  // 3.0 s
  EXPECT_EQ(Prestavniky[11].Poloha & 3, 2);
  EXPECT_EQ(Prestavniky[12].Poloha & 3, 3);
  TikyCest(29);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  TikCest();  // 6.0 s
  EXPECT_EQ(Prestavniky[12].Poloha & 3, 2);
  EXPECT_EQ(HlavniNavestidla[22].OdkazCesty, 1001);
  // No train stands at the signal: the level crossing on the route is only
  // registered, stays open, and the signal clears.
  EXPECT_EQ(Dil(49).Barva, 10);
  EXPECT_EQ(PrejezdyCestyV[1].view(), "A");
  EXPECT_EQ(Prejezdy[1].Priznaky & 0x0B, 0);
  EXPECT_EQ(HlavniNavestidla[22].Barva, 10);
}

TEST_F(Staveni, AShuntingRouteIsLitWhite) {
  Zarad('B', 2019, 2002, 2);
  TikyCest(60);
  const THlavniNavestidlo& bs1a = HlavniNavestidla[19];
  EXPECT_EQ(bs1a.OdkazCesty, 2001);
  EXPECT_EQ(bs1a.Barva, 15);
  EXPECT_EQ(SeznamCestH[1].view().back(), '\x02');
  for (long d : {42, 44, 47, 48}) {
    EXPECT_EQ(Dil(d).Barva, 15) << d;
    EXPECT_TRUE(Dil(d).Priznaky & 0x2000) << d;
  }
  ZrusCestu(1019);
  EXPECT_EQ(SeznamCestH[1].view(), "*");
  EXPECT_EQ(bs1a.Barva, 8);
  for (long d : {42, 44, 47, 48}) EXPECT_EQ(Dil(d).Barva, 8) << d;
  for (long v = 1; v <= VazbyPrestavniku.Pocet(); ++v) EXPECT_EQ(VazbyPrestavniku[v].Zamky, 0) << v;
}

TEST_F(Staveni, AHeldCommandIsPreparedButNeverSet) {
  Zarad('A', 1001, 1008);
  Stanice[1].DruhyPrikazu[0] |= 0x40;
  TikyCest(60);
  EXPECT_EQ(Prestavniky[2].Poloha & 3, 2);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  EXPECT_EQ(Stanice[1].PocetPrikazu, 1);
}

TEST_F(Staveni, CrossingCommandsTakeEffectWhenTested) {
  TCestaPrikazu prikaz;
  prikaz.Cesty[0] = "UA";
  ZaradPovel('B', prikaz, "UZ PZZ A", 4, false);
  TikCest();
  EXPECT_EQ(Prejezdy[1].Priznaky & 4, 4);
  EXPECT_EQ(Stanice[2].PocetPrikazu, 0);
  EXPECT_TRUE(JeCestaPostavitelna("ZA", 4, 0));
  EXPECT_EQ(Prejezdy[1].Priznaky & 4, 0);
  // A letter that names no crossing of the area is ignored.
  EXPECT_TRUE(JeCestaPostavitelna("U[", 4, 0));
}

TEST_F(Staveni, ALineTrackInTheWrongDirectionIsTurnedForALaterAttempt) {
  // Line track 1 toward Vidly runs S; a route from Vidly onto it needs L.
  const std::string cesta = Zarad('B', 1013, 1011);
  EXPECT_FALSE(JeCestaPostavitelna(cesta, 1, 0));
  EXPECT_EQ(TratoveKoleje[3].Stav & 1, 1);
  EXPECT_EQ(TratoveKoleje[3].CasZmeny, 650);
  // At most once in 10 clock units.
  TratoveKoleje[3].Stav &= uint8_t(~1);
  SimulacniCas += 9;
  ZmenSmerTratoveKoleje(3);
  EXPECT_EQ(TratoveKoleje[3].Stav & 1, 0);
  ++SimulacniCas;
  ZmenSmerTratoveKoleje(3);
  EXPECT_EQ(TratoveKoleje[3].Stav & 1, 1);
  EXPECT_TRUE(JeCestaPostavitelna(cesta, 1, 0));
}

TEST_F(Staveni, AFullSlotListSetsNothingAndTheCommandLeaves) {
  for (long s = 1; s <= kSlotuV; ++s) SeznamCestV[s] = "x";
  Zarad('A', 1001, 1006);
  TikyCest(5);
  EXPECT_EQ(Stanice[1].PocetPrikazu, 0);
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 0);
  EXPECT_EQ(Dil(13).Barva, 8);
}

TEST_F(Staveni, TheQueueServesFiveStationsATickInTurn) {
  // Four stations: one tick serves A, B, C, D and A again.
  EXPECT_EQ(PismenoFronty, 'A');
  FrontyStanicTik();
  EXPECT_EQ(PismenoFronty, 'B');
  FrontyStanicTik();
  EXPECT_EQ(PismenoFronty, 'C');
}

TEST_F(Staveni, TimedCancelsReleaseTheirRouteOnce) {
  Zarad('A', 1001, 1006);
  TikyCest(5);
  ASSERT_EQ(HlavniNavestidla[1].OdkazCesty, 1001);
  TStanice& a = Stanice[1];
  a.CasyUvolneni[0] = SimulacniCas + 48;
  a.KodyUvolneni[0] = 1001;
  TikyCest(48);
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 1001);
  TikCest();
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 0);
  EXPECT_EQ(a.CasyUvolneni[0], 2147483647);
  EXPECT_EQ(a.KodyUvolneni[0], 0);
  EXPECT_EQ(Dil(13).Barva, 8);
}

}  // namespace
