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

  int Spust(const std::string& skript) {
    std::ofstream(slozka_ / "skript.txt") << skript;
    const std::string prikaz = "cd '" + slozka_.string() +
                               "' && env -u DISPLAY -u WAYLAND_DISPLAY SIM_BACKEND=null SIM_SCRIPT=skript.txt "
                               "SIM_START='2026-03-10 09:00:00' SIM_SEED=9 '" +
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

TEST_F(Telvo9Beh, ChangedTopologyEndsWithAFailureStatus) {
  std::string topologie = ObsahSouboru(slozka_ / "topo09.dat");
  topologie[topologie.find("4001,77,282") + 5] = '9';
  std::ofstream(slozka_ / "topo09.dat", std::ios::binary) << topologie;
  EXPECT_EQ(Spust("wait 20000\nclose\n"), 1);
}

// A day from 06:00 played by clicks: at 06:30 the route from Lesany's track
// 1 onto the line to Borová for train 2410; it comes to Borová's entry
// signal at stop and is penalised, the route into track 1 is clicked, it
// stands there under its number, and leaves for Dolany over the route
// clicked next. The seed and the script give this diary byte for byte.
TEST_F(Telvo9Beh, ATrainRunsThroughOverRoutesSetByClicks) {
  ASSERT_EQ(Spust("wait 20000\n"
                  "click 264 184\nwait 300\nclick 172 437\n"  // start hour 6, Start
                  "wait 1830000\n"
                  "click 531 277\nwait 300\nclick 430 282\n"  // BL1 onto the line to Borová
                  "wait 1010000\n"
                  "click 301 277\nwait 300\nclick 170 282\n"  // AL into track 1
                  "wait 180000\nshot kolej.bmp\n"
                  "click 116 277\nwait 300\nclick 52 282\n"  // AL1 onto the line to Dolany
                  "wait 900000\nshot konec.bmp\nclose\n"),
            0);
  const std::string hvezdy(40, '*');
  const std::string denik =
      hvezdy + "\r\n*       START PROGRAMU   TELVO-9       *\r\n*       10.03.2026,09:00:00 SE\xC8        *\r\n" + hvezdy +
      "\r\nVerze 3.42\r\n"
      "06:30:31>V.CESTA Les L1 Bor 0\r\n"
      "06:32:57>ST.Bor,NAV.L NA STUJ PRO VL.2410. (-2 b.)\r\n"
      "06:47:21>V.CESTA Bor L 1K\r\n"
      "06:50:22>V.CESTA Bor L1 Dol 0\r\n"
      "06:52:32>U VL.2410 SE V OBLASTI ZVYSILO ZPOZDENI O 40 MIN. (-40 b.)\r\n" +
      hvezdy + "\r\n*       KONEC PROGRAMU   TELVO-9       *\r\n*       10.03.2026,10:05:41 SE\xC8        *\r\n" + hvezdy +
      "\r\n \r\n";
  EXPECT_EQ(ObsahSouboru(slozka_ / "denik.txt"), denik);

  // Its number red in track 1's window; at the end nothing of it left in
  // Borová or on the line to Dolany.
  const auto barev = [](const plat::Canvas& c, int x1, int x2, int y1, int y2, plat::Rgb barva) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += c.Pixel(x, y) == barva;
    return n;
  };
  const plat::Rgb cervena = plat::RgbOf(0xFF, 0x05, 0x05);
  plat::Canvas kolej, konec;
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "kolej.bmp").string(), kolej));
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "konec.bmp").string(), konec));
  EXPECT_GT(barev(kolej, 161, 191, 276, 286, cervena), 20);
  EXPECT_EQ(barev(konec, 0, 300, 250, 300, cervena), 0);
  EXPECT_EQ(barev(konec, 0, 300, 250, 300, plat::RgbOf(0x00, 0xC0, 0x00)), 0);
}

}  // namespace
