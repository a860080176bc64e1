// Level crossings: the bars read the plan above and below each row to join
// rows and to leave a gap next to the tracks while closed; closing crossings
// blink; the crossings setting erases or redraws them all.
#include "panel/prejezdy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_pomoc.h"

namespace {

using Radky = std::vector<std::string>;

class PrejezdyTest : public Plan {
 protected:
  void SetUp() override {
    Plan::SetUp();
    Prejezdy.Alokuj(2);
    Prejezdy[1].X = 50;
    Prejezdy[1].Y = 100;
    Prejezdy[1].Barva = 8;
    Prejezdy[2].X = 150;
    Prejezdy[2].Y = 100;
    Prejezdy[2].Barva = 8;
  }
  // A track passes between the bars at row y (one pixel is what is read).
  static void Kolej(int y, long prejezd = 1) { Bod(Prejezdy[prejezd].X + 1, y, 8); }
  // Column x of crossing 1 from y 98 down, as one character a row.
  static std::string Sloupec(int x, int od = 98, int po = 124) {
    std::string s;
    for (int y = od; y <= po; ++y) s += ZnakBarvy(BarvaBodu(x, y));
    return s;
  }
  // Rows od..po in the character, the rest of 98..124 black.
  static std::string Tyc(char c, int od, int po) {
    std::string s;
    for (int y = 98; y <= 124; ++y) s += (y >= od && y <= po) ? c : '.';
    return s;
  }
};

TEST_F(PrejezdyTest, TyceVKlidu) {
  KresliPrejezd(1, 8);
  EXPECT_EQ(Sloupec(50), Tyc('8', 100, 110));
  EXPECT_EQ(Sloupec(52), Tyc('8', 100, 110));
  EXPECT_EQ(Sloupec(51), Tyc('.', 0, 0));
  EXPECT_EQ(Sloupec(49), Tyc('.', 0, 0));
  EXPECT_EQ(Sloupec(53), Tyc('.', 0, 0));
  EXPECT_EQ(Prejezdy[1].Barva, 8);

  // Tracks above and below change nothing at rest.
  Kolej(99);
  Kolej(111);
  KresliPrejezd(1, 15);
  EXPECT_EQ(Sloupec(50), Tyc('F', 100, 110));
  EXPECT_EQ(Prejezdy[1].Barva, 15);
}

TEST_F(PrejezdyTest, DvaRadkySeSpojiJenBezKolejeMeziNimi) {
  Prejezdy[1].Koleje = 1;  // one additional row
  KresliPrejezd(1, 8);
  EXPECT_EQ(Sloupec(50), Tyc('8', 100, 122));
  EXPECT_EQ(Sloupec(52), Tyc('8', 100, 122));

  PaintBox1().Fill(0);
  Kolej(111);
  KresliPrejezd(1, 8);
  std::string mezera = Tyc('8', 100, 122);
  mezera[111 - 98] = '.';
  EXPECT_EQ(Sloupec(50), mezera);
}

TEST_F(PrejezdyTest, UzavrenyMaMezeruUKoleji) {
  Kolej(99);
  Kolej(111);
  Prejezdy[1].Priznaky = 0x01;
  KresliPrejezd(1, 15);
  EXPECT_EQ(Sloupec(50), Tyc('F', 102, 108));
  EXPECT_EQ(Sloupec(52), Tyc('F', 102, 108));

  // Without tracks there is nothing to keep a gap from.
  PaintBox1().Fill(0);
  KresliPrejezd(1, 15);
  EXPECT_EQ(Sloupec(50), Tyc('F', 100, 110));
}

TEST_F(PrejezdyTest, TmavaFazeZaviraniJenKonceUKoleji) {
  Kolej(99);
  Kolej(111);
  Prejezdy[1].Priznaky = 0x02;
  KresliPrejezd(1, 8);
  EXPECT_EQ(Sloupec(50), Tyc('8', 100, 110));
  KresliPrejezd(1, 0);  // dark phase: the bar ends next to the tracks go black
  EXPECT_EQ(Sloupec(50), Tyc('8', 102, 108));
  EXPECT_EQ(Sloupec(52), Tyc('8', 102, 108));
  EXPECT_EQ(Prejezdy[1].Barva, 0);

  // With no track beside it, the dark phase changes nothing.
  PaintBox1().Fill(0);
  KresliPrejezd(1, 8);
  KresliPrejezd(1, 0);
  EXPECT_EQ(Sloupec(50), Tyc('8', 100, 110));
}

TEST_F(PrejezdyTest, PoruchaJeAzurovaJenMistoSedeAAzurove) {
  Prejezdy[1].Priznaky = 0x20;
  const struct {
    int pozadovana, barva;
  } pripady[] = {{8, 3}, {3, 3}, {15, 15}, {0, 0}, {12, 12}};
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    KresliPrejezd(1, p.pozadovana);
    EXPECT_EQ(Prejezdy[1].Barva, p.barva) << p.pozadovana;
    EXPECT_EQ(BarvaBodu(50, 105), p.barva) << p.pozadovana;
  }
  EXPECT_NO_THROW(KresliPrejezd(0, 8));
  EXPECT_NO_THROW(KresliPrejezd(3, 8));
}

TEST_F(PrejezdyTest, BlikaniZavirajicichPrejezdu) {
  Prejezdy[1].Priznaky = 0x02;  // closing
  KresliPrejezd(1, 8);
  KresliPrejezd(2, 8);

  const struct {
    uint8_t krok;
    int16_t priznaky;
    uint8_t barva;
  } kroky[] = {
      {0, 0x02, 8},  // no blink step: nothing
      {1, 0x02, 0},  // dark
      {1, 0x02, 8},  // back to grey
      {1, 0x02, 0},
      {1, 0x06, 15},  // kept closed: back to white
  };
  for (const auto& k : kroky) {
    BlikPomaly = k.krok;
    Prejezdy[1].Priznaky = k.priznaky;
    BlikejPrejezdy();
    EXPECT_EQ(Prejezdy[1].Barva, k.barva) << int(k.krok) << " " << k.priznaky;
    EXPECT_EQ(Prejezdy[2].Barva, 8);
  }
  // A crossing that is not closing never blinks.
  EXPECT_EQ(BarvaBodu(150, 105), 8);

  // Once the program is to end, no step blinks any more.
  PozadavekKonce = 1;
  BlikPomaly = 1;
  BlikejPrejezdy();
  EXPECT_EQ(BlikPomaly, 0);
  EXPECT_EQ(Prejezdy[1].Barva, 15);
}

TEST_F(PrejezdyTest, NastaveniPrejezduVypnuteSmazeAOdeberePrejezdyDilu) {
  KolejoveDily.Alokuj(3);
  KolejoveDily[1].Prestavniky[0] = 0;
  KolejoveDily[1].Prestavniky[1] = 1;  // a crossing piece
  KolejoveDily[2].Prestavniky[0] = 4;
  KolejoveDily[2].Prestavniky[1] = 1;  // a turnout piece: its links stay
  KolejoveDily[3].Prestavniky[0] = 0;
  KolejoveDily[3].Prestavniky[1] = -2;
  KresliPrejezd(1, 8);
  Prejezdy[2].Priznaky = 0x04;
  KresliPrejezd(2, 15);

  Nastaveni[NastPrejezdy] = 0;
  NastavPrejezdy();
  EXPECT_EQ(PocetNecernych(), 0);
  EXPECT_EQ(Prejezdy[1].Barva, 0);
  EXPECT_EQ(Prejezdy[2].Barva, 0);
  EXPECT_EQ(KolejoveDily[1].Prestavniky[1], 0);
  EXPECT_EQ(KolejoveDily[2].Prestavniky[1], 1);
  EXPECT_EQ(KolejoveDily[3].Prestavniky[1], -2);

  // Switched on again: every crossing in white or grey, whatever it showed.
  Prejezdy[1].Barva = 12;
  Nastaveni[NastPrejezdy] = 1;
  NastavPrejezdy();
  EXPECT_EQ(Prejezdy[1].Barva, 8);
  EXPECT_EQ(Prejezdy[2].Barva, 15);
  EXPECT_EQ(BarvaBodu(50, 105), 8);
  EXPECT_EQ(BarvaBodu(152, 105), 15);
  EXPECT_EQ(KolejoveDily[1].Prestavniky[1], 0);  // gone for the rest of the run
}

}  // namespace
