// The station table of the graph: the file's lines, the choice of a row for
// two stops of a train, the heights and the mirror.
#include "gvdwindow/stanice.h"

#include <gtest/gtest.h>

#include <string>

#include "gvdwindow/stav.h"
#include "tests/core/denik_zachyceni.h"
#include "tests/docasny_adresar.h"
#include "tests/gvdwindow/gvd_fixture.h"

namespace {

using gvdtest::GvdTest;

class StaniceGVD : public GvdTest {};

TEST_F(StaniceGVD, VzorovaOblastMaRadkyPasAVyskyDleSloupcu) {
  NactiVzor();
  ASSERT_EQ(RadkyDefiniceGVD.Pocet(), 5);
  const TRadekDefiniceGVD& r1 = RadkyDefiniceGVD[1];
  EXPECT_EQ(r1.Kod.view(), "D=A");
  EXPECT_EQ(r1.YA, 40);
  EXPECT_EQ(r1.YB, 160);
  EXPECT_EQ(r1.Priznaky, 19);
  EXPECT_EQ(r1.PopisA.view(), "Les");
  EXPECT_EQ(r1.PopisB.view(), "Mod");
  EXPECT_TRUE(r1.Pres.empty());
  EXPECT_EQ(RadkyDefiniceGVD[4].Pres.view(), "D");
  EXPECT_EQ(RadkyDefiniceGVD[3].PopisB.view(), "Zál");
  EXPECT_EQ(MaxYGVD, 720);
  EXPECT_EQ(PasyGVD[1].Horni, 540);
  EXPECT_EQ(PasyGVD[1].Dolni, 580);
  EXPECT_EQ(PasyGVD[2].Horni, -1);
}

// Short lines, numbers that are not numeric and a long via text read within
// the line.
TEST_F(StaniceGVD, PoleSeCtouJenZRadku) {
  NactiDefiniciOblastiZTextu("AB\r\nK-L 1x    7 abc Kla Lod  MNOPQRSTUVWXYZabcdefgh   \r\n*\r\n");
  ASSERT_EQ(RadkyDefiniceGVD.Pocet(), 2);
  EXPECT_EQ(RadkyDefiniceGVD[1].Kod.view(), "AB");
  EXPECT_EQ(RadkyDefiniceGVD[1].YA, 0);
  EXPECT_TRUE(RadkyDefiniceGVD[1].PopisA.empty());
  EXPECT_EQ(RadkyDefiniceGVD[2].YA, 1);
  EXPECT_EQ(RadkyDefiniceGVD[2].YB, 7);
  EXPECT_EQ(RadkyDefiniceGVD[2].Priznaky, 0);
  EXPECT_EQ(RadkyDefiniceGVD[2].Pres.view(), "MNOPQRSTUVWXYZa");  // 15 kept
  EXPECT_EQ(PasyGVD[1].Horni, 0);
  EXPECT_EQ(PasyGVD[1].Dolni, 0);
}

TEST_F(StaniceGVD, ChybejiciSouborVypinaGrafJenKomentareNe) {
  DocasnyAdresar adresar;
  NactiDefiniciOblastiGVD();
  EXPECT_NE(ChybaDefiniceGVD, 0);
  EXPECT_EQ(RadkyDefiniceGVD.Pocet(), 0);

  adresar.Zapis("DATA_NJR/DEFOBL00.TXT", "/ jen komentar\r\n\r\n/ a dalsi\r\n");
  ObnovDefiniciOblastiGVD();
  EXPECT_EQ(ChybaDefiniceGVD, 0);
  EXPECT_EQ(RadkyDefiniceGVD.Pocet(), 0);
  EXPECT_EQ(MaxYGVD, 0);
}

TEST_F(StaniceGVD, SestyPasASty101RadekSeVynechajiSeZapisemDoDeniku) {
  ZachycenyDenik denik;
  std::string text;
  for (int i = 1; i <= 6; ++i) text += "* " + std::to_string(100 + i) + " " + std::to_string(200 + i) + "\r\n";
  for (int i = 1; i <= 101; ++i) text += "A-B " + std::to_string(100 + i) + " 900 017 Aaa Bbb\r\n";
  NactiDefiniciOblastiZTextu(text);
  EXPECT_EQ(RadkyDefiniceGVD.Pocet(), 100);
  EXPECT_EQ(RadkyDefiniceGVD[100].YA, 200);
  EXPECT_EQ(PasyGVD[5].Horni, 105);
  EXPECT_TRUE(denik.Obsahuje("VICE NEZ 5 PASU"));
  EXPECT_TRUE(denik.Obsahuje("VICE NEZ 100 RADKU"));
}

// The rows of one pair: the plain one nearest to where the train came from,
// and a later via row when the train passes or enters at one of its letters.
TEST_F(StaniceGVD, VolbaRadkuPodleVyskyAPresStanice) {
  NactiDefiniciOblastiZTextu(
      "A=B 120 200 017 Aaa Bbb\r\n"
      "B-C 100 060 001 Bbb Ccc\r\n"
      "B-C 400 460 001 Bbb Ccc\r\n"
      "B-C 500 560 001 Bbb Ccc  KX\r\n");
  struct Pripad {
    const char* body;
    const char* radek;  // column 16 is the entry station
    int32_t posledniY;
    char a, b;
    uint16_t ocekavany;
  };
  const Pripad pripady[] = {
      {"A0800B0810", "", 300, 'A', 'B', 1},
      {"A0800B0810", "", 300, 'B', 'A', 1},
      {"B0800C0810", "", 380, 'B', 'C', 3},
      {"B0800C0810", "", 90, 'C', 'B', 2},
      {"B0800C0810", "", -5, 'B', 'C', 2},  // negative: the row's own height
      {"K0700B0800|B0801C0810", "", 90, 'B', 'C', 4},
      {"B0800C0810", "               X", 90, 'B', 'C', 4},
      {"A0800C0810", "", 300, 'A', 'C', 0},
  };
  for (const Pripad& p : pripady) {
    BodyTrasyGVD = p.body;
    RadekGVDGrafu = p.radek;
    PosledniYGVD = p.posledniY;
    EXPECT_EQ(NajdiRadekStaniceGVD(p.a, p.b), p.ocekavany) << p.body << " " << p.a << p.b << " " << p.posledniY;
  }
  // A via row before the plain rows of its pair loses to them.
  NactiDefiniciOblastiZTextu("B-C 500 560 001 Bbb Ccc  K\r\nB-C 100 160 001 Bbb Ccc\r\n");
  BodyTrasyGVD = "K0700B0800|B0801C0810";
  EXPECT_EQ(NajdiRadekStaniceGVD('B', 'C'), 2);
}

TEST_F(StaniceGVD, VyskyObouZastavekANulovyRadekMimoGraf) {
  NactiVzor();
  RadekGVDGrafu.clear();
  BodyTrasyGVD = "A0800B0810";
  PosledniYGVD = 300;
  struct Pripad {
    char a, b;
    int32_t ya, yb;
  };
  const Pripad pripady[] = {
      {'D', 'A', 40, 160}, {'A', 'D', 160, 40}, {'B', 'C', 360, 520}, {'C', 'D', -1000, -1000}, {'A', 'C', -1000, -1000},
  };
  for (const Pripad& p : pripady) {
    int32_t ya = 0, yb = 0;
    DejPolohyStanicGVD(p.a, p.b, ya, yb);
    EXPECT_EQ(ya, p.ya) << p.a << p.b;
    EXPECT_EQ(yb, p.yb) << p.a << p.b;
  }
  // A train that entered at Lesná takes the via row of Vidly - Zálesí.
  BodyTrasyGVD = "D0800A0810|A0811B0820|B0821C0830";
  int32_t ya = 0, yb = 0;
  DejPolohyStanicGVD('B', 'C', ya, yb);
  EXPECT_EQ(ya, 600);
  EXPECT_EQ(yb, 720);
}

TEST_F(StaniceGVD, DvojiPreklopeniVraciRadkyAZtraciCiziPriznaky) {
  NactiDefiniciOblastiZTextu("A=B 120 200 055 Aaa Bbb KL\r\nB-C 200 260 001 Bbb Ccc\r\n* 130 150\r\n");
  ASSERT_EQ(MaxYGVD, 260);
  PreklopGVD();
  const TRadekDefiniceGVD& r = RadkyDefiniceGVD[1];
  EXPECT_EQ(r.Kod.view(), "B=A");
  EXPECT_EQ(r.YA, 60);
  EXPECT_EQ(r.YB, 140);
  EXPECT_EQ(r.PopisA.view(), "Bbb");
  EXPECT_EQ(r.PopisB.view(), "Aaa");
  EXPECT_EQ(r.Priznaky, 51);  // 55 = 32 | 16 | 4 | 2 | 1: the lines swap, 4 is lost
  EXPECT_EQ(r.Pres.view(), "KL");
  EXPECT_EQ(PasyGVD[1].Horni, 110);
  EXPECT_EQ(PasyGVD[1].Dolni, 130);
  EXPECT_EQ(PasyGVD[2].Horni, -1);
  PreklopGVD();
  EXPECT_EQ(r.Kod.view(), "A=B");
  EXPECT_EQ(r.YA, 120);
  EXPECT_EQ(r.YB, 200);
  EXPECT_EQ(r.PopisA.view(), "Aaa");
  EXPECT_EQ(r.Priznaky, 51);
  EXPECT_EQ(RadkyDefiniceGVD[2].YA, 200);
  EXPECT_EQ(RadkyDefiniceGVD[2].YB, 260);
  EXPECT_EQ(PasyGVD[1].Horni, 130);
  EXPECT_EQ(PasyGVD[1].Dolni, 150);
}

}  // namespace
