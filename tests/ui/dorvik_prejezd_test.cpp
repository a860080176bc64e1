// Level crossing B of the sample area in the real program, driven by a
// script of clicks: the exit route of train 81101 from Modrava toward
// Vidly runs over it, so it closes, stays closed until the train has
// passed and opens; the signalman then keeps it closed from its menu
// ("UZ PZZ") and releases it ("ZUZ PZZ").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../reference.h"
#include "core/stav.h"
#include "panel/kresleni.h"
#include "platform/bmp.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_vlak.h"

namespace {

using namespace dorvikvlak;

struct Prejezd {
  int x = 0, y = 0, koleje = 0;
  Misto Menu() const { return {x + 1, y}; }
};

class PrejezdVProgramu : public VlakOblasti {
 protected:
  void SetUp() override {
    VlakOblasti::SetUp();
    mista_ = NactiMista([this] {
      const TPrejezd& p = Prejezdy[2];
      b_ = {p.X, p.Y, p.Koleje};
    });
    // Crossings worked by the user, not economical: a route over one
    // closes it at once.
    ZapisNastaveni(1, 1, 0);
  }
  // The crossing's part of a shot, with the track on both sides of it.
  plat::Canvas Vyrez(const apptest::Bmp24& b) const {
    const int x0 = b_.x - kOkraj, y0 = b_.y - 4, w = 2 * kOkraj + 3, h = 12 * (b_.koleje + 1) + 6;
    plat::Canvas c(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) c.SetPixel(x, y, BarvaSnimku(b, x0 + x, y0 + y));
    return c;
  }

  static constexpr int kOkraj = 8;
  Mista mista_;
  Prejezd b_;
};

// An item of the crossing's menu, which opens in the header: the right
// click on the crossing, the pointer onto the item, the left click. The
// clicks are taken by the tick, so each waits for the one before.
std::string Polozka(const Prejezd& b, int polozka) {
  const Misto m{100, 7 + 11 * polozka + 1};
  return Klik(b.Menu(), " right") + "wait 200\nmove " + std::to_string(m.x) + " " + std::to_string(m.y) +
         "\nwait 200\n" + Klik(m);
}

// The run starts at 00:14; 81101 comes into track 1 at Modrava by 00:26 and
// leaves at 00:33 over crossing B. The crossing closes as soon as the exit
// route is set (the train stands right behind its signal), blinks while it
// closes, shows the gap between its bars and the track when closed, and
// opens once the train is over it. Kept closed from its menu it closes in
// white and stays closed with nothing near; released, it opens at once.
TEST_F(PrejezdVProgramu, ZavreSeProVlakOtevreSeZaNimAObsluhaJejDrziZavreny) {
  PripravPaletu();
  const std::string skript = Skript(
      {
          {0, Klik(mista_.klik[0])}, {1, Klik(mista_.klik[1])},        // the entry route at Modrava
          {780, Klik(mista_.klik[2])}, {781, Klik(mista_.klik[3])},    // 00:27, the exit route over B
          {785, "shot zavira1.bmp\nwait 700\nshot zavira2.bmp\n"},  // both phases of the blinking
          {900, "shot uzavren.bmp\n"},                                // closed, the train still standing
          {1290, Klik(mista_.klik[4])}, {1291, Klik(mista_.klik[5])},  // the entry route at Vidly
          {1320, "shot otevren.bmp\n"},                               // 00:36, the train over it
          {1330, Polozka(b_, 2)},                                      // "UZ PZZ B"
          {1450, "shot drzen.bmp\n"},                                 // kept closed two minutes on
          {1460, Polozka(b_, 3)},                                      // "ZUZ PZZ B"
          {1462, "shot uvolnen.bmp\n"},
      },
      1);
  const std::vector<std::string> udalosti = Udalosti(Beh(skript, "7"));
  EXPECT_EQ(udalosti, (std::vector<std::string>{"V.CESTA Mod S 1K\r", "V.CESTA Mod S1 Vid 1\r",
                                                "V.CESTA Vid S 3K\r"}));

  const plat::Canvas zavira1 = Vyrez(Snimek("zavira1.bmp")), zavira2 = Vyrez(Snimek("zavira2.bmp")),
                     uzavren = Vyrez(Snimek("uzavren.bmp")), otevren = Vyrez(Snimek("otevren.bmp")),
                     drzen = Vyrez(Snimek("drzen.bmp")), uvolnen = Vyrez(Snimek("uvolnen.bmp"));
  // The two phases of the blinking, open and closed, kept closed: each
  // looks apart from the others, and released it looks open again.
  EXPECT_FALSE(zavira1 == zavira2);
  EXPECT_FALSE(uzavren == otevren);
  EXPECT_FALSE(drzen == uzavren);
  EXPECT_TRUE(uvolnen == otevren);
  bool zapsano = false, jeden = false;
  for (const auto& [obraz, jmeno] : {std::pair{&zavira1, "prejezd_zavira_1.bmp"}, {&zavira2, "prejezd_zavira_2.bmp"},
                                     {&uzavren, "prejezd_uzavren.bmp"}, {&otevren, "prejezd_otevren.bmp"},
                                     {&drzen, "prejezd_drzen.bmp"}}) {
    EXPECT_TRUE(reftest::ShodaSReferenci(*obraz, fs::path(SIM_TEST_DIR) / "ui" / "reference" / jmeno, jeden));
    zapsano |= jeden;
  }
  if (zapsano) GTEST_SKIP() << "references written";
}

}  // namespace
