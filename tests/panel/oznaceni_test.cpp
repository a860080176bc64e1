// The selection frame of the signal from which a route is being entered.
#include "panel/oznaceni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_pomoc.h"

namespace {

using Radky = std::vector<std::string>;

// Draws the selection frame of a signal through OznacPrvek and reads the pixels back from the
// panel. In the codes 1001 and 3001 the thousands choose main or shunting signals and the rest is
// a 1-based index into the arrays allocated here. Plan::SetUp resets all state and blackens the
// panel, so it has to run before the signals are placed.
class Oznaceni : public Plan {
 protected:
  void SetUp() override {
    Plan::SetUp();
    HlavniNavestidla.Alokuj(2);
    HlavniNavestidla[1].X = 100;
    HlavniNavestidla[1].Y = 100;
    SeradovaciNavestidla.Alokuj(1);
    SeradovaciNavestidla[1].X = 200;
    SeradovaciNavestidla[1].Y = 100;
  }
};

TEST_F(Oznaceni, RamHlavnihoNavestidlaNaStraneTrojuhelniku) {
  const Radky vlevo = {"........", ".222222.", ".2.2222.", ".2..222.", ".2...22.", ".2....2.",
                       ".2...22.", ".2..222.", ".2.2222.", ".222222.", "........"};
  const Radky vpravo = {"........", ".222222.", ".2222.2.", ".222..2.", ".22...2.", ".2....2.",
                        ".22...2.", ".222..2.", ".2222.2.", ".222222.", "........"};
  // Bits 0x080 and 0x100 cancel out: none or both put the frame at x 96 to 101, exactly one puts
  // it at 99 to 104. Either way the anchor at (100, 100) stays black.
  const struct {
    uint16_t priznaky;
    int x;  // left edge of the picture
    const Radky& obraz;
  } pripady[] = {{0x000, 95, vlevo}, {0x180, 95, vlevo}, {0x080, 98, vpravo}, {0x100, 98, vpravo}};
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    HlavniNavestidla[1].Priznaky = p.priznaky;
    OznacPrvek(1001, true);
    EXPECT_EQ(Obraz(p.x, 95, 8, 11), p.obraz) << p.priznaky;
  }
}

TEST_F(Oznaceni, BarvaPodleDruhuCestyVypnutiSmazeJenRam) {
  const struct {
    int32_t kod;
    uint8_t barva;
  } pripady[] = {{1001, 2}, {11001, 2}, {2001, 15}};
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    Bod(100, 100, 8);  // the signal's anchor, which the frame leaves alone
    OznacPrvek(p.kod, true);
    EXPECT_EQ(BarvaBodu(96, 96), p.barva) << p.kod;
    OznacPrvek(p.kod, false);
    EXPECT_EQ(PocetNecernych(), 1) << p.kod;
    EXPECT_EQ(BarvaBodu(100, 100), 8) << p.kod;
  }
}

// Bits 0x40 and 0x80 cancel in the same way: exactly one set moves the frame from x 198-201 to
// 199-202.
TEST_F(Oznaceni, RamSeradovacihoNavestidla) {
  const struct {
    uint16_t priznaky;
    Radky obraz;
  } pripady[] = {
      {0x00, {"......", "..FFF.", ".F.FF.", ".FF.F.", ".F.FF.", "..FFF.", "......"}},
      {0xC0, {"......", "..FFF.", ".F.FF.", ".FF.F.", ".F.FF.", "..FFF.", "......"}},
      {0x40, {"......", "..FFF.", "..FF.F", "..F.FF", "..FF.F", "..FFF.", "......"}},
      {0x80, {"......", "..FFF.", "..FF.F", "..F.FF", "..FF.F", "..FFF.", "......"}},
  };
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    SeradovaciNavestidla[1].Priznaky = p.priznaky;
    OznacPrvek(3001, true);
    EXPECT_EQ(Obraz(197, 97, 6, 7), p.obraz) << p.priznaky;
    OznacPrvek(3001, false);
    EXPECT_EQ(PocetNecernych(), 0) << p.priznaky;
  }
}

TEST_F(Oznaceni, JineKodyNekresliNic) {
  // Covers index 0, indexes past the allocated count (1005 of 2, 3002 of 1), other kinds and a
  // negative code. The panel is not cleared between codes, so the single count at the end catches
  // a stray pixel from each.
  for (int32_t kod : {0, 4001, 5001, 8001, 1000, 1005, 3002, 12001, -1001}) {
    EXPECT_NO_THROW(OznacPrvek(kod, true)) << kod;
  }
  EXPECT_EQ(PocetNecernych(), 0);
}

}  // namespace
