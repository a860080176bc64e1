// Static marks of the plan and the chains of background lines, read back as
// pictures.
#include "panel/znacky.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plan_pomoc.h"

namespace {

using Radky = std::vector<std::string>;

class Znacky : public Plan {};

TEST_F(Znacky, SvislaZnackaRamecekAVodorovnaZnacka) {
  SvisleZnacky.Alokuj(1);
  // The mark is centred on its y: five pixels from 18 to 22 at x 20. Each picture is read one
  // pixel wider than the mark on every side that matters, so a mark drawn too large shows as well.
  SvisleZnacky[1] = {20, 20};
  KresliSvislouZnacku(1);
  EXPECT_EQ(Obraz(19, 17, 3, 7), (Radky{"...", ".8.", ".8.", ".8.", ".8.", ".8.", "..."}));

  Ramecky.Alokuj(1);
  Ramecky[1] = {40, 40};
  // The point is the top left corner of a filled block of 10 by 5 pixels, x 40 to 49 and y 40 to
  // 44.
  KresliRamecek(1);
  EXPECT_EQ(Obraz(39, 39, 12, 7), (Radky{"............", ".6666666666.", ".6666666666.", ".6666666666.",
                                         ".6666666666.", ".6666666666.", "............"}));
  PaintBox1().Fill(0);
  // In area "02" the block is only 7 by 4. The canvas is cleared first because the smaller block
  // would not cover the larger one.
  KodOblasti = "02";
  KresliRamecek(1);
  EXPECT_EQ(Obraz(39, 39, 9, 6),
            (Radky{".........", ".6666666.", ".6666666.", ".6666666.", ".6666666.", "........."}));

  VodorovneZnacky.Alokuj(1);
  VodorovneZnacky[1] = {100, 60};
  KresliVodorovnouZnacku(1);
  EXPECT_EQ(Obraz(99, 60, 32, 1), Radky{"." + std::string(30, '6') + "."});

  // Records that do not exist draw nothing.
  PaintBox1().Fill(0);
  // Each array used above holds one record, so 2, 0 and 5 are out of range, while Sipky and Napisy
  // have not been allocated in this test at all.
  KresliSvislouZnacku(2);
  KresliRamecek(0);
  KresliVodorovnouZnacku(5);
  KresliSipku(1);
  KresliNapis(1);
  EXPECT_EQ(PocetNecernych(), 0);
}

TEST_F(Znacky, ZavorkyPodlePismene) {
  const struct {
    char pismeno;
    Radky obraz;  // x 17..25 by y 16..24, the mark at (20, 20) with length 4
  } pripady[] = {
      {'D', {".........", "..6.....6", "..6.....6", "..6.....6", "...66666.", ".........", ".........", ".........",
             "........."}},
      {'U', {".........", ".........", ".........", ".........", "...66666.", "..6.....6", "..6.....6", "..6.....6",
             "........."}},
      {'L', {".........", ".........", ".........", ".........", ".66......", "...6.....", "...6.....", "...6.....",
             "...6.....", ".66......"}},
      {'P', {".........", ".........", ".........", ".........", "....66...", "...6.....", "...6.....", "...6.....",
             "...6.....", "....66..."}},
  };
  Sipky.Alokuj(1);
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    // The letter picks the side the bracket opens to. For 'D' the bar runs from x 20 to 24 at y
    // 20, with arms at x 19 and 25 reaching up; for 'U' the same arms reach down. 'L' and 'P'
    // stand upright at x 20, their ends turned left or right.
    Sipky[1] = {20, 20, 4, p.pismeno};
    KresliSipku(1);
    EXPECT_EQ(Obraz(17, 16, 9, int(p.obraz.size())), p.obraz) << p.pismeno;
  }
}

TEST_F(Znacky, SikmeZnackyPodleStylu) {
  const struct {
    char pismeno;
    uint8_t styl;
    int konecY;
  } pripady[] = {{'K', 1, 26}, {'M', 1, 26}, {'K', 0, 24}, {'S', 1, 14}, {'T', 1, 14}, {'T', 0, 16}};
  Sipky.Alokuj(1);
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    // The style sets the steepness and the letter the direction: K and M go down, S and T go up.
    // At length 2 the end is 6 rows away in style 1, which makes 7 pixels, and 4 rows away in
    // style 0, which makes 5.
    StylKresleni = p.styl;
    Sipky[1] = {20, 20, 2, p.pismeno};
    KresliSipku(1);
    EXPECT_EQ(BarvaBodu(20, 20), 6) << p.pismeno << int(p.styl);
    EXPECT_EQ(BarvaBodu(22, p.konecY), 6) << p.pismeno << int(p.styl);
    EXPECT_EQ(PocetNecernych(), std::abs(p.konecY - 20) + 1) << p.pismeno << int(p.styl);  // one pixel a row
  }
  PaintBox1().Fill(0);
  // A letter with no shape of its own draws nothing.
  Sipky[1] = {20, 20, 4, 'X'};
  KresliSipku(1);
  EXPECT_EQ(PocetNecernych(), 0);
}

TEST_F(Znacky, NapisSeda) {
  Napisy.Alokuj(1);
  Napisy[1].X = 200;
  Napisy[1].Y = 100;
  Napisy[1].Text = "Žďár 2";
  KresliNapis(1);
  plat::Canvas vzor(PaintBox1().Width(), PaintBox1().Height());
  vzor.Text(200, 100, Paleta[8], plat::FontByName("spec8"), "Žďár 2");
  EXPECT_TRUE(PaintBox1() == vzor);
}

TEST_F(Znacky, RetezCarUkladaBarvuAKonciPoJednomPruchodu) {
  Cary.Alokuj(4);
  Cary[1] = {10, 10, 14, 10, 8, 2};
  Cary[2] = {14, 10, 14, 13, 8, 3};
  Cary[3] = {14, 13, 18, 13, 8, 2};  // back into the chain
  Cary[4] = {50, 50, 52, 50, 8, 0};
  KresliRetezCar(1, 10);
  for (long j : {1, 2, 3}) EXPECT_EQ(Cary[j].Barva, 10) << j;
  EXPECT_EQ(Cary[4].Barva, 8);
  EXPECT_EQ(Obraz(9, 9, 11, 6), (Radky{"...........", ".AAAAA.....", ".....A.....", ".....A.....",
                                       ".....AAAAA.", "..........."}));

  // A colour above the palette draws nothing but is stored.
  PaintBox1().Fill(0);
  KresliRetezCar(4, 23);
  EXPECT_EQ(Cary[4].Barva, 23);
  EXPECT_EQ(PocetNecernych(), 0);
}

}  // namespace
