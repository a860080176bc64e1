// The editions' movement over train routes on the sample area "00", run
// under each edition build once the area is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../core/denik_zachyceni.h"
#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "pohyb_pomoc.h"
#include "tests/profil_vtestu.h"

namespace {

using namespace pohyb;

class JizdyEdice : public VEdici<Pohyb00> {};

// A goods train of the given length leaves Modrava from track 2 toward
// Lesná; returns the run length that the tick in which its head enters the
// line's first section (of length `delkaUseku`) adds.
int32_t PrirustekNaUseku(int delkaUseku, bool priznaky, const std::string& delka, long* slotVen = nullptr) {
  Useky[4].Delka = uint8_t(delkaUseku);
  TratoveKoleje[2].Priznaky = uint16_t((TratoveKoleje[2].Priznaky & ~0x1E) | (priznaky ? 0x02 : 0));
  const long v = Beh(oblastvlaku::Vlak("45001", "0800", "Pn ", 'A', 'D', ' ', 'L', "A0000D0500", "22", delka));
  Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
  NaKolej(v, 2);
  Cesta(1003, 1024);
  EXPECT_TRUE(TikyDokud([] { return HlavniNavestidla[3].Barva == 10; }, 200));
  const long slot = SlotNavestidla(3);
  if (slotVen) *slotVen = slot;
  int32_t pred = 0;
  for (int i = 0; i < 3000 && Useky[4].CasVjezdu == 0; ++i) {
    pred = DrahaPohybuV[slot];
    Tik();
  }
  EXPECT_NE(Useky[4].CasVjezdu, 0);
  return DrahaPohybuV[slot] - pred;
}

// A section of 1 adds 1 on a plain line and 100 on a line with one of the
// flags 0x1E; longer ones their length in hundreds; one of no length 100.
TEST_P(JizdyEdice, DrahaZaUsekPodleDelkyAPriznakuTrate) {
  struct Pripad {
    int delka;
    bool priznaky;
    int32_t prirustek;
  } pripady[] = {{0, false, 100}, {0, true, 100}, {1, false, 1}, {1, true, 100}, {2, false, 200}, {2, true, 200}};
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::to_string(p.delka) + (p.priznaky ? " flags" : " plain"));
    TearDown();
    SetUp();
    EXPECT_EQ(PrirustekNaUseku(p.delka, p.priznaky, "99"), p.prirustek);
  }
}

// The pieces of the route hold 160 m; a section of 1 on a plain line brings
// the run length to 170 m. A train of 160 m lets its approach piece go, one
// of exactly 170 m keeps it.
TEST_P(JizdyEdice, ZadekDrziDokudDrahaNepresahneDelkuVlaku) {
  for (const char* delka : {"16", "17"}) {
    SCOPED_TRACE(delka);
    TearDown();
    SetUp();
    long slot = 0;
    ASSERT_EQ(PrirustekNaUseku(1, false, delka, &slot), 1);
    ASSERT_EQ(DrahaPohybuV[slot], 17);
    Tiky(300);
    const bool drzi = std::string(delka) == "17";
    EXPECT_EQ(PocatekPohybuV[slot], drzi ? 0 : 2);
    EXPECT_EQ(KolejoveDily[DejPrvekKoleje(2)].Barva, drzi ? 12 : 8);
  }
}

// Once the tail comes onto the last piece before the line, the train
// gathers speed toward the limit of the line's first section: halfway when
// that is less than 15 above, within the slot's ceiling.
TEST_P(JizdyEdice, ZrychleniKTratiNaPoslednimDilu) {
  const long v0 = Beh(oblastvlaku::Vlak("45001", "0800", "Pn ", 'A', 'D', ' ', 'L', "A0000D0500", "22", "10"));
  Vlaky[v0].Zpozdeni = Vlaky[v0].HlaseneZpozdeni = 0;
  NaKolej(v0, 2);
  StanicniKoleje[2].ObsazenaDelka = 5;
  Cesta(1003, 1024);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[3].Barva == 10; }, 200));
  const long slot = SlotNavestidla(3);
  const long n = long(SeznamCestV[slot].size() / 4);
  const auto rychlostTrasy = [&] { return uint8_t(SeznamCestV[slot].view()[SeznamCestV[slot].size() - 2]); };
  Useky[4].Rychlost = 25;
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteV[slot] == 3; }, 3000));
  EXPECT_EQ(StanicniKoleje[2].ObsazenaDelka, 0) << "a start leaves the track's occupied length at 0, not below";
  RychlostPohybuV[slot] = 18;
  ASSERT_TRUE(TikyDokud([&] { return PocatekPohybuV[slot] == n - 3; }, 3000));
  const int32_t v = rychlostTrasy();
  ASSERT_LT(25 - v, 15);
  ASSERT_TRUE(TikyDokud([&] { return PocatekPohybuV[slot] == n - 2; }, 3000));
  EXPECT_EQ(rychlostTrasy(), (25 + v) / 2);
  EXPECT_EQ(RychlostVlakovychCestMs[slot], std::min(18, (25 + v) / 2));
}

// A train in the section before the entry signal AS at stop: on a line
// without supervision (flag 0x40) it loses nothing and is not held longer;
// on a supervised one it loses its class's penalty once, with its diary
// line.
TEST_P(JizdyEdice, VlakPredNavestidlemStujBezDohleduNeztraciNic) {
  for (const bool dohled : {false, true}) {
    SCOPED_TRACE(dohled ? "supervised" : "no supervision");
    TearDown();
    SetUp();
    ZachycenyDenik denik;
    if (!dohled) TratoveKoleje[1].Priznaky |= 0x40;
    const long v = Beh(oblastvlaku::Vlak("45001", "0800", "Pn ", 'D', 'C', ' ', 'S', "A0302B0400C0600", "22", "30"));
    NaUsek(v, 2);
    const int32_t body = Vlaky[v].Body, doba = Useky[2].DobaVUseku;
    Tiky(50);
    EXPECT_EQ(Vlaky[v].Body, dohled ? body - TrestBezCesty[7] : body);
    EXPECT_EQ(Useky[2].DobaVUseku, dohled ? doba + 150 : doba);
    EXPECT_EQ(denik.Obsahuje(">ST.Mod,NAV.S NA STUJ PRO VL.45001. (-1 b.)"), dohled);
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, JizdyEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
