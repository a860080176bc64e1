// The drawing layer, read back pixel by pixel: the logic of the simulator
// tests what stands on the panel, so every primitive must leave exactly the
// pixels its rule gives.
#include "panel/kresleni.h"

#include <gtest/gtest.h>

#include <string>

#include "panel/stav.h"
#include "platform/app.h"
#include "platform/font.h"

namespace {

class Kresleni : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavPanelu();
    PripravPaletu();
    plat::app::MainWindow().SetClientSize(800, 600);
    PaintBox1().Fill(0);
  }
  // Pixels of the whole surface that hold the value.
  static int Pocet(plat::Rgb hodnota) {
    int n = 0;
    for (plat::Rgb p : PaintBox1().Pixels()) n += p == hodnota;
    return n;
  }
  static int PocetNecernych() { return int(PaintBox1().Pixels().size()) - Pocet(0); }
};

TEST_F(Kresleni, PaletaMaPresneHodnoty) {
  // Written as 0xBBGGRR: red is the low byte.
  const plat::Rgb ocekavano[23] = {0x000000, 0x400808, 0x10A000, 0xA8A800, 0x000098, 0x8894A0,
                                   0x0060B8, 0x585454, 0x7B7878, 0xF04848, 0x00C000, 0xC0C000,
                                   0x0505FF, 0xAA3AAA, 0x00C0F0, 0xE2E0E0, 0x802020, 0x4050FF,
                                   0xEF4000, 0x2830D0, 0xA0A0A0, 0x303030, 0x222626};
  for (long i = 0; i <= 22; ++i) EXPECT_EQ(Paleta[i], ocekavano[i]) << i;
  uint8_t r, g, b;
  RozlozBarvu(Paleta[17], r, g, b);
  EXPECT_EQ(r, 0xFF);
  EXPECT_EQ(g, 0x50);
  EXPECT_EQ(b, 0x40);
}

TEST_F(Kresleni, CaraMaObaKoncoveBody) {
  Cara(10, 10, 13, 10, 8);  // x to x+3: four pixels
  EXPECT_EQ(Pocet(Paleta[8]), 4);
  for (int x = 10; x <= 13; ++x) EXPECT_EQ(PaintBox1().Pixel(x, 10), Paleta[8]) << x;

  PaintBox1().Fill(0);
  Cara(20, 20, 20, 20, 12);  // equal ends: one pixel
  EXPECT_EQ(PocetNecernych(), 1);
  EXPECT_EQ(PaintBox1().Pixel(20, 20), Paleta[12]);

  PaintBox1().Fill(0);
  Cara(30, 40, 35, 31, 10);  // steep and backwards: both ends are there too
  EXPECT_EQ(PaintBox1().Pixel(30, 40), Paleta[10]);
  EXPECT_EQ(PaintBox1().Pixel(35, 31), Paleta[10]);
  EXPECT_EQ(Pocet(Paleta[10]), 10);  // one pixel a row
}

TEST_F(Kresleni, CaraVBarvePozadiSmazePresneSvujObraz) {
  Cara(5, 5, 40, 17, 15);
  Cara(5, 5, 40, 17, 0);
  EXPECT_EQ(PocetNecernych(), 0);
}

TEST_F(Kresleni, ObdelnikVcetneVsechHranObdelnikRGBBezPraveADolni) {
  Obdelnik(10, 10, 12, 11, 14);  // 3 x 2
  EXPECT_EQ(PocetNecernych(), 6);
  EXPECT_EQ(Pocet(Paleta[14]), 6);
  for (int y = 10; y <= 11; ++y)
    for (int x = 10; x <= 12; ++x) EXPECT_EQ(PaintBox1().Pixel(x, y), Paleta[14]) << x << "," << y;

  PaintBox1().Fill(0);
  ObdelnikRGB(10, 10, 12, 11, 0x123456);  // 2 x 1
  EXPECT_EQ(PocetNecernych(), 2);
  EXPECT_EQ(PaintBox1().Pixel(10, 10), 0x123456u);
  EXPECT_EQ(PaintBox1().Pixel(11, 10), 0x123456u);

  PaintBox1().Fill(0);
  Obdelnik(100, 50, 109, 59, 6);  // outline and inside together: 10 x 10
  EXPECT_EQ(Pocet(Paleta[6]), 100);
  EXPECT_EQ(PocetNecernych(), 100);
}

TEST_F(Kresleni, ObrysJenCtyriHrany) {
  Obrys(10, 10, 14, 13, 9);
  EXPECT_EQ(Pocet(Paleta[9]), 2 * 5 + 2 * 2);
  EXPECT_EQ(PaintBox1().Pixel(12, 11), 0u);
  EXPECT_EQ(PaintBox1().Pixel(14, 13), Paleta[9]);
}

TEST_F(Kresleni, BarvaMimoPaletuNekresliNic) {
  Text(0, 0, 3, "ABC", "spec8");
  const uint16_t sirka = SirkaTextu;
  PaintBox1().Fill(0);
  for (int barva : {23, 255, -1}) {
    Bod(5, 5, barva);
    Cara(1, 1, 50, 50, barva);
    Obrys(10, 10, 20, 20, barva);
    Obdelnik(30, 30, 40, 40, barva);
    Text(60, 60, barva, "XXXXXXXXXX", "spec8");
    TextSpec(60, 80, barva, "XXXXXXXX");
    EXPECT_EQ(PocetNecernych(), 0) << barva;
    EXPECT_EQ(SirkaTextu, sirka) << barva;
  }
}

TEST_F(Kresleni, BarvaBoduCteAktualniPaletu) {
  Bod(5, 5, 8);
  EXPECT_EQ(BarvaBodu(5, 5), 8);
  BodBarvou(6, 5, plat::RgbOf(1, 2, 3));
  EXPECT_EQ(BarvaBodu(6, 5), 128);
  EXPECT_EQ(BarvaBodu(7, 5), 0);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {800, 0}, {0, 600}}) EXPECT_EQ(BarvaBodu(x, y), 0) << x << "," << y;

  // The sky entry changes: a pixel in the old sky colour no longer reads 11,
  // and one in the new colour does.
  Bod(10, 10, 11);
  EXPECT_EQ(BarvaBodu(10, 10), 11);
  Paleta[11] = plat::RgbOf(0x40, 0x60, 0xA0);
  EXPECT_EQ(BarvaBodu(10, 10), 128);
  Bod(11, 10, 11);
  EXPECT_EQ(BarvaBodu(11, 10), 11);

  // Two equal entries: the lower index.
  Paleta[11] = Paleta[10];
  Bod(12, 10, 11);
  EXPECT_EQ(BarvaBodu(12, 10), 10);
}

TEST_F(Kresleni, TextJePruhlednyAMeriSirku) {
  const plat::Font& spec8 = plat::FontByName("spec8");
  const std::string text = "8A\xE8g";
  Obdelnik(0, 0, 99, 29, 1);
  Text(2, 3, 12, text, "spec8");
  EXPECT_EQ(SirkaTextu, 4 * spec8.advance);
  // Glyph pixels take the colour; every other pixel keeps what stood there.
  plat::Canvas glyfy(800, 600);
  glyfy.Text(2, 3, 1, spec8, text);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) {
      const plat::Rgb predtim = (x <= 99 && y <= 29) ? Paleta[1] : 0;
      EXPECT_EQ(PaintBox1().Pixel(x, y), glyfy.Pixel(x, y) ? Paleta[12] : predtim) << x << "," << y;
    }
  Text(0, 40, 3, "", "spec8");
  EXPECT_EQ(SirkaTextu, 0);
}

TEST_F(Kresleni, TextMaVzdy8BoduAOdpovidaPismu) {
  // Size and style do not change the picture; an unknown face is spec8.
  plat::Canvas vzor(800, 600);
  vzor.Text(5, 5, Paleta[3], plat::FontByName("Fixedsys"), "12:34:56");
  Text(5, 5, 3, "12:34:56", "Fixedsys", 1, 12);
  EXPECT_TRUE(PaintBox1() == vzor);
  EXPECT_EQ(SirkaTextu, 8 * plat::FontByName("Fixedsys").advance);

  vzor.Text(5, 30, Paleta[3], plat::FontByName("spec8"), "Abc");
  Text(5, 30, 3, "Abc", "neznamy");
  EXPECT_TRUE(PaintBox1() == vzor);
}

TEST_F(Kresleni, TextSpecVoliPismoPodleDelky) {
  struct {
    const char* text;
    const char* pismo;
  } const pripady[] = {{"12345", "spec8"}, {"123456", "spec5"}, {"  345", "spec8"}, {"A", "spec8"}, {"1234567", "spec5"}};
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    plat::Canvas vzor(800, 600);
    const plat::Font& pismo = plat::FontByName(p.pismo);
    vzor.Text(40, 20, Paleta[15], pismo, p.text);
    TextSpec(40, 20, 15, p.text);
    EXPECT_TRUE(PaintBox1() == vzor) << p.text;
    EXPECT_EQ(SirkaTextu, pismo.advance * int(std::string(p.text).size())) << p.text;
  }
  // The two faces differ in advance, so the width alone tells them apart.
  ASSERT_NE(plat::FontByName("spec8").advance, plat::FontByName("spec5").advance);
}

}  // namespace
