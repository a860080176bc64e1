// The real telvo9, run headless from a script in a program folder made from
// data/telvo9: it checks its data, opens its diary in the folder and stands
// with the settings panel open, and takes a route set and cancelled by
// clicks; a changed data file ends it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "panel/kresleni.h"
#include "platform/bmp.h"
#include "tests/obsah_souboru.h"
#include "tests/reference.h"
#include "tests/rozlozeni_programu.h"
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
                               rozlozeni::Program("telvo9", "telvo9").string() +
                               "' >/dev/null 2>stderr.txt";
    const int raw = std::system(prikaz.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  fs::path slozka_;
};

TEST_F(Telvo9Beh, StartsOnItsAreaWithTheSettingsPanelOpen) {
  ASSERT_EQ(Spust("wait 20000\nshot start.bmp\nclose\n"), 0);
  // The settings panel on the screen cleared after the check, 800 wide: the
  // area has no wide layout.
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
  // The diary's start lines, byte for byte: it is opened once the check
  // (six seconds of its screen) has passed.
  const std::string hvezdy(40, '*');
  const std::string zacatek = hvezdy + "\r\n*       START PROGRAMU   TELVO-9       *\r\n" +
                              "*       10.03.2026,09:00:06 SE\xC8        *\r\n" + hvezdy + "\r\nVerze 3.42\r\n";
  const std::string denik = ObsahSouboru(slozka_ / "denik.txt");
  EXPECT_EQ(denik.substr(0, zacatek.size()), zacatek) << denik;
}

// A run by clicks and keys: the hover over Lesany's red track 4, a train
// route from AS onto Borová's track 1 queued by two clicks and the station
// box's queue window opened at once, Alt+F2's picture in the program folder,
// and Shift+F10's end without saving.
TEST_F(Telvo9Beh, ClicksKeysAndTheScreenshot) {
  ASSERT_EQ(Spust("wait 20000\nclick 156 444\nwait 3000\n"
                  "move 590 249\nwait 1000\nshot najeti.bmp\n"
                  "click 74 289\nclick 150 283\nclick 160 335 right\nwait 100\nshot zasobnik.bmp\n"
                  "click 600 150 right\nwait 100\nkey F2 alt\nwait 100\nshot snimek.bmp\n"
                  "key F10 shift\nwait 1000\n"),
            0);
  plat::Canvas najeti, zasobnik, snimek, obraz;
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "najeti.bmp").string(), najeti));
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "zasobnik.bmp").string(), zasobnik));
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "snimek.bmp").string(), snimek));
  const auto Kresleno = [](const plat::Canvas& c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += (c.Pixel(x, y) & 0xFFFFFF) != (c.Pixel(x1, y1) & 0xFFFFFF);
    return n;
  };
  // The track's line on the message line; the queue window over the
  // header's left part.
  EXPECT_GT(Kresleno(najeti, 0, 566, 398, 576), 50);
  int okno = 0;
  for (int y = 2; y <= 80; ++y)
    for (int x = 70; x <= 236; ++x) okno += (zasobnik.Pixel(x, y) & 0xFFFFFF) != (najeti.Pixel(x, y) & 0xFFFFFF);
  EXPECT_GT(okno, 10000);

  // One picture, named by the area and the time of the run's clock, in the
  // program folder: the canvas as shown, but for the message band that its
  // report then repainted.
  std::string jmeno;
  for (const auto& f : fs::directory_iterator(slozka_))
    if (f.path().filename().string().rfind("Obl_", 0) == 0) {
      EXPECT_TRUE(jmeno.empty()) << f.path();
      jmeno = f.path().filename().string();
    }
  ASSERT_EQ(jmeno.size(), std::string("Obl_09_100326-090000.bmp").size()) << jmeno;
  EXPECT_EQ(jmeno.substr(0, 16), "Obl_09_100326-09");
  ASSERT_TRUE(plat::LoadBmp((slozka_ / jmeno).string(), obraz));
  ASSERT_EQ(obraz.Width(), 800);
  ASSERT_EQ(obraz.Height(), 600);
  for (int y = 0; y < 600; ++y) {
    if (y >= 566 && y <= 587) continue;
    for (int x = 0; x < 800; ++x)
      ASSERT_EQ(obraz.Pixel(x, y) & 0xFFFFFF, snimek.Pixel(x, y) & 0xFFFFFF) << x << ", " << y;
  }
  EXPECT_GT(Kresleno(snimek, 0, 566, 398, 576), 50);

  // Shift+F10 ended the run at once with the diary's end and no situation
  // saved.
  const std::string denik = ObsahSouboru(slozka_ / "denik.txt");
  EXPECT_NE(denik.find("KONEC PROGRAMU   TELVO-9"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(slozka_ / "ZAZN"));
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
// situation puts Os 2402 on Borová's track 2): F1 over its window (170,
// 266), F2 over the section Borová - Lesany (380, 282), KOL. from the
// track's menu (item 2 at 100, 33), F1 over Dolany's consent box (20, 331)
// once 81901 is offered there. Their four message lines, one under the
// other, are one reference picture. F9 over the window opens no menu and
// writes nothing; over the slot of 81901, accepted (41, 332) and running
// on the line (35, 283), it opens the speed menu.
TEST_F(Telvo9Beh, InformationLinesAndTheSpeedMenu) {
  ASSERT_EQ(Spust("wait 20000\nkey ENTER\nwait 2000\n"
                  "move 170 266\nkey F1\nwait 100\nshot f1vlak.bmp\n"
                  "move 380 282\nkey F2\nwait 100\nshot f2usek.bmp\n"
                  "click 170 266 right\nwait 100\nmove 100 33\nwait 100\nclick 100 33\nwait 100\nshot kolej.bmp\n"
                  "move 170 266\nkey F9\nwait 100\nshot f9okno.bmp\n"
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
  // The check comes before the diary: nothing of a run was written.
  for (const char* soubor : {"denik.txt", "splng09.txt"}) EXPECT_FALSE(fs::exists(slozka_ / soubor)) << soubor;
}

// The signalman sets the entry route from Borová onto track 3 at Lesany
// with two clicks, BS and the track, and cancels it from the signal's menu:
// the route is unlit while its turnouts throw, stands lit, and is grey
// again after the release. The run starts at 16:00, when the hour's
// situation leaves Lesany empty.
TEST_F(Telvo9Beh, ARouteSetByClicksAndCancelledFromTheSignalsMenu) {
  ASSERT_EQ(Spust("wait 20000\nkey ENTER\nwait 1000\n"
                  "click 462 289\nwait 100\nclick 560 298\nwait 200\nshot fronta.bmp\n"
                  "wait 4000\nshot postaveno.bmp\n"
                  "click 462 289 right\nwait 200\nshot menu.bmp\n"
                  "move 100 31\nwait 200\nclick 100 31\nwait 6000\nshot zruseno.bmp\nclose\n",
                  "2026-03-10 17:00:00"),
            0);
  // A route queued by clicks writes no diary line in the editions.
  const std::string denik = ObsahSouboru(slozka_ / "denik.txt");
  EXPECT_EQ(denik.find(">V.CESTA"), std::string::npos) << denik;
  const plat::Rgb seda = VychoziPaleta()[8], zelena = VychoziPaleta()[10];
  plat::Canvas fronta, postaveno, menu, zruseno;
  for (auto [snimek, obraz] : {std::pair{"fronta.bmp", &fronta}, {"postaveno.bmp", &postaveno}, {"menu.bmp", &menu},
                               {"zruseno.bmp", &zruseno}})
    ASSERT_TRUE(plat::LoadBmp((slozka_ / snimek).string(), *obraz)) << snimek;
  // From the signal BS through the throat to the end of track 3: every
  // pixel lit in the standing route is unlit while the turnouts throw, and
  // grey after the release but where the track's number, drawn on a gap
  // in the grey line, comes back.
  int lit = 0, sede = 0;
  for (int y = 280; y <= 300; ++y)
    for (int x = 462; x <= 650; ++x) {
      if (postaveno.Pixel(x, y) != zelena) {
        EXPECT_NE(zruseno.Pixel(x, y), zelena) << x << "," << y;
        continue;
      }
      ++lit;
      EXPECT_NE(fronta.Pixel(x, y), zelena) << x << "," << y;
      EXPECT_EQ(menu.Pixel(x, y), zelena) << x << "," << y;
      const plat::Rgb po = zruseno.Pixel(x, y);
      EXPECT_TRUE(po == seda || po == plat::RgbOf(0, 0, 0)) << x << "," << y;
      sede += po == seda;
    }
  EXPECT_GT(lit, 150) << "the signal, the throat pieces and the track";
  EXPECT_GT(sede, lit - 20);
}

// A morning from 06:00 played by clicks. 2402 leaves Borová's track 2 for
// Dolany over the route clicked at once. Dolany offers the extra 81901 at
// its consent box: refused twice, it falls behind 701, which is granted;
// 701 comes to Borová's entry signal at stop and is penalised. The route
// into track 1 is clicked: its number shows green there; then the routes
// through Borová, Lesany and out to Hrabová: it runs through under its
// number and leaves the area. The seed and the script give this diary
// byte for byte.
TEST_F(Telvo9Beh, ATrainRunsThroughOverRoutesSetByClicks) {
  ASSERT_EQ(Spust("wait 20000\n"
                  "click 264 184\nwait 300\nclick 172 437\n"  // start hour 6, Start
                  "wait 30000\n"
                  "click 115 260\nwait 300\nclick 52 282\n"  // AL2 onto the line to Dolany
                  "wait 300000\nclick 53 331\n"               // Dolany's box: 81901 refused
                  "wait 1230000\nclick 53 331\n"              // refused again, 701 now first
                  "wait 60000\nclick 41 331\n"                // 701 granted
                  "wait 270000\n"
                  "click 74 288\nwait 300\nclick 170 282\n"  // AS into track 1
                  "wait 10000\nshot zelene.bmp\n"
                  "click 238 288\nwait 300\nclick 330 282\n"  // AS1 onto the line to Lesany
                  "wait 300\nclick 462 288\nwait 300\nclick 584 282\n"  // BS into track 1
                  "wait 300\nclick 652 288\nwait 300\nclick 755 282\n"  // BS1 onto the line to Hrabová
                  "wait 90000\nshot kolej.bmp\n"
                  "wait 600000\nshot konec.bmp\nclose\n"),
            0);
  const std::string hvezdy(40, '*');
  const std::string denik =
      hvezdy + "\r\n*       START PROGRAMU   TELVO-9       *\r\n*       10.03.2026,09:00:06 SE\xC8        *\r\n" + hvezdy +
      "\r\nVerze 3.42\r\n"
      "06:30:58>ST.Bor,NAV.S NA STUJ PRO VL.701. (-3 b.)\r\n" +
      hvezdy + "\r\n*       KONEC PROGRAMU   TELVO-9       *\r\n*       10.03.2026,09:43:32 SE\xC8        *\r\n" + hvezdy +
      "\r\n \r\n";
  EXPECT_EQ(ObsahSouboru(slozka_ / "denik.txt"), denik);

  // Its number green in track 1's window once the route is set, red there
  // as it passes; at the end nothing of it left in Borová, on the lines or
  // in Lesany's track 1.
  const auto barev = [](const plat::Canvas& c, int x1, int x2, int y1, int y2, plat::Rgb barva) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += c.Pixel(x, y) == barva;
    return n;
  };
  const plat::Rgb cervena = plat::RgbOf(0xFF, 0x05, 0x05), zelena = plat::RgbOf(0x00, 0xC0, 0x00);
  plat::Canvas zelene, kolej, konec;
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "zelene.bmp").string(), zelene));
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "kolej.bmp").string(), kolej));
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "konec.bmp").string(), konec));
  EXPECT_GT(barev(zelene, 161, 191, 276, 286, zelena), 20);
  EXPECT_GT(barev(kolej, 161, 191, 276, 286, cervena), 20);
  for (const plat::Rgb barva : {cervena, zelena}) {
    EXPECT_EQ(barev(konec, 0, 470, 250, 300, barva), 0);
    EXPECT_EQ(barev(konec, 540, 640, 278, 286, barva), 0);
    EXPECT_EQ(barev(konec, 690, 799, 278, 286, barva), 0);
  }
}

}  // namespace
