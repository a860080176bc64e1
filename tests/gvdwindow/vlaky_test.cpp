// The trains of the graph: running days and their legend texts, parallel
// lines, clipping of segments, the legend.
#include "gvdwindow/vlaky.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gvdwindow/stav.h"
#include "core/texty.h"
#include "platform/bmp.h"
#include "platform/font.h"
#include "tests/gvdwindow/gvd_fixture.h"
#include "timetable/stav.h"

namespace {

using gvdtest::GvdTest;

class VlakyGVD : public GvdTest {};

// Every pixel that the expected picture inks within x0..x1-1 by y0..y1-1
// has that colour (or `barva`, when given) in the image.
::testing::AssertionResult Inkoust(const plat::Canvas& cekane, const plat::Canvas& obraz, int x0, int y0, int x1,
                                   int y1, int64_t barva = -1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const plat::Rgb c = cekane.Pixel(x, y);
      if (c == 0xFFFFFF) continue;
      const plat::Rgb chtena = barva >= 0 ? plat::Rgb(barva) : c;
      if (obraz.Pixel(x, y) != chtena)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") holds " << std::hex << obraz.Pixel(x, y)
                                             << ", not " << chtena;
    }
  return ::testing::AssertionSuccess();
}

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

// The legend sorted by number under the graph, its entries without leading
// blanks, 6 pixels a character and 4 between them, a new row past x 880; in
// the text colour of the window.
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
    cekane.Text(x, 388, 0, f, OrizniMezery(e));
    x += 6 * int(OrizniMezery(e).size()) + 4;
  }
  for (int y = 385; y < 402; ++y)
    for (int i = 0; i < 300; ++i) ASSERT_EQ(Obraz().Pixel(i, y), cekane.Pixel(i, y)) << i << "," << y;
  TmavePozadiGVD = 1;
  KresliLegenduGVD();
  EXPECT_TRUE(Inkoust(cekane, Obraz(), 0, 385, 300, 402, 0xA0A0A0));
  TmavePozadiGVD = 0;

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

// A timetable line: the five-character number, the time, the category
// (columns 12-15), the entry station (16), the take-over station (17), the
// day code (19), the continuing number (39-43) and the stops from 44.
std::string Radek(const std::string& cislo, const std::string& cas, const std::string& kategorie, char vstup,
                  char prevzeti, char den, const std::string& navazne, const std::string& zastavky) {
  std::string r(143, ' ');
  auto dej = [&](long sloupec, const std::string& text) { r.replace(size_t(sloupec - 1), text.size(), text); };
  dej(1, cislo);
  dej(7, cas);
  dej(12, kategorie);
  dej(16, std::string(1, vstup));
  dej(17, std::string(1, prevzeti));
  dej(19, std::string(1, den));
  dej(39, navazne);
  dej(44, zastavky);
  return r;
}

// Entry point, then per stop its arrival, "|" and its departure; a stop
// repeated in the next group lengthens the dwell by its four digits.
TEST_F(VlakyGVD, BodyTrasy) {
  struct Pripad {
    const char* popis;
    std::string radek;
    uint8_t rezim;
    const char* body;
  };
  const Pripad pripady[] = {
      {"two stops", Radek("  123", "0800", "Os  ", 'K', ' ', ' ', "", "L1202N0700"), 1, "K0800L0812|L0814N0821N0821"},
      {"mode 0", Radek("  123", "0800", "Os  ", 'K', ' ', ' ', "", "L1202N0700"), 0, "K0800L0812L0814N0821N0821"},
      {"a stop repeated", Radek("  123", "0800", "Os  ", 'K', ' ', ' ', "", "L1202L0105N0700"), 1,
       "K0800L0812|L0959N1006N1006"},
      {"starts inside the area", Radek(" 5104", "0538", "Os  ", ' ', ' ', ' ', "", "B0007A0401D0300"), 1,
       "B0538A0542|A0543D0546D0546"},
      {"past midnight", Radek(" 5119", "2345", "Os  ", 'D', 'B', ' ', " 5120", "A0301A0003B0401C0600"), 1,
       "D2345A2348|A2352B2356|B2357C0003C0003"},
      {"trailing x", Radek("  123", "0800", "Os  ", 'K', ' ', ' ', "", "L1202 x"), 1, "K0800L0812L0814"},
      {"only its entry", Radek("  123", "0800", "Os  ", 'K', ' ', ' ', "", ""), 1, "K0800"},
      {"letter hundreds", Radek("  123", "0800", "Os  ", 'K', ' ', ' ', "", "LA000"), 1, "K0800L0940L0940"},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(UpravRadekGVD(p.radek, p.rezim), p.body) << p.popis;
}

class TrasyGVD : public VlakyGVD {
 protected:
  void SetUp() override {
    VlakyGVD::SetUp();
    NactiDefiniciOblastiZTextu("A=B 100 200 017 Aaa Bbb\r\nB-C 200 300 001 Bbb Ccc\r\n");
    Pohled(2, 8);  // 7.5 pixels a minute from 08:00
    DenTydneGVD = '1';
    Okno().Image1.Canvas().Fill(0xFFFFFF);
  }
  // The pixels of image row y that are not white, as x and colour.
  std::vector<std::pair<int, plat::Rgb>> RadekObrazu(int y) {
    std::vector<std::pair<int, plat::Rgb>> r;
    for (int x = 0; x < 1024; ++x)
      if (Obraz().Pixel(x, y) != 0xFFFFFF) r.push_back({x, Obraz().Pixel(x, y)});
    return r;
  }
};

// The colour and the parallel lines of a train by its number and category,
// dotted in the export for trains from "40000" on that do not run daily.
TEST_F(TrasyGVD, BarvaACaryPodleCislaAKategorie) {
  struct Pripad {
    const char* cislo;
    const char* kategorie;
    char den;
    uint8_t caraCasu;
    plat::Rgb barva;
    int car;
    bool tecky;
  };
  const Pripad pripady[] = {
      {"  123", "Os  ", '8', 1, 0x000000, 3, false}, {" 5101", "Os  ", ' ', 1, 0x000000, 2, false},
      {"40123", "Nex ", '8', 1, 0xD00000, 2, false}, {"40123", "Nex ", '8', 0, 0xD00000, 2, true},
      {"40123", "Nex ", ' ', 0, 0xD00000, 2, false}, {"40123", "Pn  ", ' ', 1, 0xD00000, 1, false},
      {"40000", "Nex ", '8', 0, 0x000000, 2, true},  {"39999", "Lv  ", ' ', 1, 0x0000E8, 1, false},
      {"10456", "Os  ", ' ', 1, 0x0000E8, 1, false}, {"71234", "Lv  ", ' ', 1, 0x108500, 1, false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.cislo << " " << p.kategorie << " '" << p.den << "' " << int(p.caraCasu));
    Okno().Image1.Canvas().Fill(0xFFFFFF);
    CaraCasuGVD = p.caraCasu;
    // A to B from 08:10 to 08:20: 75 pixels across, 100 down.
    KresliVlakGVD(Radek(p.cislo, "0810", p.kategorie, 'A', ' ', p.den, "", "A0000B1000"), 0, 2);
    int radku = 0;
    for (int y = 151; y < 249; ++y) {
      const auto r = RadekObrazu(y);
      if (r.empty()) continue;
      ++radku;
      ASSERT_EQ(int(r.size()), p.car) << y;
      for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].second, p.barva);
        if (i > 0) {
          EXPECT_EQ(r[i].first, r[i - 1].first + 1);
        }
      }
    }
    if (p.tecky)
      EXPECT_NEAR(radku, 49, 2);
    else
      EXPECT_EQ(radku, 98);
  }
}

// The first pass draws every timed train faintly; the second only those of
// the day; while exporting the first pass draws in the background colour.
TEST_F(TrasyGVD, PruchodyADnyJizdy) {
  const std::string radek = Radek(" 5101", "0810", "Os  ", 'A', ' ', '7', "", "A0000B1000");
  KresliVlakGVD(radek, 0, 1);
  EXPECT_EQ(RadekObrazu(200).front().second, 0xA4A4A4u);
  Okno().Image1.Canvas().Fill(0xFFFFFF);
  KresliVlakGVD(radek, 0, 2);  // Sundays only: not on Monday
  EXPECT_TRUE(RadekObrazu(200).empty());
  DenTydneGVD = '7';
  KresliVlakGVD(radek, 0, 2);
  EXPECT_EQ(RadekObrazu(200).front().second, 0x000000u);
  CaraCasuGVD = 0;
  Okno().Image1.Canvas().Fill(0x123456);
  KresliVlakGVD(radek, 0, 1);
  int bile = 0;
  for (int x = 0; x < 1024; ++x) bile += Obraz().Pixel(x, 200) == 0xFFFFFF;
  EXPECT_EQ(bile, 2);
  // Untimed lines and numbers outside the limits are not drawn.
  Okno().Image1.Canvas().Fill(0xFFFFFF);
  CaraCasuGVD = 1;
  KresliVlakGVD(Radek(" 5101", "9999", "Os  ", 'A', ' ', ' ', "", "A0000B1000"), 0, 1);
  MinCisloVlakuGVD = " 6000";
  KresliVlakGVD(radek, 0, 1);
  MinCisloVlakuGVD = "    1";
  MaxCisloVlakuGVD = " 5000";
  KresliVlakGVD(radek, 0, 1);
  EXPECT_TRUE(RadekObrazu(200).empty());
}

// The number along the first segment, turned to run towards the station
// line; a new label where the number changes at the take-over station and
// where the line jumps by more than 100; a legend entry for a non-daily
// train in the first pass.
TEST_F(TrasyGVD, PopisyCislaAPrevzeti) {
  NactiDefiniciOblastiZTextu("A=B 100 200 017 Aaa Bbb\r\nB-C 200 300 001 Bbb Ccc\r\nC-D 500 600 001 Ccc Ddd\r\n");
  // A 08:10 -> B 08:20, B 08:22 -> C 08:32 (as 5120), C 08:32 -> D 08:40.
  KresliVlakGVD(Radek(" 5119", "0810", "Os  ", 'A', 'B', '8', " 5120", "A0000B1002C1000D0800"), 0, 1);
  const plat::Font& f = plat::FontByName("Arial", -11);
  plat::Canvas cekane(1024, 900, 0xFFFFFF);
  // Going down: 270 degrees at (xA + 67, yA + 48 - 6 x length).
  cekane.Text(75 + 67, 100 + 48 - 24, 0x707070, f, "5119", plat::TextStyle{.angle = 270});
  cekane.Text(165 + 67, 200 + 48 - 24, 0x707070, f, "5120", plat::TextStyle{.angle = 270});
  cekane.Text(240 + 67, 500 + 48 - 24, 0x707070, f, "5120", plat::TextStyle{.angle = 270});
  EXPECT_TRUE(Inkoust(cekane, Obraz(), 100, 60, 330, 600));
  // A legend entry for each number labelled, once each.
  EXPECT_FALSE(JeNovyPopisGVD(" 5119:1-5"));
  EXPECT_FALSE(JeNovyPopisGVD(" 5120:1-5"));
  EXPECT_EQ(DalsiPopisLegendyGVD, 3);

  // Going up: 90 degrees at (xA + 57, yA + 52 + 6 x length).
  Okno().Image1.Canvas().Fill(0xFFFFFF);
  KresliVlakGVD(Radek("  123", "0810", "Os  ", 'B', ' ', ' ', "", "B0000A1000"), 0, 2);
  plat::Canvas nahoru(1024, 900, 0xFFFFFF);
  nahoru.Text(75 + 57, 200 + 52 + 18, 0, f, "123", plat::TextStyle{.angle = 90});
  EXPECT_TRUE(Inkoust(nahoru, Obraz(), 120, 150, 150, 280, 0));
  EXPECT_EQ(DalsiPopisLegendyGVD, 3);  // daily, and the second pass
}

TEST_F(TrasyGVD, StaniceMimoGrafNicNekresli) {
  KresliVlakGVD(Radek("  123", "0810", "Os  ", 'K', ' ', '8', "", "L1000M1000"), 0, 1);
  KresliVlakGVD(Radek("  125", "0810", "Os  ", 'A', ' ', '8', "", "A0000C1000"), 0, 1);
  int inkoust = 0;
  for (int y = 0; y < 900; ++y) inkoust += int(RadekObrazu(y).size());
  EXPECT_EQ(inkoust, 0);
  EXPECT_EQ(DalsiPopisLegendyGVD, 1);
}

// 23:50 -> 00:10 in views from 20:00 and from 00:00 (5 h): to x 62 + 750 in
// the evening, from the left edge after midnight.
TEST_F(TrasyGVD, UsekPresPulnoc) {
  // One line in colour 12.
  const std::string radek = Radek("39123", "2350", "Lv  ", 'A', ' ', ' ', "", "A0000B2000C1000");
  const plat::Rgb barva = 0x0000E8;
  Pohled(5, 20);
  KresliVlakGVD(radek, 0, 2);
  EXPECT_EQ(Obraz().Pixel(62 + 690, 150), barva);          // A 23:50 at y 100 + 50
  EXPECT_EQ(Obraz().Pixel(62 + 750 - 1, 250 - 2), barva);  // B 00:10
  EXPECT_EQ(Obraz().Pixel(62 + 780 - 1, 350 - 3), barva);  // C 00:20: the train stays a day on
  Okno().Image1.Canvas().Fill(0xFFFFFF);
  Pohled(5, 0);
  KresliVlakGVD(radek, 0, 2);
  // From x -30 (a day back) to 30: clipped at the left edge half way down.
  EXPECT_EQ(Obraz().Pixel(62, 200), barva);
  EXPECT_EQ(Obraz().Pixel(61, 200), 0xFFFFFFu);
  EXPECT_EQ(Obraz().Pixel(61, 150), 0xFFFFFFu);
  EXPECT_EQ(Obraz().Pixel(62 + 30 - 1, 250 - 2), barva);
  EXPECT_EQ(Obraz().Pixel(62 + 59, 250 + 97), barva);  // on to C at 00:20
}

// The units digit of the minute at the segment's start and, at a stop, at
// its end, 7-point, in the line's colour.
TEST_F(TrasyGVD, CisliceMinut) {
  ZobrazitMinutyGVD = 1;
  KresliVlakGVD(Radek(" 5101", "0813", "Os  ", 'A', ' ', ' ', "", "A0000B1000"), 0, 2);
  const plat::Font& f = plat::FontByName("Arial", 7);
  // From x 97 to 172, 100 down: s = 0.75, 8 s = 6.
  plat::Canvas cekane(1024, 900, 0xFFFFFF);
  cekane.Text(97 + 6 + 65, 100 + 50, 0, f, "3");
  cekane.Text(172 - 6 + 57, 200 + 40, 0, f, "3");
  EXPECT_TRUE(Inkoust(cekane, Obraz(), 168, 150, 173, 158, 0));
  EXPECT_TRUE(Inkoust(cekane, Obraz(), 223, 240, 228, 248, 0));
}

}  // namespace
