// The line-track menu's direction and emergency closure on the sample area,
// and the turn of a closed line with the trains on it: the line turns at the
// first whole second after its stamp + 1.5 s, every train on it is reversed
// in section order and their order on the line with them; a train on two
// sections or a closure of the line holds the turn back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "core/stav.h"
#include "movement/stav.h"
#include "movement/trat.h"
#include "panel/stav.h"
#include "pohyb_pomoc.h"
#include "ui/povely.h"

namespace {

using namespace pohyb;

constexpr long kM1 = 3;  // Modrava - Vidly track 1, sections 5..7, running S

void MenuTrate(long trat, uint8_t polozka) {
  PrvekMenu = uint16_t(5000 + trat);
  VybranaPolozka = polozka;
  OtevreneMenu = 5;
  ProvedPovelTratoveKoleje();
}

// A passenger train from Modrava to Vidly on line track M1.
long VlakNaM1(const std::string& cislo, long usek) {
  const long v = Beh(oblastvlaku::Vlak(cislo, "0800", "Os ", 'A', 'B', ' ', 'S', "A0300B0400", "22", "08"));
  NaUsek(v, usek);
  return v;
}

class ObraceniTrati : public Pohyb00 {
 protected:
  void SetUp() override {
    Pohyb00::SetUp();
    Skore = 500;
  }
  // Ticks to the clock c.
  static void Do(int32_t c) {
    while (SimulacniCas < c) Tik();
  }
  static bool Otocena() { return (TratoveKoleje[kM1].Stav & 0x41) == 0x01; }
};

TEST_F(ObraceniTrati, NouzZastaviVlakyAPoTrechMinutachObratiTratSVlaky) {
  ZachycenyDenik denik;
  const long b = VlakNaM1("2001", 7);
  const long a = VlakNaM1("2003", 5);
  ASSERT_EQ(TratoveKoleje[kM1].SlotyVlaku[0], b);
  ASSERT_EQ(TratoveKoleje[kM1].SlotyVlaku[1], a);

  MenuTrate(kM1, 5);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x50, 0x50);
  EXPECT_EQ(TratoveKoleje[kM1].CasZmeny, 1000 + 1800);
  // The partner record shows the same.
  EXPECT_EQ(TratoveKoleje[6].Stav, TratoveKoleje[kM1].Stav);
  // Closed already: refused.
  MenuTrate(kM1, 5);
  EXPECT_EQ(TratoveKoleje[kM1].CasZmeny, 1000 + 1800);

  // Stamp + 1.5 s is 2815; the first whole second after it is 2820. The
  // trains stand meanwhile, though a's time in section 5 has long run out.
  Do(2819);
  EXPECT_FALSE(Otocena());
  EXPECT_EQ(Useky[5].Vlak, a);
  EXPECT_EQ(Useky[6].Vlak, 0);
  EXPECT_EQ(Skore, 500);
  Tik();
  EXPECT_TRUE(Otocena());
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x10, 0);
  EXPECT_EQ(Skore, 450);
  EXPECT_EQ(Vlaky[a].RadekVlaku.Znak(23), 'L');
  EXPECT_EQ(Vlaky[b].RadekVlaku.Znak(23), 'L');
  EXPECT_EQ(Useky[5].CasVjezdu, 2820);
  EXPECT_EQ(Useky[7].CasVjezdu, 2820);
  // Section order: a (section 5) before b (section 7).
  std::vector<std::string> zmeny;
  for (const std::string& r : denik.Radky())
    if (r.find("ZMENA SMERU") != std::string::npos) zmeny.push_back(r.substr(r.find('>') + 1));
  EXPECT_EQ(zmeny, (std::vector<std::string>{"ZMENA SMERU U VL.2003. (-25 b.)", "ZMENA SMERU U VL.2001. (-25 b.)"}));
  EXPECT_EQ(TratoveKoleje[kM1].SlotyVlaku[0], a);
  EXPECT_EQ(TratoveKoleje[kM1].SlotyVlaku[1], b);
  for (int i = 2; i < 10; ++i) EXPECT_EQ(TratoveKoleje[kM1].SlotyVlaku[i], 0);
  // The record's first and last section keep their order.
  EXPECT_EQ(TratoveKoleje[kM1].PrvniUsek, 5);
  EXPECT_EQ(TratoveKoleje[kM1].PosledniUsek, 7);
  // Once only.
  Tiky(50);
  EXPECT_EQ(Skore, 450);
}

// A train on two sections holds the turn back until its tail has left one;
// a closure of the line keeps the request until it is lifted.
TEST_F(ObraceniTrati, VlakNaDvouUsecichAUzavreniTratOdlozi) {
  ZachycenyDenik denik;
  const long a = VlakNaM1("2003", 6);
  MenuTrate(kM1, 5);
  Do(2810);
  Useky[5].Vlak = uint16_t(a);
  Useky[5].CasUvolneni = 2843;
  Do(2849);
  EXPECT_FALSE(Otocena());
  EXPECT_EQ(Useky[5].Vlak, 0);
  Tik();
  EXPECT_TRUE(Otocena());
  EXPECT_EQ(Skore, 475);

  // Closed by the block (flag 0x08) before the change completes. The
  // partner record, which shows the same sections, does not turn them on its
  // own.
  MenuTrate(kM1, 5);  // 0x01 now set: the state byte allows it again
  ASSERT_EQ(TratoveKoleje[kM1].Stav & 0x40, 0x40);
  TratoveKoleje[kM1].Priznaky |= 0x08;
  Do(SimulacniCas + 2000);
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x41, 0x41);
  EXPECT_EQ(Skore, 475);
  TratoveKoleje[kM1].Priznaky &= uint16_t(~0x08);
  Do(SimulacniCas + 10);
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x41, 0x00);
  EXPECT_EQ(Skore, 450);
  EXPECT_EQ(denik.Radky().size(), 2u);
}

// The order reversed: free slots in front move behind, a gap between two
// runs stays; an empty list stays empty.
TEST_F(ObraceniTrati, PoradiVlakuNaTrati) {
  struct Pripad {
    std::vector<int16_t> pred, po;
  };
  const Pripad pripady[] = {
      {{4, 9}, {9, 4}},
      {{4, 0, 7}, {7, 0, 4}},
      {{}, {}},
  };
  for (const Pripad& p : pripady) {
    int16_t(&s)[10] = TratoveKoleje[kM1].SlotyVlaku;
    std::fill(std::begin(s), std::end(s), int16_t(0));
    std::copy(p.pred.begin(), p.pred.end(), s);
    ObratPoradiVlakuNaTrati(kM1);
    std::vector<int16_t> po(p.po);
    po.resize(10, 0);
    EXPECT_EQ(std::vector<int16_t>(std::begin(s), std::end(s)), po);
  }
}

// Item 1 turns a free line that may be turned and is not in possession; the
// closure is refused while the line is in possession.
TEST_F(ObraceniTrati, SmerVolneTrateANouzPriVyluce) {
  const uint8_t pred = TratoveKoleje[kM1].Stav;
  MenuTrate(kM1, 1);
  EXPECT_EQ(TratoveKoleje[kM1].Stav, pred ^ 0x01);
  EXPECT_EQ(TratoveKoleje[6].Stav, TratoveKoleje[kM1].Stav);
  // Too soon after the last change: nothing.
  MenuTrate(kM1, 1);
  EXPECT_EQ(TratoveKoleje[kM1].Stav, pred ^ 0x01);
  Tiky(10);
  TratoveKoleje[kM1].Stav |= 0x20;
  MenuTrate(kM1, 1);
  MenuTrate(kM1, 5);
  EXPECT_EQ(TratoveKoleje[kM1].Stav, (pred ^ 0x01) | 0x20);
  // A line that is never turned (W1, flag 0x02) is refused both.
  const uint8_t w1 = TratoveKoleje[1].Stav;
  MenuTrate(1, 1);
  MenuTrate(1, 5);
  EXPECT_EQ(TratoveKoleje[1].Stav, w1);
  // A blank item leaves the menu open.
  MenuTrate(kM1, 2);
  EXPECT_EQ(OtevreneMenu, 5);
}

}  // namespace
