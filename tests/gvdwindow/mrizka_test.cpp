// The grid of the graph and the x of a time, over the ranges and start
// hours, midnight included.
#include "gvdwindow/mrizka.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gvdwindow/stav.h"
#include "platform/font.h"
#include "tests/gvdwindow/gvd_fixture.h"

namespace {

using gvdtest::GvdTest;

class MrizkaGVD : public GvdTest {};

TEST_F(MrizkaGVD, XCasuPodleRozsahuHodinyAPulnoci) {
  struct Pripad {
    int32_t rozsah, hodina;
    const char* cas;
    uint8_t presPulnoc;
    int32_t x;
  };
  const Pripad pripady[] = {
      {5, 20, "0010", 0, 750},     // the next morning in an evening view
      {5, 0, "0010", 0, 30},
      {5, 0, "0010", 1, 4350},     // a train that crossed midnight
      {5, 20, "2410", 1, 750},     // an hour raised by 24 counts once
      {5, 20, "2410", 0, -3570},
      {2, 8, "0930", 0, 675},
      {2, 8, "0759", 0, -7},       // -7.5 truncates toward zero
      {2, 8, "0800", 0, 0},
      {2, 8, "1000", 0, 900},
      {3, 20, "2350", 0, 1150},
      {3, 0, "2350", 0, 7150},
      {3, 10, "0950", 0, -50},     // "09" begins with '0', but 10 is not past noon
      {2, 13, "0100", 0, 5400},
      {2, 12, "0100", 0, -4950},
      {3, 21, "2400", 0, -6300},   // 24:00 is midnight of the same day
  };
  for (const Pripad& p : pripady) {
    Pohled(p.rozsah, p.hodina);
    PresPulnocGVD = p.presPulnoc;
    EXPECT_EQ(PrevedCasNaXGVD(p.cas), p.x) << p.rozsah << " h from " << p.hodina << ": " << p.cas;
  }
}

// Columns of the row that carry ink other than the background.
std::vector<int> Sloupce(const plat::Canvas& c, int y, plat::Rgb pozadi) {
  std::vector<int> x;
  for (int i = 0; i < c.Width(); ++i)
    if (c.Pixel(i, y) != pozadi) x.push_back(i);
  return x;
}

// The time lines lie every ten minutes from 62, three wide on the full
// hours, up to the station lines' end; the closing line is always at 962.
TEST_F(MrizkaGVD, CasoveCaryVsechRozsahu) {
  NactiDefiniciOblastiZTextu("A=B 160 360 017 Aaa Bbb\r\n");
  CaraCasuGVD = 0;
  struct Pripad {
    int32_t rozsah, hodina, rozestup;
  };
  for (const Pripad& p : {Pripad{2, 8, 75}, Pripad{3, 0, 50}, Pripad{5, 19, 30}}) {
    SCOPED_TRACE(p.rozsah);
    Pohled(p.rozsah, p.hodina);
    PrekresliGVD();
    const int pravy = p.rozsah == 2 ? 902 : 962;
    EXPECT_EQ(PravyOkrajGVD, pravy);
    std::set<int> cekane = {55, 58, 961, 962, 963};  // the track bars of "=", the closing line
    for (int x = 62, i = 0; x < pravy + 3; x += p.rozestup, ++i) {
      cekane.insert(x);
      if (i % 6 == 0) cekane.insert({x - 1, x + 1});
    }
    // Dotted half-hour lines are solid on this row.
    const std::vector<int> sloupce = Sloupce(Obraz(), 302, 0xFFFFFF);
    EXPECT_EQ(std::set<int>(sloupce.begin(), sloupce.end()), cekane);
    EXPECT_EQ(Obraz().Pixel(62, 302), 0x00A8E8u);
    EXPECT_EQ(Obraz().Pixel(58, 302), 0x000000u);
    // The full-hour lines begin a pixel lower than the others.
    EXPECT_EQ(Obraz().Pixel(62, 50), 0xFFFFFFu);
    EXPECT_EQ(Obraz().Pixel(62, 51), 0x00A8E8u);
    EXPECT_EQ(Obraz().Pixel(62 + p.rozestup, 50), 0x00A8E8u);
    EXPECT_EQ(Obraz().Pixel(962, 50), 0x00A8E8u);
  }
  // The half hour is dotted: two on, two off down from the top.
  Pohled(3, 0);
  PrekresliGVD();
  std::string pulhodina;
  for (int y = 50; y < 60; ++y) pulhodina += Obraz().Pixel(62 + 150, y) == 0xFFFFFF ? '.' : '#';
  EXPECT_EQ(pulhodina, "##..##..##");
}

// Hour labels above and below the grid, two-digit hours 4 pixels further
// left, one more label than hours shown.
TEST_F(MrizkaGVD, PopisyHodin) {
  NactiDefiniciOblastiZTextu("A=B 160 360 017 Aaa Bbb\r\n");
  struct Pripad {
    int32_t rozsah, hodina;
    std::vector<std::pair<int, std::string>> popisy;
  };
  const Pripad pripady[] = {
      {2, 8, {{59, "8"}, {509, "9"}, {955, "10"}}},
      {5, 19, {{55, "19"}, {235, "20"}, {415, "21"}, {595, "22"}, {775, "23"}, {959, "0"}}},
      {3, 21, {{55, "21"}, {355, "22"}, {655, "23"}, {959, "0"}}},
  };
  const plat::Font& courier = plat::FontByName("Courier", 10);
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.rozsah);
    Pohled(p.rozsah, p.hodina);
    PrekresliGVD();
    plat::Canvas cekane(1024, 900, 0xFFFFFF);
    for (const auto& [x, text] : p.popisy) {
      cekane.Text(x, 0, 0, courier, text, plat::TextStyle{.bold = true});
      cekane.Text(x, 884, 0, courier, text, plat::TextStyle{.bold = true});
    }
    for (int y : {0, 884})
      for (int r = y; r < y + 16; ++r)
        for (int x = 0; x < 1024; ++x) ASSERT_EQ(Obraz().Pixel(x, r), cekane.Pixel(x, r)) << x << "," << r;
  }
}

// Station lines by their flags, doubled lines with bold labels, and the
// vertical bars of the track count.
TEST_F(MrizkaGVD, CaryStanicPodlePriznaku) {
  NactiDefiniciOblastiZTextu("A=B 120 200 017 Aaa Bbb\r\nB-C 200 260 001 Bbb Ccc\r\nC+D 260 300 048 Ccc Ddd\r\n");
  Pohled(3, 6);
  PrekresliGVD();
  const plat::Rgb mrizka = 0x00A8E8;
  auto caraStanice = [&](int y) { return Obraz().Pixel(100, y) == mrizka && Obraz().Pixel(961, y) == mrizka; };
  EXPECT_TRUE(caraStanice(170));
  EXPECT_TRUE(caraStanice(250));
  EXPECT_TRUE(caraStanice(310));
  EXPECT_TRUE(caraStanice(311));  // C doubled by flag 32 of row C+D
  EXPECT_FALSE(caraStanice(171));
  EXPECT_FALSE(caraStanice(350));  // D has no line: flags 48 hold no 1
  EXPECT_EQ(Obraz().Pixel(100, 350), 0xFFFFFFu);
  // Labels left at 20 and right of the lines' end, 7 above the line; bold
  // with a doubled line.
  const plat::Font& courier = plat::FontByName("Courier", 10);
  plat::Canvas cekane(1024, 900, 0xFFFFFF);
  cekane.Text(20, 163, 0, courier, "Aaa");
  cekane.Text(20, 303, 0, courier, "Ccc", plat::TextStyle{.bold = true});
  for (int y = 160; y < 168; ++y)
    for (int x = 20; x < 40; ++x) EXPECT_EQ(Obraz().Pixel(x, y), cekane.Pixel(x, y)) << x << "," << y;
  for (int y = 300; y < 309; ++y)
    for (int x = 20; x < 40; ++x) EXPECT_EQ(Obraz().Pixel(x, y), cekane.Pixel(x, y)) << x << "," << y;
  int pravy = 0;
  for (int y = 163; y < 170; ++y)
    for (int x = 969; x < 990; ++x) pravy += Obraz().Pixel(x, y) == 0;
  EXPECT_GT(pravy, 10);  // the right label at 962 + 7
  // Bars: A-B two, B-C one, C-D three.
  EXPECT_EQ(Sloupce(Obraz(), 180, 0xFFFFFF).front(), 55);
  EXPECT_EQ(Sloupce(Obraz(), 280, 0xFFFFFF).front(), 58);
  EXPECT_EQ(Sloupce(Obraz(), 330, 0xFFFFFF).front(), 52);
}

TEST_F(MrizkaGVD, PasZakryvaMrizku) {
  NactiDefiniciOblastiZTextu("A=B 060 260 017 Aaa Bbb\r\n* 100 140\r\n");
  Pohled(3, 6);
  PrekresliGVD();
  EXPECT_EQ(Obraz().Pixel(62, 149), 0x00A8E8u);
  for (int y = 150; y <= 190; ++y) EXPECT_EQ(Obraz().Pixel(62, y), 0xFFFFFFu) << y;
  EXPECT_EQ(Obraz().Pixel(62, 191), 0x00A8E8u);
  EXPECT_EQ(Obraz().Pixel(962, 170), 0xFFFFFFu);  // to x 971
  EXPECT_EQ(Obraz().Pixel(58, 170), 0x000000u);    // the track bars lie over it
}

TEST_F(MrizkaGVD, TmavePozadiABarvy) {
  NactiDefiniciOblastiZTextu("A=B 120 200 017 Aaa Bbb\r\n");
  Pohled(3, 6);
  TmavePozadiGVD = 1;
  PrekresliGVD();
  EXPECT_EQ(Obraz().Pixel(1000, 400), 0x000000u);
  EXPECT_EQ(Obraz().Pixel(62, 100), 0x006094u);
  EXPECT_EQ(Obraz().Pixel(58, 200), 0xA0A0A0u);
  EXPECT_EQ(Okno().N1.Caption(), "Světlé pozadí");
  TmavePozadiGVD = 0;
  PrekresliGVD();
  EXPECT_EQ(Obraz().Pixel(1000, 400), 0xFFFFFFu);
  EXPECT_EQ(Okno().N1.Caption(), "Tmavé pozadí");
}

// The now line, two wide from the top margin to a pixel below the lowest
// station; only it when there is no station table.
TEST_F(MrizkaGVD, CaraCasuABezDefiniceJenPozadi) {
  NactiDefiniciOblastiZTextu("A=B 120 200 017 Aaa Bbb\r\n");
  Pohled(3, 6);
  CasHHMM = "0730";
  PrekresliGVD();
  const int x = 62 + 90 * 5;
  EXPECT_EQ(Obraz().Pixel(x, 50), 0x909030u);
  EXPECT_EQ(Obraz().Pixel(x + 1, 250), 0x909030u);
  EXPECT_NE(Obraz().Pixel(x, 251), 0x909030u);  // the pen leaves out its last pixel
  EXPECT_NE(Obraz().Pixel(x - 1, 100), 0x909030u);
  CaraCasuGVD = 0;
  PrekresliGVD();
  EXPECT_NE(Obraz().Pixel(x, 100), 0x909030u);

  CaraCasuGVD = 1;
  ChybaDefiniceGVD = 2;
  TmavePozadiGVD = 1;
  PrekresliGVD();
  int jine = 0;
  for (int y = 0; y < 900; ++y)
    for (int x2 = 0; x2 < 1024; ++x2) jine += Obraz().Pixel(x2, y) != 0 && Obraz().Pixel(x2, y) != 0x909030;
  EXPECT_EQ(jine, 0);
}

}  // namespace
