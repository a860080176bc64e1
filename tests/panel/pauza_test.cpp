// The pause, the blinking lamps, the stop marks of the lines and the
// timed-release bars of the stations.
#include "panel/pauza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/hlaseni.h"
#include "panel/stanicni_znacky.h"
#include "panel/zasobnik.h"
#include "panel/zpravy.h"
#include "platno_pomoc.h"

namespace {

using panel_test::JakoKresba;
using panel_test::JeCerne;
using panel_test::Radek;

class PauzaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::app::InitForTests();
    panel_test::PripravPanel();
  }
  void TearDown() override { plat::app::InitForTests(); }
};

TEST_F(PauzaTest, PauzaPiseDoLoguAPokracovaniLogVyprazdni) {
  SimulacniCas = 5000;
  PrepniPauzu(0);
  EXPECT_EQ(Pauza, 1);
  EXPECT_EQ(SimulacniCas, 5000);  // moved on only while the due throws complete
  EXPECT_EQ(PocetZprav, 1);
  EXPECT_TRUE(JakoKresba(400, 566, 799, 599, [] {
    Obdelnik(400, 566, 799, 599, 4);
    Text(410, 568, 15, "PAUZA, F10=POKRAČOVÁNÍ", "spec8");
  }));

  PrepniPauzu(0);
  EXPECT_EQ(Pauza, 0);
  EXPECT_EQ(PocetZprav, 0);
  EXPECT_TRUE(JeCerne(400, 566, 799, 599));
}

TEST_F(PauzaTest, SvetloBlikaJenPriKrokuANahledeNavestidla) {
  BlikajiciSvetlo1 = {360, 40, 10, 10};
  VybraneNavestidlo = 5;
  std::vector<int> barvy;
  for (int i = 0; i < 4; ++i) {
    BlikPomaly = 1;
    BlikejSvetlem1();
    barvy.push_back(BlikajiciSvetlo1.Aktualni);
    BlikPomaly = 0;
    BlikejSvetlem1();
  }
  EXPECT_EQ(barvy, (std::vector<int>{0, 10, 0, 10}));

  // Stops while no signal, or a level crossing, is on view; resumes from its
  // current colour.
  BlikPomaly = 1;
  BlikejSvetlem1();
  EXPECT_EQ(BlikajiciSvetlo1.Aktualni, 0);
  VybraneNavestidlo = 0;
  BlikejSvetlem1();
  EXPECT_EQ(BlikajiciSvetlo1.Aktualni, 0);
  VybraneNavestidlo = 5;
  DetailPrejezduId = 2;
  BlikejSvetlem1();
  EXPECT_EQ(BlikajiciSvetlo1.Aktualni, 0);
  DetailPrejezduId = 0;
  BlikejSvetlem1();
  EXPECT_EQ(BlikajiciSvetlo1.Aktualni, 10);

  // No lamp, or a lamp without a lit colour.
  BlikajiciSvetlo2 = {0, 40, 14, 14};
  BlikRychly = 1;
  BlikejSvetlem2();
  EXPECT_EQ(BlikajiciSvetlo2.Aktualni, 14);
  BlikajiciSvetlo2 = {370, 40, 0, 0};
  BlikejSvetlem2();
  EXPECT_EQ(BlikajiciSvetlo2.Aktualni, 0);
}

TEST_F(PauzaTest, KazdeSvetloNaSvemKrokuHodinPC) {
  // The clock step marks a slow step once 54 and a fast one once 27
  // hundredths of PC time have passed since the last; over 2.16 s of 20 ms
  // ticks (2 hundredths each) that is 4 slow and 7 fast steps, and each lamp
  // changes on its own steps only.
  BlikajiciSvetlo1 = {360, 40, 15, 15};
  BlikajiciSvetlo2 = {370, 40, 14, 14};
  VybraneNavestidlo = 1;
  int zmen1 = 0, zmen2 = 0, posledniPomaly = 0, posledniRychly = 0;
  std::string faze1;
  for (int setiny = 2; setiny <= 216; setiny += 2) {
    BlikPomaly = setiny - posledniPomaly >= 54;
    BlikRychly = setiny - posledniRychly >= 27;
    if (BlikPomaly) posledniPomaly = setiny;
    if (BlikRychly) posledniRychly = setiny;
    const uint8_t pred1 = BlikajiciSvetlo1.Aktualni, pred2 = BlikajiciSvetlo2.Aktualni;
    BlikejSvetlem1();
    BlikejSvetlem2();
    zmen1 += BlikajiciSvetlo1.Aktualni != pred1;
    zmen2 += BlikajiciSvetlo2.Aktualni != pred2;
    EXPECT_EQ(BlikajiciSvetlo1.Aktualni != pred1, BlikPomaly == 1) << setiny;
    EXPECT_EQ(BlikajiciSvetlo2.Aktualni != pred2, BlikRychly == 1) << setiny;
  }
  EXPECT_EQ(zmen1, 4);
  EXPECT_EQ(zmen2, 7);
  EXPECT_EQ(BlikajiciSvetlo1.Aktualni, 15);  // lit, dark, lit, dark, lit
  EXPECT_EQ(BlikajiciSvetlo2.Aktualni, 0);
}

TEST_F(PauzaTest, ZnackyZastavekNaTrati) {
  TratoveKoleje.Alokuj(3);
  TratoveKoleje[1].Stanice = "A1B";
  TratoveKoleje[2].Stanice = "A2B";
  TratoveKoleje[2].Priznaky = 0x01;  // marks on the other side
  TratoveKoleje[3].Stanice = "B0C";  // no marks on this line
  struct UsekDat {
    uint16_t trat, x, y, priznaky;
  };
  const std::vector<UsekDat> useky = {
      {6001, 100, 100, 0x01},  // below
      {6002, 200, 100, 0x09},  // line flag and section bit 3: below
      {6002, 300, 100, 0x01},  // above
      {6003, 400, 100, 0x01},  // track character '0'
      {6001, 500, 100, 0x00},  // not a stop
      {6001, 600, 0, 0x01},    // not drawn
      {6009, 700, 100, 0x01},  // no such line track
  };
  Useky.Alokuj(useky.size());
  for (size_t i = 0; i < useky.size(); ++i) {
    TUsek& u = Useky[long(i) + 1];
    u.Sousede[0] = useky[i].trat;
    u.X = useky[i].x;
    u.Y = useky[i].y;
    u.Priznaky = useky[i].priznaky;
  }
  KresliSmerTrate();
  EXPECT_EQ(Radek(99, 105, 102), ".66666.");
  EXPECT_TRUE(JakoKresba(0, 0, 799, 599, [] {
    Cara(100, 102, 104, 102, 6);
    Cara(200, 102, 204, 102, 6);
    Cara(300, 98, 304, 98, 6);
  }));

  ZobrazitSmerTrati = 0;
  KresliSmerTrate();
  EXPECT_TRUE(JeCerne(0, 0, 799, 599));
}

class CasovaceTest : public PauzaTest {
 protected:
  void SetUp() override {
    PauzaTest::SetUp();
    Stanice.Alokuj(2);
    TStanice& a = Stanice[1];
    a.X = 300;
    a.Y = 200;
    a.Hranice = 300;
    for (int32_t& cas : a.CasyUvolneni) cas = kBezCasu;
    Stanice[2] = a;
    Stanice[2].Hranice = -1;
    SimulacniCas = 1000;
  }
  TStanice& A() { return Stanice[1]; }
};

TEST_F(CasovaceTest, PruhUbyvaAPoUplynutiZmizi) {
  A().CasyUvolneni[1] = 1300;  // slot 2: 300 of 600 left, x0 = 312
  KresliCasovaceStanice('A');
  EXPECT_EQ(Radek(310, 330, 215), "..CCCCCCCCFFFFFFF....");
  EXPECT_TRUE(JeCerne(0, 0, 799, 214));
  EXPECT_TRUE(JeCerne(0, 216, 799, 599));

  SimulacniCas = 1301;
  KresliCasovaceStanice('A');
  EXPECT_TRUE(JeCerne(0, 0, 799, 599));
}

TEST_F(CasovaceTest, PruhZalozenyTedyPoSmazaniNezanechaBod) {
  // Filed on this tick: slot 1 runs 48 of a span of 50, slots 2 and 3 run
  // their whole span.
  A().CasyUvolneni[0] = 1048;
  A().CasyUvolneni[1] = 1600;
  A().CasyUvolneni[2] = 2800;
  KresliCasovaceStanice('A');
  EXPECT_EQ(Radek(288, 352, 215), "..CCCCCCCCCCCCCCCF......CCCCCCCCCCCCCCCF......CCCCCCCCCCCCCCCF...");
  SimulacniCas = 3000;
  KresliCasovaceStanice('A');
  EXPECT_TRUE(JeCerne(0, 0, 799, 599));
}

TEST_F(CasovaceTest, OdvolaniVolnySlotAStaniceBezBoxu) {
  Cara(290, 215, 305, 215, 12);
  A().CasyUvolneni[0] = 0;  // a withdrawal erases the bar first
  KresliCasovaceStanice('A');
  EXPECT_TRUE(JeCerne(0, 0, 799, 599));

  // Free slots draw nothing, nor does a station without a box.
  A().CasyUvolneni[0] = kBezCasu;
  Stanice[2].CasyUvolneni[1] = 1300;
  KresliCasovaceStanice('A');
  KresliCasovaceStanice('B');
  KresliCasovaceStanice('Q');
  EXPECT_TRUE(JeCerne(0, 0, 799, 599));

  // A due time far ahead (damaged data) shows a full bar.
  A().CasyUvolneni[2] = 2000000000;
  KresliCasovaceStanice('A');
  EXPECT_EQ(Radek(333, 351, 215), ".CCCCCCCCCCCCCCCF..");
}

}  // namespace
