// The trains of the graph: running days and their legend texts, parallel
// lines, clipping of segments, the legend.
#include "gvdwindow/vlaky.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gvdwindow/stav.h"
#include "core/texty.h"
#include "platform/font.h"
#include "tests/gvdwindow/gvd_fixture.h"
#include "timetable/stav.h"

namespace {

using gvdtest::GvdTest;

class VlakyGVD : public GvdTest {};

// Which weekdays (Monday '1') each code runs on, and its legend text.
TEST_F(VlakyGVD, DnyJizdyATextyPlatnosti) {
  struct Pripad {
    char kod;
    const char* dny;
    const char* text;
  };
  const Pripad pripady[] = {
      {' ', "1234567", ""},      {'1', "1", "1"},         {'7', "7", "7"},          {'8', "12345", "1-5"},
      {'9', "67", "6,7"},        {'A', "123456", "1-6"},  {'B', "123457", "1-5,7"}, {'C', "135", "1,3,5"},
      {'D', "246", "2,4,6"},     {'E', "234567", "mimo 1"}, {'G', "124567", "mimo 3"}, {'I', "123467", "mimo 5"},
      {'M', "56", "5,6"},        {'W', "12347", "1-4,7"}, {'X', "1234", "1-4"},     {'Z', "", ""},
      {'0', "", ""},
  };
  for (const Pripad& p : pripady) {
    std::string dny;
    for (char d = '1'; d <= '7'; ++d) {
      DenTydneGVD = d;
      if (JedeVlakVeDniGVD(p.kod, 0)) dny += d;
    }
    EXPECT_EQ(dny, p.dny) << p.kod;
    EXPECT_EQ(DejTextPlatnostiGVD(p.kod), p.text) << p.kod;
  }
  // While exporting every train runs.
  CaraCasuGVD = 0;
  EXPECT_TRUE(JedeVlakVeDniGVD('Z', -1));
}

// On demand: only an entry of today's list that runs today; an index
// outside the list never.
TEST_F(VlakyGVD, VlakNaObjednaniPodleSeznamuDne) {
  PocetVlakuDne = 2;
  VlakyDne[0].JedeDnes = 0;
  VlakyDne[1].JedeDnes = 1;
  EXPECT_FALSE(JedeVlakVeDniGVD('P', 0));
  EXPECT_TRUE(JedeVlakVeDniGVD('P', 1));
  EXPECT_FALSE(JedeVlakVeDniGVD('P', -1));
  EXPECT_FALSE(JedeVlakVeDniGVD('P', 2));
  EXPECT_FALSE(JedeVlakVeDniGVD('P', 5000));
  EXPECT_EQ(DejTextPlatnostiGVD('P'), "");
}

TEST_F(VlakyGVD, RovnobezneCaryPodleCisla) {
  struct Pripad {
    const char* cislo;
    int32_t car;
  };
  const Pripad pripady[] = {
      {"  123", 3}, {" 2499", 3}, {" 2500", 2}, {"38999", 2}, {"39999", 1}, {"10456", 1},
      {"11000", 1}, {"39123", 1}, {"40000", 1}, {"71234", 1},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(DejTloustkuCaryGVD(p.cislo), p.car) << p.cislo;
}

// Wholly beside the window: both x -1; across one edge: that end moved onto
// it on the line; across both: both ends.
TEST_F(VlakyGVD, OrezUsekuNaOkno) {
  struct Pripad {
    int32_t xA, yA, xB, yB;
    int32_t xA2, yA2, xB2, yB2;
    bool zacatek, konec;
  };
  const Pripad pripady[] = {
      {100, 10, 200, 50, 100, 10, 200, 50, false, false},
      {-100, 0, 100, 100, 0, 50, 100, 100, true, false},
      {800, 0, 1000, 100, 800, 0, 900, 50, false, true},
      {-100, 0, 1000, 1100, 0, 100, 900, 1000, true, true},   // across the whole window
      {-50, 0, 0, 10, -1, 0, -1, 10, false, false},
      {900, 0, 950, 10, -1, 0, -1, 10, false, false},
      {-30, 0, 30, 60, 0, 30, 30, 60, true, false},           // the midnight entry from the left
      {-7, 10, 93, 10, 0, 10, 93, 10, true, false},
      {0, 20, 950, 70, 0, 20, 900, 68, false, true},          // from the edge beyond the other
  };
  Pohled(3, 6);
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.xA << "," << p.yA << " -> " << p.xB << "," << p.yB);
    int32_t xA = p.xA, yA = p.yA, xB = p.xB, yB = p.yB;
    bool zacatek = false, konec = false;
    OrizniUsekGVD(xA, yA, xB, yB, zacatek, konec);
    EXPECT_EQ(xA, p.xA2);
    EXPECT_EQ(yA, p.yA2);
    EXPECT_EQ(xB, p.xB2);
    EXPECT_EQ(yB, p.yB2);
    EXPECT_EQ(zacatek, p.zacatek);
    EXPECT_EQ(konec, p.konec);
  }
}

TEST_F(VlakyGVD, BarvyVlakuNaSvetlemATmavemPozadi) {
  struct Pripad {
    uint8_t kod;
    plat::Rgb svetle, tmave;
  };
  const Pripad pripady[] = {
      {0, 0x000000, 0xA4A0A0}, {1, 0xD00000, 0xFF7070}, {8, 0xA4A4A4, 0x525252}, {10, 0x108500, 0x20A500},
      {12, 0x0000E8, 0x6060FF}, {15, 0xFFFFFF, 0x000000}, {3, 0, 0},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(BarvaVlakuGVD(p.kod, 0), p.svetle) << int(p.kod);
    EXPECT_EQ(BarvaVlakuGVD(p.kod, 1), p.tmave) << int(p.kod);
  }
}

// The legend sorted by number under the graph, rows of entries 6 pixels a
// character and 4 between them, a new row past x 880.
TEST_F(VlakyGVD, LegendaSerazenaPodGrafem) {
  MaxYGVD = 300;
  LegendaGVD[1] = "40123:1-5";
  LegendaGVD[2] = "  123:mimo 5";
  LegendaGVD[4] = "10456:6,7";
  EXPECT_FALSE(JeNovyPopisGVD("  123:mimo 5"));
  EXPECT_TRUE(JeNovyPopisGVD("  123:1-5"));
  KresliLegenduGVD();
  std::vector<std::string> poradi;
  for (const auto& e : LegendaGVD)
    if (!e.empty()) poradi.push_back(e.str());
  EXPECT_EQ(poradi, (std::vector<std::string>{"  123:mimo 5", "10456:6,7", "40123:1-5"}));
  EXPECT_TRUE(LegendaGVD[kMezLegendyGVD] == "40123:1-5");

  const plat::Font& f = plat::FontByName("Arial", -11);
  plat::Canvas cekane(1024, 900, 0xFFFFFF);
  int x = 37;
  for (const std::string& e : poradi) {
    cekane.Text(x, 388, 0, f, e);
    x += 6 * int(OrizniMezery(e).size()) + 4;
  }
  for (int y = 385; y < 402; ++y)
    for (int i = 0; i < 300; ++i) ASSERT_EQ(Obraz().Pixel(i, y), cekane.Pixel(i, y)) << i << "," << y;

  // Long legends wrap.
  for (long i = 1; i <= kMezLegendyGVD; ++i) LegendaGVD[i] = "";
  for (long i = 1; i <= 20; ++i) LegendaGVD[i] = std::to_string(40000 + i) + ":1-5";
  Okno().Image1.Canvas().Fill(0xFFFFFF);
  KresliLegenduGVD();
  // 15 entries of 9 characters fit a row (37 + 15 * 58 = 907 passes 880
  // after the 15th), the 16th begins the next row.
  bool druhyRadek = false;
  for (int i = 37; i < 45; ++i) druhyRadek |= Obraz().Pixel(i, 388 + 14 + 4) == 0;
  EXPECT_TRUE(druhyRadek);
}

}  // namespace
