// Trains over set routes on the sample area: tied to the route when its
// signal clears and announced at its end, started at the signal, run over
// the route element by element with the signal put to stop and the
// elements released behind the tail, the arrival booked, the departure
// handed to the line, and the wrong line track penalised.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "interlocking/pruchod.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "panel/stav.h"
#include "pohyb_pomoc.h"

namespace {

using namespace pohyb;

long Vlak(const std::string& cislo, const std::string& kategorie, char smer, const std::string& delka = "30") {
  const long v = Beh(oblastvlaku::Vlak(cislo, "0800", kategorie, 'D', 'C', ' ', smer, "A0302B0400C0600", "22", delka));
  Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
  return v;
}

// The red pieces among the given ones.
std::vector<long> Cervene(const std::vector<long>& dily) {
  std::vector<long> r;
  for (long d : dily)
    if (KolejoveDily[d].Barva == 12) r.push_back(d);
  return r;
}

class Jizdy : public Pohyb00 {};

TEST_F(Jizdy, VjezdDoStaniceOdNavestidlaAzPoUvolneniCesty) {
  // A train waiting before the entry signal AS of Modrava, its time there
  // up in 818 ticks; the route AS -> track 1 is asked at once.
  const long v = Vlak("45001", "Pn ", 'S');
  NaUsek(v, 2);
  Cesta(1001, 1006);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[1].Barva == 10; }, 200));
  const long slot = SlotNavestidla(1);
  ASSERT_GT(slot, 0);
  // Tied: the number in track 1's window, the length in the slot.
  EXPECT_EQ(HlavniNavestidla[1].Priznaky3 & 1, 1);
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "@");
  EXPECT_EQ(StanicniKoleje[1].Vlak, v);
  EXPECT_EQ(StanicniKoleje[1].VlakCesty, v);
  EXPECT_EQ(CilPohybuV[slot], 30);
  EXPECT_EQ(uint8_t(SeznamCestV[slot].view().back()), 30);
  EXPECT_EQ(PoziceVCesteV[slot], 0) << "not before its time is up";

  // Armed when its time is up, started 1 s later at the route's speed.
  const int32_t cas = Useky[2].CasVjezdu + Useky[2].DobaVUseku;
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteV[slot] == 2; }, 2000));
  EXPECT_EQ(SimulacniCas, cas);
  EXPECT_EQ(CasyPohybuV[slot].Celo, cas + 10);
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteV[slot] == 3; }, 20));
  EXPECT_EQ(SimulacniCas, cas + 11);
  EXPECT_EQ(HlavniNavestidla[1].Barva, 8);
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 0);
  EXPECT_EQ(HlavniNavestidla[1].Navest.view(), "00");
  EXPECT_EQ(TratoveKoleje[1].PocetVlaku, 0);
  EXPECT_EQ(Useky[2].Vlak, 0);
  EXPECT_EQ(Vlaky[v].RadekVlaku.Znak(28), 'T');
  EXPECT_EQ(KolejoveDily[1].Barva, 12);

  // The head enters one element a tick at most; the elements behind the
  // tail go grey, the end track's body stays red.
  const std::vector<long> dily = {1, 5, 7, 13};
  size_t cervenych = 1;
  std::set<long> byly = {1};
  while (SeznamCestV[slot].view() != "*" && SimulacniCas < cas + 3000) {
    Tik();
    const std::vector<long> c = Cervene(dily);
    for (long d : c) byly.insert(d);
    EXPECT_LE(c.size(), cervenych + 1) << "at " << SimulacniCas;
    cervenych = c.size();
  }
  ASSERT_EQ(SeznamCestV[slot].view(), "*") << "the slot is freed";
  EXPECT_EQ(byly, (std::set<long>{1, 5, 7, 13}));
  EXPECT_EQ(Cervene(dily), std::vector<long>{13});
  EXPECT_EQ(Useky[2].Barva, 8);
  EXPECT_NE(StanicniKoleje[1].CasPrijezdu, 0);
  EXPECT_EQ(StanicniKoleje[1].TextPrijezdu.view(), "0800");
  EXPECT_EQ(StanicniKoleje[1].Vlak, v);
  EXPECT_EQ(PoziceVCesteV[slot], 0);
  EXPECT_EQ(CasyPohybuV[slot].Celo, 0);
  for (long d : {1, 5, 7}) EXPECT_EQ(KolejoveDily[d].Priznaky & 0x4000, 0) << d;
}

TEST_F(Jizdy, OdjezdNaTratSeRozjedeAOdevzdaVlakPrvnimuUseku) {
  const long v = Vlak("45001", "Pn ", 'L');
  NaKolej(v, 2);
  Cesta(1003, 1024);  // AL2 -> line track 2 toward Lesná
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[3].Barva == 10; }, 200));
  const long slot = SlotNavestidla(3);
  // Announced on the line: its run slot and the section it will enter.
  EXPECT_EQ(TratoveKoleje[2].PocetVlaku, 1);
  EXPECT_EQ(TratoveKoleje[2].SlotyVlaku[0], v);
  EXPECT_EQ(Useky[4].Vlak, v);
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteV[slot] >= 3; }, 1000));
  EXPECT_EQ(StanicniKoleje[2].Vlak, 0);
  EXPECT_EQ(StanicniKoleje[2].Popisek.view(), "");
  EXPECT_EQ(Vlaky[v].PismenoStanice, 'A');
  ASSERT_TRUE(TikyDokud([] { return Useky[4].CasVjezdu != 0; }, 2000));
  EXPECT_EQ(Vlaky[v].Poloha, 6002);
  EXPECT_EQ(Useky[4].Barva, 12);
  // 1800 m at the section's speed: the time is its length over the speed.
  EXPECT_EQ(Useky[4].DobaVUseku, Useky[4].Delka * 1000 / Vlaky[v].Rychlost);
  // The route ends once the tail has left the station; the train runs on
  // along the line and leaves the area.
  ASSERT_TRUE(TikyDokud([&] { return SeznamCestV[slot].view() == "*"; }, 3000));
  EXPECT_EQ(KolejoveDily[12].Barva, 8);
  ASSERT_TRUE(TikyDokud([&] { return Vlaky[v].RadekVlaku.empty(); }, 5000));
  EXPECT_EQ(TratoveKoleje[2].PocetVlaku, 0);
}

// A 990 m goods train leaves Modrava toward Lesná into section 4, cut here
// to 900 m, with section 3 beyond it off the panel: it takes 900 m at its
// 18 m/s, 500 ticks, plus a third of that for each time its length holds
// what it occupies, 1500 in all. It is due at Lesná 5 minutes after it
// leaves; section 4's share of that is `podil`.
int32_t DobaDlouhehoVlaku(double podil) {
  Useky[4].Delka = 9;
  Useky[3].X = 0;
  JizdniDobyUseku[4].Hodnota(5, 2, 8) = podil;  // goods train, direction L, 80 km/h
  const long v = Beh(oblastvlaku::Vlak("45001", "0800", "Pn ", 'A', 'D', ' ', 'L', "A0000D0500", "22", "99"));
  Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
  NaKolej(v, 2);
  Cesta(1003, 1024);
  EXPECT_TRUE(TikyDokud([] { return Useky[4].CasVjezdu != 0; }, 3000));
  EXPECT_EQ(Vlaky[v].Rychlost, 18);
  return Useky[4].DobaVUseku;
}

TEST_F(Jizdy, DlouhyVlakMaNaUsekuPrirazkuKDobeJizdy) { EXPECT_EQ(DobaDlouhehoVlaku(0.0), 1500); }

// Its planned time, 5 x 600 x 0.25 x 0.97 = 727 ticks, is weighed against
// the 500 ticks of running alone: the train takes the planned time.
TEST_F(Jizdy, PlanovanyCasUsekuSeMeriSDobouJizdyBezPrirazky) {
  EXPECT_EQ(DobaDlouhehoVlaku(0.25), 727);
  EXPECT_EQ(MezPlanovanehoCasu, 737);
}

TEST_F(Jizdy, OdjezdNaChybnouTratovouKolejStojiTrest) {
  // A stopping passenger train running S leaves Modrava on track 2 (drawn
  // above track 1) while track 2 has a halt: twice the unit penalty.
  ZachycenyDenik denik;
  Useky[9].Priznaky |= 0x1;
  const long v = Vlak("5101", "Os z", 'S', "10");
  NaKolej(v, 2);
  const int32_t body = Vlaky[v].Body;
  const uint16_t zpravy = PocetZprav;
  Cesta(1007, 1009);  // AS2 -> line track M2
  ASSERT_TRUE(TikyDokud([] { return Useky[8].CasVjezdu != 0; }, 3000));
  EXPECT_EQ(Vlaky[v].Body, body - 2 * TrestBezCesty[3]);
  EXPECT_EQ(PocetZprav, zpravy + 1);
  EXPECT_EQ(denik.Radky(), std::vector<std::string>{"08:00:00>VL.5101 ODJEL ZE ST.Mod NA CHYBNOU TRATOVOU KOLEJ. (-4 b.)"});
}

TEST_F(Jizdy, OdjezdNaSpravnouKolejTrestNestoji) {
  Useky[6].Priznaky |= 0x1;
  const long v = Vlak("5101", "Os z", 'S', "10");
  NaKolej(v, 1);
  const int32_t body = Vlaky[v].Body;
  Cesta(1006, 1010);  // AS1 -> line track M1
  ASSERT_TRUE(TikyDokud([] { return Useky[5].CasVjezdu != 0; }, 3000));
  EXPECT_EQ(Vlaky[v].Body, body);
}

}  // namespace
