// The real telvo9, run headless from a script in a program folder made from
// data/telvo9: it checks its data, opens its diary in the folder and stands
// with the settings panel open; a changed data file ends it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bmp.h"
#include "tests/obsah_souboru.h"
#include "tests/reference.h"
#include "tests/ui/panel_nastaveni_mista.h"

namespace {

namespace fs = std::filesystem;

class Telvo9Beh : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka_ = fs::temp_directory_path() / ("telvo9_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(slozka_);
    fs::copy(fs::path(SIM_SOURCE_DIR) / "data" / "telvo9", slozka_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(slozka_); }

  int Spust(const std::string& skript, const std::string& start = "2026-03-10 09:00:00") {
    std::ofstream(slozka_ / "skript.txt") << skript;
    const std::string prikaz = "cd '" + slozka_.string() +
                               "' && env -u DISPLAY -u WAYLAND_DISPLAY SIM_BACKEND=null SIM_SCRIPT=skript.txt "
                               "SIM_START='" + start + "' SIM_SEED=9 '" +
                               (fs::path(SIM_BINARY_DIR) / "run" / "telvo9" / "telvo9").string() +
                               "' >/dev/null 2>stderr.txt";
    const int raw = std::system(prikaz.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  fs::path slozka_;
};

TEST_F(Telvo9Beh, StartsOnItsAreaWithTheSettingsPanelOpen) {
  ASSERT_EQ(Spust("wait 20000\nshot start.bmp\nclose\n"), 0);
  // The check screen (its version line) around the settings panel, 800
  // wide: the area has no wide layout.
  plat::Canvas obraz;
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "start.bmp").string(), obraz));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(obraz, fs::path(SIM_TEST_DIR) / "lifecycle" / "reference" / "start09.bmp",
                                       zapsano));
  // Everything in the program folder: the diary, the fulfilment log, the
  // settings, the folder of the saved situations; nothing of the universal
  // program's.
  for (const char* soubor : {"denik.txt", "splng09.txt", "Nast09.txt"}) EXPECT_TRUE(fs::exists(slozka_ / soubor)) << soubor;
  EXPECT_TRUE(fs::is_directory(slozka_ / "ZAZN"));
  for (const char* soubor : {"moblast.txt", "sysvars.txt", "gkdat.txt"})
    EXPECT_FALSE(fs::exists(slozka_ / soubor)) << soubor;
  // The diary's start lines, byte for byte.
  const std::string hvezdy(40, '*');
  const std::string zacatek = hvezdy + "\r\n*       START PROGRAMU   TELVO-9       *\r\n" +
                              "*       10.03.2026,09:00:00 SE\xC8        *\r\n" + hvezdy + "\r\nVerze 3.42\r\n";
  const std::string denik = ObsahSouboru(slozka_ / "denik.txt");
  EXPECT_EQ(denik.substr(0, zacatek.size()), zacatek) << denik;
}

// The panel of the sample area as telvo9 draws it, 800 wide: at the start of
// the run; with the turnout of Borová's entry moving, drawn anew by the full
// redraw that "Storno" of the settings panel asks for; and with the route
// from the entry signal AS into track 2 lit. The clicks: AS (74, 288),
// track 2's window (161, 265), the header's tab "NASTAV." (453..497, 72).
TEST_F(Telvo9Beh, ThePanelAtStartWithATurnoutMovingAndARouteLit) {
  const panelnastaveni::Mista m = panelnastaveni::NactiMista();
  const std::string storno = std::to_string(m.storno.x) + " " + std::to_string(m.storno.y);
  ASSERT_EQ(Spust("wait 20000\nkey ENTER\nwait 2000\nshot start.bmp\n"
                  "click 74 288\nwait 100\nclick 170 266\nwait 300\n"
                  "click 475 72\nwait 300\nclick " + storno + "\nshot prestavuje.bmp\n"
                  "wait 8000\nshot cesta.bmp\nclose\n"),
            0);
  for (const char* jmeno : {"start", "prestavuje", "cesta"}) {
    SCOPED_TRACE(jmeno);
    plat::Canvas obraz;
    ASSERT_TRUE(plat::LoadBmp((slozka_ / (std::string(jmeno) + ".bmp")).string(), obraz));
    bool zapsano = false;
    EXPECT_TRUE(reftest::ShodaSReferenci(
        obraz, fs::path(SIM_TEST_DIR) / "lifecycle" / "reference" / ("panel09_" + std::string(jmeno) + ".bmp"),
        zapsano));
  }
}

// The information lines of a run on the sample area from 6:00 (the start
// situation puts Os 2410 on Lesany's track 1): F1 over its window (585,
// 281), F2 over the section Borová - Lesany (380, 282), KOL. from the
// track's menu (item 2 at 100, 33), F1 over Dolany's consent box (20, 331)
// once 81901 is offered there. Their four message lines, one under the
// other, are one reference picture. F9 over the window opens no menu and
// writes nothing; over the slot of 81901, accepted (41, 332) and running
// on the line (35, 283), it opens the speed menu.
TEST_F(Telvo9Beh, InformationLinesAndTheSpeedMenu) {
  ASSERT_EQ(Spust("wait 20000\nkey ENTER\nwait 2000\n"
                  "move 585 281\nkey F1\nwait 100\nshot f1vlak.bmp\n"
                  "move 380 282\nkey F2\nwait 100\nshot f2usek.bmp\n"
                  "click 585 281 right\nwait 100\nmove 100 33\nwait 100\nclick 100 33\nwait 100\nshot kolej.bmp\n"
                  "move 585 281\nkey F9\nwait 100\nshot f9okno.bmp\n"
                  "wait 600000\nmove 20 331\nkey F1\nwait 100\nshot f1souhlas.bmp\n"
                  "click 41 332\nwait 120000\nmove 35 283\nkey F9\nwait 100\nshot f9trat.bmp\nclose\n",
                  "2026-03-10 07:00:00"),
            0);
  const auto nacti = [&](const char* jmeno) {
    plat::Canvas obraz;
    EXPECT_TRUE(plat::LoadBmp((slozka_ / jmeno).string(), obraz)) << jmeno;
    return obraz;
  };
  const auto vyrez = [](const plat::Canvas& obraz, int x1, int y1, int x2, int y2) {
    plat::Canvas v(x2 - x1 + 1, y2 - y1 + 1);
    v.CopyRect(0, 0, obraz, x1, y1, v.Width(), v.Height());
    return v;
  };
  // The message line is y 566..587 of the left 400 pixels.
  plat::Canvas radky(400, 4 * 22);
  const char* zpravy[] = {"f1vlak.bmp", "f2usek.bmp", "kolej.bmp", "f1souhlas.bmp"};
  for (int i = 0; i < 4; ++i) radky.CopyRect(0, 22 * i, nacti(zpravy[i]), 0, 566, 400, 22);
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(radky, fs::path(SIM_TEST_DIR) / "lifecycle" / "reference" / "zpravy09.bmp",
                                       zapsano));

  // The menu area x 74..181 and the message line as the line of KOL. left
  // them.
  const plat::Canvas kolej = nacti("kolej.bmp"), f9okno = nacti("f9okno.bmp");
  EXPECT_TRUE(vyrez(kolej, 74, 0, 181, 77) == vyrez(f9okno, 74, 0, 181, 77));
  EXPECT_TRUE(vyrez(kolej, 0, 566, 399, 587) == vyrez(f9okno, 0, 566, 399, 587));
  EXPECT_TRUE(reftest::ShodaSReferenci(vyrez(nacti("f9trat.bmp"), 74, 0, 181, 77),
                                       fs::path(SIM_TEST_DIR) / "lifecycle" / "reference" / "rychlost09.bmp", zapsano));
}

TEST_F(Telvo9Beh, ChangedTopologyEndsWithAFailureStatus) {
  std::string topologie = ObsahSouboru(slozka_ / "topo09.dat");
  topologie[topologie.find("4001,77,282") + 5] = '9';
  std::ofstream(slozka_ / "topo09.dat", std::ios::binary) << topologie;
  EXPECT_EQ(Spust("wait 20000\nclose\n"), 1);
}

}  // namespace
