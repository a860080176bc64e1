// Track pieces: the shape drawn from the piece's code, the colour stored in
// it, the lock bits that the drawing keeps and the crossing counts.
#include "panel/prvky.h"

#include <gtest/gtest.h>

#include "interlocking/stav.h"
#include "panel_fixture.h"
#include "vyhybky_pomoc.h"

namespace {

class Prvky : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    StylKresleni = 1;
    SimulaceNespustena = 0;
    KolejoveDily.Alokuj(3);
    Dil(1, 100, 50, "R10");
    Dil(2, 300, 80, "R05");
  }
  static void Dil(long i, int x, int y, const char* tvar, int L = 0, int R = 0) {
    vyhybky_pomoc::Dil(i, x, y, tvar, L, R);
    KolejoveDily[i].Barva = 8;
  }
  static TKolejovyDil& D(long i) { return KolejoveDily[i]; }
};

TEST_F(Prvky, BarvaNastaviZamky) {
  struct Pripad {
    uint16_t pred;
    int barva;
    uint16_t po;
  } pripady[] = {
      {0x0005, 10, 0x4005}, {0x0005, 2, 0x4005},  {0xCC05, 8, 0x0405},  {0x0005, 14, 0x0805},
      {0x0005, 15, 0x2005}, {0x2005, 15, 0x3005}, {0x0005, 18, 0x2005}, {0x4005, 12, 0x4005},
      {0x4805, 0, 0x4805},  {0x4005, 23, 0x4005}, {0x3005, 255, 0x3005},
  };
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    D(1).Priznaky = p.pred;
    KresliPrvek(1, p.barva);
    EXPECT_EQ(D(1).Priznaky, p.po) << p.barva << " on " << std::hex << p.pred;
    EXPECT_EQ(D(1).Barva, uint8_t(p.barva)) << p.barva;
    // A colour beyond the palette is stored, and nothing is drawn.
    if (p.barva <= 22) {
      EXPECT_TRUE(Obrazek(99, 50, {".cccccccccc."}, {{'.', 0}, {'c', p.barva}})) << p.barva;
    } else {
      EXPECT_EQ(PocetJinych(0), 0) << p.barva;
    }
  }
}

TEST_F(Prvky, DveSouberneCestyPosunu) {
  KresliPrvek(1, 15);
  EXPECT_EQ(D(1).Priznaky, 0x2000);
  KresliPrvek(1, 15);
  EXPECT_EQ(D(1).Priznaky, 0x3000);
  // The first release only clears the second lock: the piece stays white.
  KresliPrvek(1, 8);
  EXPECT_EQ(D(1).Priznaky, 0x2000);
  EXPECT_EQ(D(1).Barva, 15);
  EXPECT_EQ(BarvaBodu(100, 50), 15);
  KresliPrvek(1, 8);
  EXPECT_EQ(D(1).Priznaky, 0);
  EXPECT_EQ(D(1).Barva, 8);
  EXPECT_EQ(BarvaBodu(100, 50), 8);
}

TEST_F(Prvky, PlnePrekresleniAniNacitaniZamkyNemeni) {
  PlnePrekresleni = 1;
  D(1).Priznaky = 0x4805;
  KresliPrvek(1, 8);
  EXPECT_EQ(D(1).Priznaky, 0x4805);
  EXPECT_EQ(BarvaBodu(100, 50), 8);
  KresliPrvek(1, 15);
  EXPECT_EQ(D(1).Priznaky, 0x4805);
  EXPECT_EQ(D(1).Barva, 15);

  PlnePrekresleni = 0;
  StartZeZaznamu = 1;
  D(1).Priznaky = 0;
  KresliPrvek(1, 15);  // a load restores the shunting locks as they were saved
  EXPECT_EQ(D(1).Priznaky, 0);
  KresliPrvek(1, 10);
  EXPECT_EQ(D(1).Priznaky, 0x4000);
}

TEST_F(Prvky, DilPredKolejiJeVzdyCerveny) {
  D(1).PriznakyDilu = 2;
  D(1).Priznaky = 0x3005;
  for (int barva : {10, 8, 15, 23}) {
    KresliPrvek(1, barva);
    EXPECT_EQ(D(1).Barva, 12) << barva;
    EXPECT_EQ(BarvaBodu(100, 50), 12) << barva;
    EXPECT_EQ(D(1).Priznaky, 0x3005) << barva;
  }
}

TEST_F(Prvky, TvarPodleKodu) {
  struct Pripad {
    const char* kod;
    int styl;
    int L, R;
    std::vector<std::string> obrazek;  // from (98, 47)
  } pripady[] = {
      {"R04", 1, 0, 0, {".......", ".......", ".......", "..####.", "......."}},
      {"S03", 1, 0, 0, {".....", ".....", ".....", "..#..", "..#..", "..#..", "....."}},
      {"D02", 1, 0, 0, {".....", ".....", ".....", "..#..", "..#..", "..#..", "...#.", "...#.", "...#."}},
      {"D02", 0, 0, 0, {".....", ".....", ".....", "..#..", "..#..", "...#.", "...#.", "....."}},
      {"U02", 1, 0, 0, {"...#.", "..#..", "..#..", "..#..", "....."}},
      {"1", 1, 2, 1, {".......", ".......", "...?...", "#######", "......."}},
      {"", 1, 0, 0, {"....", "....", "....", "....", "...."}},
      {"Q7", 1, 0, 0, {"....", "....", "....", "....", "...."}},
  };
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    StylKresleni = uint8_t(p.styl);
    Dil(1, 100, 50, p.kod, p.L, p.R);
    KresliPrvek(1, 8);
    EXPECT_TRUE(Obrazek(98, 47, p.obrazek)) << p.kod << " style " << p.styl;
  }
  // A length written with a letter for its hundreds.
  PaintBox1().Fill(0);
  Dil(1, 100, 50, "RA0");
  KresliPrvek(1, 8);
  EXPECT_EQ(PocetJinych(0), 100);
  EXPECT_EQ(BarvaBodu(199, 50), 8);
}

TEST_F(Prvky, NastavBityLichaHodnotaMaskujeSudaPridava) {
  struct Pripad {
    uint16_t pred, hodnota, po;
  } pripady[] = {{0xFFFF, 0x07FF, 0x07FF}, {0x5005, 0xAFFF, 0x0005}, {0x0005, 0x1000, 0x1005},
                 {0x0005, 0x2000, 0x2005}, {0x0005, 0x0100, 0x0105}, {0x8005, 0x7FFF, 0x0005}};
  for (const Pripad& p : pripady) {
    D(1).Priznaky = p.pred;
    NastavBityPrvku(1, p.hodnota);
    EXPECT_EQ(D(1).Priznaky, p.po) << std::hex << p.pred << " " << p.hodnota;
  }
  NastavBityPrvku(0, 0x2000);
  NastavBityPrvku(9, 0x2000);
  KresliPrvek(0, 10);
  KresliPrvek(4, 10);
  EXPECT_EQ(PocetJinych(0), 0);
}

class PrejezdyPrvku : public Prvky {
 protected:
  void SetUp() override {
    Prvky::SetUp();
    Nastaveni[NastPrejezdy] = 1;
    Prejezdy.Alokuj(2);
    D(2).Prestavniky[0] = 0;
    D(2).Prestavniky[1] = 2;  // the piece lies on crossing 2
    D(2).Barva = 12;
    Prejezdy[2].Pocet = 2;
  }
};

TEST_F(PrejezdyPrvku, UvolneniSnizujePocetPohybu) {
  KresliPrvek(2, 8);
  EXPECT_EQ(Prejezdy[2].Pocet, 1);
  KresliPrvek(2, 8);
  KresliPrvek(2, 8);
  EXPECT_EQ(Prejezdy[2].Pocet, 0);  // never below 0
}

TEST_F(PrejezdyPrvku, CoUvolneniBrani) {
  struct Pripad {
    const char* co;
    uint8_t* promenna;
    uint8_t hodnota;
  } pripady[] = {{"route partly released", &ZruseniCesty, 1},
                 {"full redraw", &PlnePrekresleni, 1},
                 {"saved situation loading", &StartZeZaznamu, 1},
                 {"route cancel with its own crossing flag", &UvolnitPrejezdy, 0},
                 {"crossings switched off", &Nastaveni.bajt[NastPrejezdy], 0}};
  for (const Pripad& p : pripady) {
    const uint8_t puvodni = *p.promenna;
    *p.promenna = p.hodnota;
    KresliPrvek(2, 8);
    EXPECT_EQ(Prejezdy[2].Pocet, 2) << p.co;
    *p.promenna = puvodni;
  }
}

TEST_F(PrejezdyPrvku, VlakovaCestaPoObsazeniSnizujePocet) {
  // A train route over the piece whose movement is still far: it starts on
  // free piece 1, so the crossing may stay open.
  SeznamCestV[1] = std::string("400140025001") + char(1) + char(11) + '2';
  D(1).Barva = 8;
  D(2).Barva = 10;
  KresliPrvek(2, 2);  // not after an occupied piece
  EXPECT_EQ(Prejezdy[2].Pocet, 2);
  D(2).Barva = 12;
  ZruseniCesty = 1;  // holds only the release
  KresliPrvek(2, 2);
  EXPECT_EQ(Prejezdy[2].Pocet, 1);
  D(2).Barva = 12;
  KresliPrvek(2, 10);
  EXPECT_EQ(Prejezdy[2].Pocet, 1);
}

TEST_F(PrejezdyPrvku, NeznamyPrejezdNebiVyhybkaSeVynecha) {
  D(2).Prestavniky[1] = 7;  // a crossing the area does not have
  KresliPrvek(2, 8);
  D(2).Prestavniky[0] = 1;  // a turnout body: its second link is no crossing
  D(2).Prestavniky[1] = 2;
  KresliPrvek(2, 8);
  EXPECT_EQ(Prejezdy[2].Pocet, 2);
}

}  // namespace
