// The editions' start of a train at its signal on the sample area "00",
// under each edition build once the area is loaded: the reaction times
// drawn from a fixed seed, the start speeds, and the starts held.
#include <gtest/gtest.h>

#include <string>

#include "core/nahoda.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "interlocking/stav.h"
#include "movement/rozjezdy.h"
#include "movement/stav.h"
#include "panel/stav.h"
#include "pohyb_pomoc.h"
#include "tests/profil_vtestu.h"

namespace {

using namespace pohyb;

constexpr uint32_t kSemeno = 4711;

class RozjezdyEdice : public VEdici<Pohyb00> {
 protected:

  // A goods train from Lesná (D) through Modrava, Borová and on to C.
  static long Vlak(const std::string& cislo, char smer, const std::string& rychlost, char vstup = 'D') {
    const long v = Beh(oblastvlaku::Vlak(cislo, "0800", "Pn ", vstup, 'C', ' ', smer, "A0302B0400C0600", rychlost, "30"));
    Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
    return v;
  }
  // The route AL2 -> line track 2 toward Lesná set while the train on
  // track 2 stands with no '@' in the label (so it cannot start yet); the
  // route's speed byte then `sp`, the train arrived `pred` ticks ago.
  static long OdjezdZKoleje2(long v, int sp, int32_t pred) {
    NaKolej(v, 2);
    StanicniKoleje[2].Popisek = "";
    Cesta(1003, 1024);
    EXPECT_TRUE(TikyDokud([] { return HlavniNavestidla[3].Barva == 10; }, 200));
    const long slot = SlotNavestidla(3);
    StanicniKoleje[2].Popisek = "@";
    StanicniKoleje[2].CasPrijezdu = SimulacniCas - pred;
    StanicniKoleje[2].Pobyt = 0;
    StanicniKoleje[2].Rychlost = 50;
    RychlostTrasy(slot, sp);
    return slot;
  }
  static void RychlostTrasy(long slot, int sp) {
    std::string c = SeznamCestV[slot].str();
    c[c.size() - 2] = char(sp);
    SeznamCestV[slot] = c;
  }
  // The start at signal s from the fixed seed; `los` gets the draw the
  // start takes for a random term below n.
  static void Rozjed(long s, int32_t n, int32_t& los) {
    RandSeed = kSemeno;
    los = NahodneCislo(n);
    RandSeed = kSemeno;
    RozjedVlakOdNavestidla(s);
  }

};

// A train that has stood before the entry signal for more than 20 s starts
// after 150 + 10 x R(13) ticks and 1 s more, a route speed of 12 to 17 cut
// to 11; one whose state flag 1 is clear does not start.
TEST_P(RozjezdyEdice, ZTrateVyjedePoCekaniNaNavestidle) {
  const long v = Vlak("45001", 'S', "22");
  NaUsek(v, 2);
  Cesta(1001, 1006);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[1].Barva == 10; }, 200));
  const long slot = SlotNavestidla(1);
  ASSERT_EQ(PoziceVCesteV[slot], 0);
  RychlostTrasy(slot, 15);
  SimulacniCas = Useky[2].CasVjezdu + Useky[2].DobaVUseku + 201;

  int32_t los = 0;
  Vlaky[v].Priznaky &= ~0x01;
  Rozjed(1, 13, los);
  EXPECT_EQ(PoziceVCesteV[slot], 0) << "held by its state flag";

  Vlaky[v].Priznaky |= 0x01;
  Rozjed(1, 13, los);
  ASSERT_EQ(PoziceVCesteV[slot], 2);
  const int32_t cekani = CasyPohybuV[slot].Celo - SimulacniCas;
  EXPECT_EQ(cekani, 150 + 10 * los + 10);
  EXPECT_GE(cekani, 160);
  EXPECT_LE(cekani, 280);
  EXPECT_EQ(RychlostPohybuV[slot], 11);
  EXPECT_EQ(RychlostVlakovychCestMs[slot], 11);
  EXPECT_EQ(uint8_t(SeznamCestV[slot].view()[SeznamCestV[slot].size() - 2]), 11);
}

// From a station track with the speed value 50 at a route speed of 20:
// 10 s late, a train 41234 (no stop code) waits 2 x (90 + 10 x R(16)) and
// goes at 16; an early 12345 at its time waits 50 + 5 x R(14) and goes at
// 18; a '!' train at most 6.
TEST_P(RozjezdyEdice, ZeStaniceCekaniARychlostPodleCasu) {
  struct Pripad {
    const char* cislo;
    int32_t zpozdeni, pred;
    char z22;
    int sp;
    int32_t n, zaklad, krok, nasobek;
    uint8_t rychlost;
  } pripady[] = {
      {"41234", 0, 100, ' ', 20, 16, 90, 10, 2, 16},
      {"12345", -2, 20, ' ', 20, 14, 50, 5, 1, 18},
      {"45001", 0, 20, '!', 17, 14, 50, 5, 1, 6},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.cislo);
    TearDown();
    SetUp();
    const long v = Vlak(p.cislo, 'L', "30");
    Vlaky[v].Zpozdeni = p.zpozdeni;
    Vlaky[v].RadekVlaku.NastavZnak(22, p.z22);
    const long slot = OdjezdZKoleje2(v, p.sp, p.pred);
    int32_t los = 0;
    Rozjed(3, p.n, los);
    ASSERT_EQ(PoziceVCesteV[slot], 2);
    EXPECT_EQ(CasyPohybuV[slot].Celo - SimulacniCas, (p.zaklad + p.krok * los) * p.nasobek);
    EXPECT_EQ(RychlostPohybuV[slot], p.rychlost);
  }
}

// A stopping train (a stop code at Borová, the track's flag 2, a number
// below 40000, departed last from here, state flag 0x10, arrived) at a
// route speed of 20: late or not, its wait is never doubled and its speed
// never cut for lateness; with fewer than 8 units of the track's piece left
// free before it, the wait is two thirds and the speed stays (the halving
// above 22 is out of reach, as an arrived train starts at 21 at most),
// else the speed is cut to nine tenths. Without its arrival mark the train
// is no stopping one: the late wait doubles and the speed drops to 16.
TEST_P(RozjezdyEdice, ZastavujiciVlakCekaniARychlostPodleMistaNaKoleji) {
  struct Pripad {
    const char* nazev;
    int32_t pred;
    bool blizkoKonce, prijel;
    int32_t n, zaklad, krok, citatel, jmenovatel;
    uint8_t rychlost;
  } pripady[] = {
      {"late, room ahead", 100, false, true, 16, 90, 10, 1, 1, 18},
      {"late, near the end", 100, true, true, 16, 90, 10, 2, 3, 20},
      {"on time, room ahead", 20, false, true, 14, 50, 5, 1, 1, 18},
      {"on time, near the end", 20, true, true, 14, 50, 5, 2, 3, 20},
      {"late, not arrived", 100, false, false, 16, 90, 10, 2, 1, 16},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    TearDown();
    SetUp();
    const long v = Vlak("12345", 'L', "30");
    const long slot = OdjezdZKoleje2(v, 20, p.pred);
    TStanicniKolej& k = StanicniKoleje[2];
    k.Priznaky |= 0x2;
    TVlak& r = Vlaky[v];
    r.PismenoStanice = k.Jmeno.Znak(1);
    r.Priznaky |= 0x10;
    r.Priznaky2 = uint16_t(p.prijel ? r.Priznaky2 | 0x02 : r.Priznaky2 & ~0x02);
    const TKolejovyDil& dil = KolejoveDily[DejPrvekKoleje(2)];
    ASSERT_GE(dil.Delka, 8);
    k.ObsazenaDelka = p.blizkoKonce ? dil.Delka - 7 : dil.Delka - 8;
    int32_t los = 0;
    Rozjed(3, p.n, los);
    ASSERT_EQ(PoziceVCesteV[slot], 2);
    EXPECT_EQ(CasyPohybuV[slot].Celo - SimulacniCas, (p.zaklad + p.krok * los) * p.citatel / p.jmenovatel);
    EXPECT_EQ(RychlostPohybuV[slot], p.rychlost);
    EXPECT_EQ(RychlostVlakovychCestMs[slot], p.rychlost);
  }
}

// AL2 faces L: the train starts only with the label's first '@' as its
// first character.
TEST_P(RozjezdyEdice, ZavinacMimoKonecNavestidlaDrziVlak) {
  const long v = Vlak("45001", 'L', "30");
  const long slot = OdjezdZKoleje2(v, 20, 20);
  for (const char* popisek : {"4711@", "4711@@"}) {
    StanicniKoleje[2].Popisek = popisek;
    RozjedVlakOdNavestidla(3);
    EXPECT_EQ(PoziceVCesteV[slot], 0) << popisek;
  }
  StanicniKoleje[2].Popisek = "@4711";
  RozjedVlakOdNavestidla(3);
  EXPECT_EQ(PoziceVCesteV[slot], 2);
}

// A train whose itinerary does not lead to Lesná: the route there gives its
// notice once, and the train never starts.
TEST_P(RozjezdyEdice, CestaSpatnymSmeremJednouOhlasenaBezRozjezdu) {
  const long v = Vlak("45002", 'L', "30", 'A');
  const long slot = OdjezdZKoleje2(v, 20, 20);
  const uint16_t zpravy = PocetZprav;
  Tiky(300);
  EXPECT_EQ(PoziceVCesteV[slot], 0);
  EXPECT_EQ(PocatekPohybuV[slot], 0xFF);
  EXPECT_EQ(PocetZprav, zpravy + 1);
}

INSTANTIATE_TEST_SUITE_P(Edice, RozjezdyEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
