// Main and shunting signals: which side they open to, the hollow triangle
// of automatic working, the colour kept in the record and the route speed
// that a green signal writes.
#include "panel/navestidla.h"

#include <gtest/gtest.h>

#include "interlocking/rychlosti.h"
#include "panel_fixture.h"

namespace {

const std::map<char, int> kZelena = {{'.', 0}, {'G', 10}, {'m', 13}, {'W', 15}};

class Navestidla : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    HlavniNavestidla.Alokuj(2);
    HlavniNavestidla[1].X = 100;
    HlavniNavestidla[1].Y = 50;
    SeradovaciNavestidla.Alokuj(1);
    SeradovaciNavestidla[1].X = 200;
    SeradovaciNavestidla[1].Y = 50;
  }
  static THlavniNavestidlo& N() { return HlavniNavestidla[1]; }
};

const std::vector<std::string> kVlevo = {"mmmmmmm", "mmmmmmm", "mmG...m", "mmGG..m", "mmGGG.m",
                                         "mmGGGGm", "mmGGG.m", "mmGG..m", "mmG...m", "mmmmmmm"};
const std::vector<std::string> kVpravo = {"mmmmmmm", "mmmmmmm", "m...Gmm", "m..GGmm", "m.GGGmm",
                                          "mGGGGmm", "m.GGGmm", "m..GGmm", "m...Gmm", "mmmmmmm"};

TEST_F(Navestidla, StranaPodleOrientaceAZrcadleni) {
  struct Pripad {
    uint16_t priznaky;
    bool vlevo;
  } pripady[] = {{0x0000, true}, {0x0080, false}, {0x0100, false}, {0x0180, true}};
  for (const Pripad& p : pripady) {
    Pozadi(13);
    N().Priznaky = p.priznaky;
    KresliNavestidlo(1, 10);
    // The box of the triangle is cleared first, the rest keeps its colour.
    if (p.vlevo)
      EXPECT_TRUE(Obrazek(95, 45, kVlevo, kZelena)) << std::hex << p.priznaky;
    else
      EXPECT_TRUE(Obrazek(99, 45, kVpravo, kZelena)) << std::hex << p.priznaky;
    EXPECT_EQ(N().Barva, 10);
  }
}

TEST_F(Navestidla, AutomatikaKresliDutyTrojuhelnik) {
  Pozadi(13);
  N().Priznaky = 0x8000;
  KresliNavestidlo(1, 10);
  EXPECT_TRUE(Obrazek(95, 45,
                      {"mmmmmmm", "mmmmmmm", "mmG...m", "mm.G..m", "mm..G.m", "mmGGGGm", "mm..G.m", "mm.G..m",
                       "mmG...m", "mmmmmmm"},
                      kZelena));
  // Without it the same call fills the triangle again.
  N().Priznaky = 0;
  KresliNavestidlo(1, 10);
  EXPECT_TRUE(Obrazek(95, 45, kVlevo, kZelena));
}

TEST_F(Navestidla, SedaMazePrejezdNavestidla) {
  N().Prejezd = 3;
  KresliNavestidlo(1, 10);
  EXPECT_EQ(N().Prejezd, 3);
  KresliNavestidlo(1, 8);
  EXPECT_EQ(N().Prejezd, 0);
  EXPECT_EQ(N().Barva, 8);
  KresliNavestidlo(1, 30);  // beyond the palette: stored, drawn as nothing
  EXPECT_EQ(N().Barva, 30);
  EXPECT_EQ(BarvaBodu(100, 50), 0);
}

TEST_F(Navestidla, ZelenaZapiseRychlostDoCesty) {
  const std::string cesta = "10054012401350X";
  SeznamCestV[5] = cesta;
  N().OdkazCesty = 1005;
  KresliNavestidlo(1, 15);
  EXPECT_EQ(SeznamCestV[5].view(), cesta);
  KresliNavestidlo(1, 10);
  // The speed goes into the speed character; the last character stays.
  std::string ocekavana = cesta;
  ocekavana[ocekavana.size() - 2] = RychlostCestyMs(cesta, 0);
  EXPECT_EQ(SeznamCestV[5].view(), ocekavana);
}

TEST_F(Navestidla, UvolnenyNeboNeznamySlotZustaneBezZmeny) {
  // A released slot keeps its free mark even while the signal still names it.
  N().OdkazCesty = 1007;
  KresliNavestidlo(1, 10);
  EXPECT_EQ(SeznamCestV[7].view(), "*");
  for (int32_t odkaz : {1000, 1061, 1999, -1005, 0}) {
    N().OdkazCesty = odkaz;
    KresliNavestidlo(1, 10);
  }
  for (long i = 1; i <= 60; ++i) EXPECT_EQ(SeznamCestV[i].view(), "*") << i;
}

TEST_F(Navestidla, SeradovaciNavestidloJeSipka) {
  const std::vector<std::string> vlevo = {".....", ".W...", "..W..", "...W.", "..W..", ".W...", "....."};
  const std::vector<std::string> vpravo = {".....", "...W.", "..W..", ".W...", "..W..", "...W.", "....."};
  struct Pripad {
    uint16_t priznaky;
    bool vlevo;
  } pripady[] = {{0x00, true}, {0x40, false}, {0x80, false}, {0xC0, true}};
  for (const Pripad& p : pripady) {
    PaintBox1().Fill(0);
    SeradovaciNavestidla[1].Priznaky = p.priznaky;
    KresliSeradovaciNavestidlo(1, 15);
    if (p.vlevo)
      EXPECT_TRUE(Obrazek(197, 47, vlevo, kZelena)) << std::hex << p.priznaky;
    else
      EXPECT_TRUE(Obrazek(199, 47, vpravo, kZelena)) << std::hex << p.priznaky;
    EXPECT_EQ(PocetJinych(0), 5);
    EXPECT_EQ(SeradovaciNavestidla[1].Barva, 15);
  }
}

TEST_F(Navestidla, NeznamaNavestidlaNekresliNic) {
  KresliNavestidlo(0, 10);
  KresliNavestidlo(3, 10);
  KresliSeradovaciNavestidlo(0, 15);
  KresliSeradovaciNavestidlo(2, 15);
  EXPECT_EQ(PocetJinych(0), 0);
}

}  // namespace
