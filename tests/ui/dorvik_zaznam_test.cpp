// A saved situation in the real program, two runs of it in one folder
// driven by scripts: the first sets the entry route of train 81101 at
// Modrava, lets the train run half its way over the line from Lesná and
// ends with "Uložit stav při ukončení" checked; the second checks "Nahrát
// stav ze záznamu", starts from the newest slot and goes on where the first
// stopped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "panel/kresleni.h"
#include "platform/app.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_vlak.h"
#include "tests/ui/panel_nastaveni_mista.h"
#include "ui/telvo.h"

namespace {

using namespace dorvikvlak;

// The settings panel's controls that the runs click.
struct Ovladace {
  Misto ulozit, nahrat, start;
};

Ovladace NactiOvladace() {
  const panelnastaveni::Mista m = panelnastaveni::NactiMista();
  return {{m.ulozit.x, m.ulozit.y}, {m.nahrat.x, m.nahrat.y}, {m.start.x, m.start.y}};
}

class ZaznamVProgramu : public VlakOblasti {
 protected:
  void SetUp() override {
    VlakOblasti::SetUp();
    mista_ = NactiMista();
    ovladace_ = NactiOvladace();
    ZapisNastaveni(1);
  }
  // Pixels in which two shots differ, but for the clock at the top left
  // and the message strip at the bottom.
  static long Rozdily(const apptest::Bmp24& a, const apptest::Bmp24& b) {
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (!(x < 64 && y < 17) && y < 563) n += a.Pixel(x, y) != BarvaSnimku(b, x, y);
    return n;
  }

  Mista mista_;
  Ovladace ovladace_;
};

// The first run is ended by Alt+F4, which ends it in order and so saves
// it; the shot before the end and the one after the load differ only in
// the clock. The train, whose entry route came back with the situation,
// goes on into track 1 without a click.
TEST_F(ZaznamVProgramu, DruhyBehZNejnovejsihoSlotuPokracujeKdePrvniSkoncil) {
  PripravPaletu();
  // 00:14 to 00:20:40: the entry route, the train on the line from Lesná.
  const std::vector<Krok> kroky = {
      {0, Klik(mista_.klik[0])}, {1, Klik(mista_.klik[1])}, {400, "shot konec.bmp\nkey F4 alt\nwait 100\n"}};
  const std::string prvni = Beh(Skript(kroky, 1, Klik(ovladace_.ulozit), Klik(ovladace_.start)), "7");
  EXPECT_NE(prvni.find("\r\nSITUACE ULOZENA DO SOUBORU DATA__00\\ZAZN_00\\ZAZ_00A.109\r\n"), std::string::npos)
      << prvni;
  ASSERT_TRUE(fs::exists(slozka_ / "DATA__00" / "ZAZN_00" / "ZAZ_00A.109"));

  // Later that morning: the newest slot is the list's first item, which
  // the box shows when it is checked.
  const std::string druhy = Beh(Skript({{0, "shot nacteno.bmp\n"}, {330, "shot modrava.bmp\n"}}, 1,
                                       Klik(ovladace_.nahrat), Klik(ovladace_.start)),
                                "11", "2026-03-02 09:30:00");
  EXPECT_NE(druhy.find("\r\nSITUACE NACTENA ZE SOUBORU DATA__00\\ZAZN_00\\ZAZ_00A.109\r\n"), std::string::npos)
      << druhy;
  EXPECT_EQ(Udalosti(druhy), std::vector<std::string>{}) << "no route set, no fault";

  const apptest::Bmp24 konec = Snimek("konec.bmp"), nacteno = Snimek("nacteno.bmp"),
                       modrava = Snimek("modrava.bmp");
  EXPECT_EQ(Barva(konec, mista_.usek1), Paleta[12]);
  EXPECT_EQ(Barva(konec, mista_.kolejA1), Paleta[10]);
  EXPECT_NE(konec.bytes, nacteno.bytes) << "the clock has gone on";
  EXPECT_EQ(Rozdily(konec, nacteno), 0);
  EXPECT_EQ(Barva(modrava, mista_.kolejA1), Paleta[12]);
  EXPECT_EQ(Barva(modrava, mista_.usek1), Paleta[8]);
}

}  // namespace
