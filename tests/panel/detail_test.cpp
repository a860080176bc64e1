// The detail views of the header: the lamp and its shade, the main signal
// lit by its aspect and flag words, the shunting signal and the level
// crossing, each by day and by night against reference pictures; the
// blinking lamps, the crossing's warning lights and the expiry.
#include "panel/detail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../reference.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/pauza.h"
#include "panel_fixture.h"
#include "platno_pomoc.h"

namespace {

namespace fs = std::filesystem;
using panel_test::JeCerne;

// The view area: x 316..395, y 0..80.
constexpr int kX = 316, kSirka = 80, kVyska = 81;

class Detail : public ::testing::Test {
 protected:
  void SetUp() override {
    panel_test::PripravPanel();
    Nastaveni[NastZobrazNavestidla] = 1;
    Nastaveni[NastPrejezdy] = 1;
    Stanice.Alokuj(1);
    Stanice[1].Nazev = "Mod";
    HlavniNavestidla.Alokuj(3);
    SeradovaciNavestidla.Alokuj(1);
    Prejezdy.Alokuj(2);
    SimulacniCas = 1000;
    Den(true);
  }
  void TearDown() override { VynulujStavVsech(); }

  // Day (phase 4, the summer day's sky) or night (phase 0, the summer
  // night's sky).
  static void Den(bool den) {
    FazeDne = den ? 4 : 0;
    Paleta[11] = den ? plat::RgbOf(104, 104, 152) : plat::RgbOf(24, 24, 72);
  }
  // Main signal i with its name, aspect and three flag words.
  static void Hlavni(long i, const char* navest, uint16_t f, uint16_t f2 = 0, uint16_t f3 = 0,
                     const char* jmeno = "AS12") {
    THlavniNavestidlo& n = HlavniNavestidla[i];
    n.Jmeno = jmeno;
    n.Navest = navest;
    n.Priznaky = f;
    n.Priznaky2 = f2;
    n.Priznaky3 = f3;
  }

  // The views drawn side by side, each in a fresh view area: the upper row
  // by day, the lower by night.
  static plat::Canvas Tabule(const std::vector<std::function<void()>>& pohledy) {
    plat::Canvas t(kSirka * int(pohledy.size()), 2 * kVyska);
    for (int radek = 0; radek < 2; ++radek) {
      Den(radek == 0);
      for (size_t i = 0; i < pohledy.size(); ++i) {
        PaintBox1().Fill(0);
        pohledy[i]();
        t.CopyRect(kSirka * int(i), kVyska * radek, PaintBox1(), kX, 0, kSirka, kVyska);
      }
    }
    return t;
  }
  static void Porovnej(const plat::Canvas& obraz, const char* jmeno) {
    bool zapsano = false;
    EXPECT_TRUE(reftest::ShodaSReferenci(obraz, fs::path(SIM_TEST_DIR) / "panel" / "reference" / jmeno, zapsano));
    if (zapsano) GTEST_SKIP() << "reference written";
  }
};

TEST_F(Detail, ZarovkaPruhAStin) {
  struct Pripad {
    plat::Rgb barva, stin;
  };
  for (const Pripad& p : {Pripad{plat::RgbOf(0xFF, 0x05, 0x05), plat::RgbOf(0x7F, 0x05, 0x05)},
                          Pripad{plat::RgbOf(0x80, 0x81, 0xE0), plat::RgbOf(0x80, 0x01, 0x60)},
                          Pripad{0, 0}})
    EXPECT_EQ(ZtmavBarvu(p.barva), p.stin);

  KresliZarovku(20, 20, 12);
  const std::map<char, int> legenda = {{'.', 0}, {'C', 12}, {'s', 128}};
  EXPECT_TRUE(Obrazek(17, 17, {".......", "..CCC..", ".CCsCC.", ".CsCsC.", ".CCsCC.", "..CCC..", "......."},
                      legenda));
  EXPECT_EQ(PaintBox1().Pixel(19, 20) & 0xFFFFFF, plat::RgbOf(0x7F, 0x05, 0x05));
  KresliZarovku(40, 20, 23);  // no palette colour: nothing
  EXPECT_TRUE(JeCerne(35, 15, 45, 25));

  KresliPruh(50, 30, 14);
  EXPECT_EQ(panel_test::Radek(49, 62, 29), ".EE.EE.EE.EE..");
  EXPECT_EQ(panel_test::Radek(49, 62, 30), ".EE.EE.EE.EE..");

  struct Hlava {
    uint16_t f;
    int svetel, pruhu, vyska;
  };
  for (const Hlava& h : {Hlava{0x00, 4, 0, 40}, Hlava{0x01, 5, 0, 48}, Hlava{0x04, 4, 0, 40}, Hlava{0x05, 6, 0, 56},
                         Hlava{0x1A, 4, 3, 49}, Hlava{0x3F, 6, 3, 65}}) {
    EXPECT_EQ(PocetSvetel(h.f), h.svetel) << h.f;
    EXPECT_EQ(PocetPruhu(h.f), h.pruhu) << h.f;
    EXPECT_EQ(VyskaStozaru(h.f), h.vyska) << h.f;
  }
}

// The aspects and flag words of main signals: stop, the white lamp of a
// six-lamp head, the shunting mark, the speeds with their strips and "12",
// the figures and the arrows, the dark background, the bridge both ways and
// the narrow bands with the blinking white lamp.
TEST_F(Detail, HlavniNavestidlaPodleNavestiAPriznaku) {
  const auto pohled = [](const char* navest, uint16_t f, uint16_t f2 = 0, uint16_t f3 = 0, long i = 1) {
    return [=] {
      Hlavni(i, navest, f, f2, f3);
      ZobrazDetailNavestidla(i);
    };
  };
  Porovnej(Tabule({
               pohled("00", 0x0000, 0x0002),            // red, arrow left
               pohled("0P", 0x0005),                    // white, six positions
               pohled("0S", 0x0000),                    // white and the shunting mark
               pohled("44", 0x0001),                    // yellow blinking and the lower yellow
               pohled("66", 0x000B),                    // yellow strip 2 pixels lower
               pohled("AC", 0x0015),                    // green lower with "12", two green strips
               pohled("C8", 0x0021),                    // "12" in white below
               pohled("R4", 0x0004, 0x0001),            // white with the yellow, arrow right
               pohled("3T", 0x0400),                    // figure 5
               pohled("5A", 0x0000, 0x0014),            // figure 3, dark background
               pohled("3A", 0x0201, 0, 0, 1),           // bridge, diagonals down
               pohled("30", 0x0244, 0, 0, 2),           // bridge, diagonals up, narrow tags
               pohled("88", 0x0049, 0, 0x0010),         // narrow bands, white blinking
           }),
           "detail_hlavni.bmp");
}

TEST_F(Detail, SeradovaciNavestidlaAPrejezdy) {
  SeradovaciNavestidla[1].Jmeno = "ASe12";
  const auto seradovaci = [](uint16_t f, char stav) {
    return [=] {
      SeradovaciNavestidla[1].Priznaky = f;
      SeradovaciNavestidla[1].Stav = stav;
      ZobrazDetailSeradovaciho(1);
    };
  };
  const auto prejezd = [](long i, uint16_t vybaveni, int16_t stav) {
    return [=] {
      Prejezdy[i].Vybaveni = vybaveni;
      Prejezdy[i].Priznaky = stav;
      ZobrazDetailPrejezdu(i);
      DetailPrejezduId = uint16_t(i);
      BlikPomaly = 1;
      FazeBlikani = 1;
      BlikejDetailemPrejezdu();
    };
  };
  Porovnej(Tabule({
               seradovaci(0x00, '0'),  // on a mast, blue
               seradovaci(0x01, 'K'),  // at ground level, white
               seradovaci(0x04, 'P'),  // on a mast, dark background
               prejezd(1, 0x00, 0),    // open
               prejezd(2, 0x04, 1),    // closed, with barriers: the left lamp lit
           }),
           "detail_seradovaci_prejezd.bmp");
}

TEST_F(Detail, BlikajiciSvetlaStridajiSKrokyBlikani) {
  Hlavni(1, "44", 0x0001);
  VybraneNavestidlo = 1;
  ZobrazDetailNavestidla(1);
  EXPECT_EQ(BlikajiciSvetlo1.X, 370);
  EXPECT_EQ(BlikajiciSvetlo1.Y, 8);
  EXPECT_EQ(BlikajiciSvetlo1.Barva, 14);
  EXPECT_EQ(BlikajiciSvetlo2.X, 0);
  std::vector<int> lampa;
  for (int i = 0; i < 4; ++i) {
    BlikPomaly = 1;
    BlikejSvetlem1();
    lampa.push_back(BarvaBodu(370, 6));
  }
  EXPECT_EQ(lampa, (std::vector<int>{14, 0, 14, 0}));

  // A proceed aspect with the white-lamp bit: the white lamp replaces the
  // lamp registered before; a new view forgets the lamps.
  Hlavni(1, "5A", 0x0000, 0, 0x0010);
  ZobrazDetailNavestidla(1);
  EXPECT_EQ(BlikajiciSvetlo1.Y, 32);
  EXPECT_EQ(BlikajiciSvetlo1.Barva, 15);
  EXPECT_EQ(BlikajiciSvetlo2.Y, 16);
  EXPECT_EQ(BlikajiciSvetlo2.Barva, 10);
  Hlavni(1, "00", 0x0000, 0, 0x0010);
  ZobrazDetailNavestidla(1);
  EXPECT_EQ(BlikajiciSvetlo1.X, 0);
  EXPECT_EQ(BlikajiciSvetlo2.X, 0);

  // The crossing's warning lamps: alternate while it closes, dark when open.
  Prejezdy[1].Priznaky = 2;
  ZobrazDetailPrejezdu(1);
  DetailPrejezduId = 1;
  std::vector<std::string> lampy;
  for (int i = 0; i < 3; ++i) {
    BlikPomaly = 1;
    FazeBlikani = uint8_t(i % 2);
    BlikejDetailemPrejezdu();
    lampy.push_back(std::string(1, panel_test::Radek(358, 358, 57)[0]) + panel_test::Radek(372, 372, 57));
    BlikPomaly = 0;
    FazeBlikani = 1;
    BlikejDetailemPrejezdu();  // no blink step: nothing changes
  }
  EXPECT_EQ(lampy, (std::vector<std::string>{".C", "C.", ".C"}));
  Prejezdy[1].Priznaky = 0;
  BlikPomaly = 1;
  BlikejDetailemPrejezdu();
  EXPECT_EQ(panel_test::Radek(358, 358, 57) + panel_test::Radek(372, 372, 57), "..");
}

TEST_F(Detail, PohledZmiziPoTricetiSekundach) {
  Hlavni(1, "00", 0);
  VybraneNavestidlo = 1;
  ZobrazDetailNavestidla(1);
  EXPECT_EQ(KonecDetailu, 1300);
  SimulacniCas = 1299;
  VyprsDetail();
  EXPECT_FALSE(JeCerne(316, 0, 395, 80));
  SimulacniCas = 1300;
  VyprsDetail();
  EXPECT_TRUE(JeCerne(316, 0, 395, 80));
  EXPECT_EQ(KonecDetailu, kBezCasu);
  EXPECT_EQ(VybraneNavestidlo, 0);
  // The crossing view expires the same way.
  ZobrazDetailPrejezdu(2);
  DetailPrejezduId = 2;
  EXPECT_EQ(KonecDetailu, 1600);
  SimulacniCas = 1600;
  VyprsDetail();
  EXPECT_EQ(DetailPrejezduId, 0);
  EXPECT_TRUE(JeCerne(316, 0, 395, 80));
}

TEST_F(Detail, BezVolbyNeboMimoOblastNicNekresli) {
  Hlavni(1, "00", 0);
  Nastaveni[NastZobrazNavestidla] = 0;
  ZobrazDetailNavestidla(1);
  ZobrazDetailSeradovaciho(1);
  ZobrazDetailPrejezdu(1);
  EXPECT_TRUE(JeCerne(300, 0, 399, 80));
  Nastaveni[NastZobrazNavestidla] = 1;
  Nastaveni[NastPrejezdy] = 0;
  ZobrazDetailPrejezdu(1);
  EXPECT_TRUE(JeCerne(300, 0, 399, 80));
  Nastaveni[NastPrejezdy] = 1;
  // Indexes beyond the area's records.
  ZobrazDetailNavestidla(4);
  ZobrazDetailNavestidla(0);
  ZobrazDetailSeradovaciho(2);
  ZobrazDetailPrejezdu(3);
  EXPECT_TRUE(JeCerne(300, 0, 399, 80));
  EXPECT_EQ(KonecDetailu, kBezCasu);
  // A station letter outside the area: the signal without the station's
  // name.
  Hlavni(2, "00", 0, 0, 0, "QS1");
  ZobrazDetailNavestidla(2);
  EXPECT_TRUE(JeCerne(316, 0, 354, 8));
  EXPECT_EQ(BarvaBodu(370, 24), 12);
}

}  // namespace
