// Bar gauges and the "!" sign of auxiliary posts, read back from the panel.
#include "panel/stavedla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "panel_fixture.h"
#include "platform/font.h"

namespace {

const std::map<char, int> kSloupec = {{'.', 0}, {'#', 8}, {'B', 18}, {'Y', 14}};

// Rows of a bar 41 pixels wide: `barevnych` pixels of colour c, then grey.
std::vector<std::string> Pruh(int barevnych, char c, int radku) {
  const std::string radek = std::string(size_t(barevnych), c) + std::string(size_t(41 - barevnych), '#');
  return std::vector<std::string>(size_t(radku), radek);
}

class Sloupce : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    TabulkaG[1].X = 100;
    TabulkaG[1].Y = 20;
    DelkyUG[1] = 100;
  }
};

TEST_F(Sloupce, DelkaPodleHodnotyAMaxima) {
  struct Pripad {
    int32_t hodnota;
    uint16_t maximum;
    int barevnych;
  } pripady[] = {{0, 100, 41}, {50, 100, 20}, {99, 100, 39}, {100, 100, 41}, {30, 0, 0}, {0, 0, 41},
                 {250, 100, 41}, {-5, 100, 0}};
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    DelkyUG[1] = p.maximum;
    KresliSloupec(1, p.hodnota, 0);
    EXPECT_TRUE(Obrazek(100, 20, Pruh(p.barevnych, 'B', 7), kSloupec)) << p.hodnota << " / " << p.maximum;
    EXPECT_EQ(PocetJinych(0), 41 * 7) << p.hodnota << " / " << p.maximum;
  }
  KresliSloupec(1, 50, 1);
  EXPECT_EQ(PocetJinych(0), 0);
}

TEST_F(Sloupce, OblastGWMaVyssiSloupecAZluteFronte) {
  KodOblasti = "GW";
  Stanice.Alokuj(13);
  KresliSloupec(1, 50, 0);
  EXPECT_TRUE(Obrazek(100, 20, Pruh(20, 'B', 11), kSloupec));
  Stanice[13].PocetPrikazu = 2;  // station M
  KresliSloupec(1, 50, 0);
  EXPECT_TRUE(Obrazek(100, 20, Pruh(20, 'Y', 11), kSloupec));
  KresliSloupec(1, 50, 1);
  EXPECT_EQ(PocetJinych(0), 0);
}

TEST_F(Sloupce, NeznamyUkazatelNekresliNic) {
  for (int n : {0, 4, -1}) {
    KresliSloupec(n, 10, 0);
    KresliSloupec(n, 10, 1);
  }
  EXPECT_EQ(PocetJinych(0), 0);
}

class ZnakStavedla : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    Stavedla.Alokuj(2);
    Stavedla[1].X = 200;
    Stavedla[1].Y = 100;
    plat::app::PlayedSounds().clear();
  }
  void TearDown() override {
    plat::app::PlayedSounds().clear();
    PanelTest::TearDown();
  }
  // The ink of "!" at the sign's place, as the face draws it.
  static std::vector<std::pair<int, int>> Vykricnik() {
    plat::Canvas c(800, 600);
    c.Text(203, 86, 1, plat::FontByName("spec8"), "!");
    std::vector<std::pair<int, int>> body;
    for (int y = 80; y < 100; ++y)
      for (int x = 200; x < 215; ++x)
        if (c.Pixel(x, y)) body.emplace_back(x, y);
    return body;
  }
};

TEST_F(ZnakStavedla, BarvaPodleStavu) {
  struct Pripad {
    uint16_t stav;
    int barva;
  } pripady[] = {{0, 8},  {1, 18},  {2, 18},  {3, 18},  {5, 18},  {8, 15}, {9, 15},
                 {10, 15}, {11, 15}, {4, 8}, {6, 18}, {7, 18}, {12, 15}, {15, 15}};
  const auto vykricnik = Vykricnik();
  ASSERT_FALSE(vykricnik.empty());
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    Stavedla[1].Priznaky = p.stav;
    KresliStavedlo(1);
    EXPECT_EQ(Stavedla[1].Rezerva1, p.barva) << p.stav;
    // The frame: foot, mast, the bar of the sign and its slanted top.
    for (auto [x, y] : {std::pair{198, 100}, {202, 100}, {200, 94}, {198, 87}, {202, 85}, {197, 86}, {203, 83}})
      EXPECT_EQ(BarvaBodu(x, y), p.barva) << p.stav << " at " << x << "," << y;
    // The "!" is white while the calling-on bit is set, else black.
    for (auto [x, y] : vykricnik) EXPECT_EQ(BarvaBodu(x, y), (p.stav & 4) ? 15 : 0) << p.stav;
  }
}

TEST_F(ZnakStavedla, RamJenPriZmeneBarvyABilaZazni) {
  DocasnyAdresar adresar;
  adresar.Zapis("zv8.wav", "RIFF");
  Nastaveni[NastZvuk] = 1;

  Stavedla[1].Priznaky = 1;
  KresliStavedlo(1);
  EXPECT_TRUE(plat::app::PlayedSounds().empty());

  Stavedla[1].Priznaky = 8;
  KresliStavedlo(1);
  EXPECT_EQ(plat::app::PlayedSounds(), std::vector<std::string>{"zv8.wav"});
  EXPECT_EQ(BarvaBodu(202, 85), 15);

  // Drawn again in the same state: the post finds its colour at its place,
  // draws only the "!" and stays silent.
  Bod(202, 85, 0);
  Stavedla[1].Priznaky = 8 | 4;
  KresliStavedlo(1);
  EXPECT_EQ(plat::app::PlayedSounds().size(), 1u);
  EXPECT_EQ(BarvaBodu(202, 85), 0);
  for (auto [x, y] : Vykricnik()) EXPECT_EQ(BarvaBodu(x, y), 15);
}

TEST_F(ZnakStavedla, NeznamaStavedlaNekresliNic) {
  KresliStavedlo(0);
  KresliStavedlo(3);
  EXPECT_EQ(PocetJinych(0), 0);
}

}  // namespace
