// Turnout tongues: which pixel cuts which branch, where the tongue of each
// body shape lies, and the inverted patch of a moving turnout, all read back.
#include "panel/vyhybky.h"

#include <gtest/gtest.h>

#include "panel/tvary.h"
#include "panel_fixture.h"
#include "vyhybky_pomoc.h"

namespace {

using namespace vyhybky_pomoc;

const std::map<char, int> kSPozadim = {{'.', 0}, {'#', 8}, {'m', 13}};

class Vyhybky : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    StylKresleni = 1;
    SimulacniCas = 650;  // a run that has just started: no blinking
    AlokujVyhybky();
  }
};

TEST_F(Vyhybky, PolohaPrerusiVetevKamVyhybkaNevede) {
  // A body of shape 1 with its tongue at (x+1, y), rising to the right.
  Dil(1, 100, 50, "1", 5, 7);
  Vazba(1, 1, 1);
  Vyhybka(1, 1, 0, 1);
  Pozadi(13);
  KresliTvar(1, 1, 100, 50, 5, 7, 8);
  KresliVyhybku(1);
  // Position 1: the pixel above the tongue point is black, the line runs on.
  EXPECT_TRUE(Obrazek(99, 49, {"mm.mmm", "######"}, kSPozadim));

  Prestavniky[1].Poloha = 2;
  KresliVyhybku(1);
  // Position 2: the branch joins above, the straight line is cut.
  EXPECT_TRUE(Obrazek(99, 49, {"mm#mmm", "###.##"}, kSPozadim));
}

TEST_F(Vyhybky, OrientaceUrcujeSmerJazyka) {
  struct Pripad {
    int orientace, sx, sy;
  } pripady[] = {{1, 1, -1}, {2, -1, -1}, {3, -1, 1}, {4, 1, 1}};
  for (const Pripad& p : pripady) {
    for (int poloha : {1, 2}) {
      Pozadi(13);
      KresliJazykVyhybky(50, 50, p.orientace, poloha);
      const int x = 50, y = 50;
      EXPECT_EQ(BarvaBodu(x, y), 8) << p.orientace;
      EXPECT_EQ(BarvaBodu(x + p.sx, y), poloha == 2 ? 0 : 8) << p.orientace << " " << poloha;
      EXPECT_EQ(BarvaBodu(x, y + p.sy), poloha == 1 ? 0 : 8) << p.orientace << " " << poloha;
      EXPECT_EQ(BarvaBodu(x + 2 * p.sx, y), 8) << p.orientace;
      EXPECT_EQ(PocetJinych(13), 4) << p.orientace;
    }
  }
}

TEST_F(Vyhybky, PosunJazykaPodleTvaru) {
  struct Pripad {
    int tvar, dx, dy;
  } pripady[] = {{1, 1, 0},   {4, 1, 0},  {5, -1, 0}, {8, -1, 0}, {9, 2, -5}, {10, 2, -5}, {11, 2, 5},
                 {12, 2, 5},  {13, -2, -5}, {14, -2, -5}, {15, -2, 5}, {16, -2, 5}, {17, 3, 0}, {24, 3, 0},
                 {0, 0, 0},   {25, 0, 0}, {40, 0, 0}, {41, 0, 0}};
  for (const Pripad& p : pripady) {
    int dx = 99, dy = 99;
    PosunJazyka(p.tvar, dx, dy);
    EXPECT_EQ(dx, p.dx) << p.tvar;
    EXPECT_EQ(dy, p.dy) << p.tvar;
  }
  EXPECT_EQ(ObratPolohu(1), 2);
  EXPECT_EQ(ObratPolohu(2), 1);
  EXPECT_EQ(ObratPolohu(3), 3);
  EXPECT_EQ(ObratPolohu(0), 0);
}

TEST_F(Vyhybky, ObracenaVazbaAKosaKolejObraceji) {
  // Position 1 shows its black pixel towards sy (above for orientation 1).
  struct Pripad {
    const char* tvar;
    int32_t vazba;
    int ukazanaPoloha;
  } pripady[] = {{"1", 1, 1}, {"1", -1, 2}, {"10", 1, 2}, {"10", -1, 1}};
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    Dil(1, 100, 50, p.tvar);
    Vazba(1, 1, 1);
    Vyhybka(1, p.vazba, 0, 1);
    KresliVyhybku(1);
    int dx, dy;
    PosunJazyka(std::string(p.tvar) == "1" ? 1 : 10, dx, dy);
    const int x = 100 + dx, y = 50 + dy;
    EXPECT_EQ(BarvaBodu(x, y - 1), p.ukazanaPoloha == 1 ? 0 : 8) << p.tvar << " " << p.vazba;
    EXPECT_EQ(BarvaBodu(x + 1, y), p.ukazanaPoloha == 2 ? 0 : 8) << p.tvar << " " << p.vazba;
  }
}

TEST_F(Vyhybky, DvojitaVyhybkaVeStylu1PosouvaJazykDoleva) {
  struct Pripad {
    int styl, orientace, dx;
  } pripady[] = {{1, 1, 3}, {1, 4, 3}, {1, 2, 2}, {1, 3, 2}, {0, 2, 3}, {0, 3, 3}};
  for (const Pripad& p : pripady) {
    StylKresleni = uint8_t(p.styl);
    Pozadi(13);
    Dil(1, 100, 50, "17");
    Vazba(1, 1, p.orientace);
    Vyhybka(1, 1, 0, 1);
    KresliVyhybku(1);
    EXPECT_EQ(BarvaBodu(100 + p.dx, 50), 8) << p.styl << " " << p.orientace;
    EXPECT_EQ(PocetJinych(13), 4) << p.styl << " " << p.orientace;
    EXPECT_EQ(BarvaBodu(100 + p.dx, p.orientace <= 2 ? 49 : 51), 0) << p.styl << " " << p.orientace;
  }
}

TEST_F(Vyhybky, NulovaVazbaUkonciKresleni) {
  Dil(1, 100, 50, "1");
  Dil(2, 200, 50, "3");
  Vazba(1, 1, 1);
  Vazba(2, 2, 4);
  Vyhybka(1, 1, 0, 1);
  Vyhybka(2, 0, 2, 1);
  KresliVyhybku(1);
  EXPECT_EQ(PocetJinych(0), 3);  // one tongue: three grey pixels and the black cut
  KresliVyhybku(2);  // the first link is 0: nothing at all
  EXPECT_EQ(PocetJinych(0), 3);

  Prestavniky[1].Vazby[1] = 2;
  KresliVyhybku(1);
  EXPECT_EQ(PocetJinych(0), 6);
  EXPECT_EQ(BarvaBodu(201, 50), 8);
}

TEST_F(Vyhybky, VadnaDataVynechajiJenSvujJazyk) {
  Dil(1, 100, 50, "1");
  Vazba(1, 1, 1);
  Vazba(2, 77, 1);  // a piece the area does not have
  Vyhybka(1, 9, 1, 1);  // a link the area does not have, then a good one
  Vyhybka(2, 2, 0, 1);
  KresliVyhybku(1);
  EXPECT_EQ(PocetJinych(0), 3);
  KresliVyhybku(2);
  KresliVyhybku(3);
  KresliVyhybku(0);
  EXPECT_EQ(PocetJinych(0), 3);
}

TEST_F(Vyhybky, PrestavovanaVyhybkaMaObracenePolicko) {
  SimulacniCas = 651;
  // A moving tongue alone on black: the patch of 6 rows by 4 columns is grey
  // with the four tongue pixels black; style 0 takes a fifth column.
  KresliJazykVyhybky(50, 50, 1, 3);
  EXPECT_TRUE(Obrazek(48, 45, {"......", ".####.", ".####.", ".####.", ".#.##.", ".#....", ".####.", "......"}));
  PaintBox1().Fill(0);
  StylKresleni = 0;
  KresliJazykVyhybky(50, 50, 1, 3);
  EXPECT_TRUE(
      Obrazek(48, 45, {".......", ".#####.", ".#####.", ".#####.", ".#.###.", ".#...#.", ".#####.", "......."}));
}

TEST_F(Vyhybky, KonecPrestaveniVratiPolicko) {
  Dil(1, 100, 50, "1", 5, 7);
  Vazba(1, 1, 1);
  Vyhybka(1, 1, 0, 1);
  // The picture of the turnout at rest in position 1.
  KresliTvar(1, 1, 100, 50, 5, 7, 8);
  KresliVyhybku(1);
  const plat::Canvas vKlidu = PaintBox1();

  SimulacniCas = 1000;
  Prestavniky[1].Poloha = 3;  // the throw starts
  KresliVyhybku(1);
  EXPECT_EQ(BarvaBodu(101, 50), 0);  // tongue point inverted
  EXPECT_EQ(BarvaBodu(100, 50), 0);  // the line inverted
  EXPECT_EQ(BarvaBodu(100, 47), 8);  // the ground inverted
  EXPECT_EQ(BarvaBodu(104, 50), 8);  // beyond the patch
  Prestavniky[1].Poloha = 1;  // and ends
  KresliVyhybku(1);
  EXPECT_TRUE(vKlidu == PaintBox1());

  // A pixel of another colour inside the patch comes back grey.
  Bod(102, 47, 12);
  Prestavniky[1].Poloha = 3;
  KresliVyhybku(1);
  Prestavniky[1].Poloha = 1;
  KresliVyhybku(1);
  EXPECT_EQ(BarvaBodu(102, 47), 8);
}

TEST_F(Vyhybky, VKlidnePolozeBlikaJenBeziciSimulace) {
  struct Pripad {
    int32_t cas;
    uint8_t zeZaznamu;
    bool blika;
  } pripady[] = {{650, 0, false}, {651, 0, true}, {651, 1, false}};
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    SimulacniCas = p.cas;
    StartZeZaznamu = p.zeZaznamu;
    KresliJazykVyhybky(50, 50, 1, 1);
    EXPECT_EQ(BarvaBodu(49, 51), p.blika ? 8 : 0) << p.cas << " " << int(p.zeZaznamu);
  }
  // A moving tongue is marked even while a situation loads.
  PaintBox1().Fill(0);
  StartZeZaznamu = 1;
  KresliJazykVyhybky(50, 50, 1, 3);
  EXPECT_EQ(BarvaBodu(49, 51), 8);
}

TEST_F(Vyhybky, PolickoPrevraciCerneASeda) {
  Bod(10, 10, 12);
  BodBarvou(11, 10, plat::RgbOf(1, 2, 3));  // not a palette colour: not black either
  Bod(12, 10, 8);
  ProblikniJazyk(10, 10, 1, 1);
  EXPECT_EQ(BarvaBodu(10, 10), 0);
  EXPECT_EQ(BarvaBodu(11, 10), 0);
  EXPECT_EQ(BarvaBodu(12, 10), 0);
  EXPECT_EQ(BarvaBodu(10, 11), 8);
  EXPECT_EQ(BarvaBodu(9, 9), 8);
  EXPECT_EQ(BarvaBodu(13, 10), 0);  // outside the 4 columns of style 1
  // At the corner of the panel the patch is clipped.
  ProblikniJazyk(0, 0, -1, -1);
  EXPECT_EQ(BarvaBodu(0, 0), 8);
  EXPECT_EQ(BarvaBodu(1, 1), 8);
}

}  // namespace
