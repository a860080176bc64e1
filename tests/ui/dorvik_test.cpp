// The real program, run headless from a script in a copy of its program
// folder: the start in the remembered area, a run of the clock, the diary's
// banners and the exit status of the ends.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/bmp.h"
#include "platform/font.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_fixture.h"
#include "tests/ui/telvo_fixture.h"

namespace {

using dorvikbeh::DorvikBeh;
namespace fs = std::filesystem;

TEST_F(DorvikBeh, StartVOblastiBehHodinADenikSUvodemIZaverem) {
  // Enter on the focused "Start / Pokračování" starts the run.
  EXPECT_EQ(Spust("wait 20000\nshot panel.bmp\nkey ENTER\nwait 2000\nshot beh.bmp\nclose\n"), 0);
  const std::string denik = Denik();
  EXPECT_NE(denik.find("*     START PROGRAMU Dorvik obl.00     *\r\n"), std::string::npos) << denik;
  EXPECT_NE(denik.find("*       02.03.2026,10:00:"), std::string::npos);
  EXPECT_NE(denik.find("\r\nVerze 1.09\r\n"), std::string::npos);
  EXPECT_NE(denik.find("KONEC PROGRAMU"), std::string::npos);
  EXPECT_LT(denik.find("START PROGRAMU"), denik.find("KONEC PROGRAMU"));

  // The settings panel stood over the black panel, and went with the start.
  apptest::Bmp24 panel, beh;
  ASSERT_TRUE(panel.Load((slozka_ / "panel.bmp").string()));
  ASSERT_TRUE(beh.Load((slozka_ / "beh.bmp").string()));
  const int stred = panel.Width() / 2;
  EXPECT_EQ(panel.Pixel(stred, 300), plat::RgbOf(192, 192, 192));
  EXPECT_NE(beh.Pixel(stred, 300), plat::RgbOf(192, 192, 192));
  // The settings were written when the window closed.
  EXPECT_TRUE(fs::exists(slozka_ / "DATA__00" / "Nast00.txt"));
}

TEST_F(DorvikBeh, PoStartuUkazujeCelouOblastJakoReference) {
  // The wide layout, the clock at 08:00: the program's own picture right
  // after the start is the reference picture of the sample area, but for the
  // clock, which has counted its first second at once (HodinyPocitajiPrvniSekunduHned).
  // The area starts empty, as the reference draws it.
  PrazdnyStart();
  fs::remove(slozka_ / "DATA__00" / "Nast00.txt");
  ASSERT_EQ(Spust("wait 20000\nkey ENTER\nwait 100\nshot start.bmp\nclose\n", "2026-01-05 08:00:00"), 0);
  plat::Canvas obraz, reference;
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "start.bmp").string(), obraz));
  ASSERT_TRUE(plat::LoadBmp((fs::path(SIM_TEST_DIR) / "panel" / "reference" / "oblast00_960.bmp").string(), reference));
  ASSERT_EQ(obraz.Width(), reference.Width());
  ASSERT_EQ(obraz.Height(), reference.Height());
  long rozdilnych = 0;
  for (int y = 0; y < obraz.Height(); ++y)
    for (int x = 0; x < obraz.Width(); ++x) {
      const bool hodiny = x < 64 && y < 14;
      if (!hodiny && obraz.Pixel(x, y) != reference.Pixel(x, y)) ++rozdilnych;
    }
  EXPECT_EQ(rozdilnych, 0);
}

// The user sets a route with two clicks, AS and track A3 at Modrava, and
// cancels it from the signal's menu, the area empty.
TEST_F(DorvikBeh, CestaDvemaKliknutimaAZruseniZMenuNavestidla) {
  PrazdnyStart();
  EXPECT_EQ(Spust("wait 20000\nkey ENTER\nwait 1000\n"
                  "click 72 289\nwait 100\nclick 179 298\nwait 200\nshot fronta.bmp\n"
                  "wait 4000\nshot postaveno.bmp\n"
                  "click 72 289 right\nwait 200\nshot menu.bmp\n"
                  "move 100 31\nwait 200\nclick 100 31\nwait 6000\nshot zruseno.bmp\nclose\n"),
            0);
  EXPECT_NE(Denik().find(">V.CESTA Mod S 3K\r\n"), std::string::npos) << Denik();
  apptest::Bmp24 fronta, postaveno, menu, zruseno;
  ASSERT_TRUE(fronta.Load((slozka_ / "fronta.bmp").string()));
  ASSERT_TRUE(postaveno.Load((slozka_ / "postaveno.bmp").string()));
  ASSERT_TRUE(menu.Load((slozka_ / "menu.bmp").string()));
  ASSERT_TRUE(zruseno.Load((slozka_ / "zruseno.bmp").string()));
  const auto obsahuje = [](const apptest::Bmp24& b, int x1, int y1, int x2, int y2, plat::Rgb barva) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (b.Pixel(x, y) == barva) return true;
    return false;
  };
  const auto necernych = [](const apptest::Bmp24& b, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += b.Pixel(x, y) != plat::RgbOf(0, 0, 0);
    return n;
  };
  // The station box shows the queued command and its count while
  // the turnouts throw; then the route stands lit and the box is empty, and
  // the release leaves the route grey.
  EXPECT_GT(necernych(fronta, 150, 330, 200, 340), 20);
  EXPECT_GT(necernych(fronta, 200, 330, 220, 340), 0);
  EXPECT_EQ(fronta.Pixel(179, 298), Paleta[8]);
  EXPECT_EQ(postaveno.Pixel(179, 298), Paleta[10]);
  EXPECT_EQ(necernych(postaveno, 150, 330, 200, 340), 0);
  // The menu in the header: the first item highlighted, its label "STŮJ".
  EXPECT_TRUE(obsahuje(menu, 78, 18, 127, 28, Paleta[6]));
  EXPECT_TRUE(obsahuje(menu, 78, 18, 127, 28, Paleta[0]));
  EXPECT_EQ(menu.Pixel(179, 298), Paleta[10]);
  EXPECT_EQ(zruseno.Pixel(179, 298), Paleta[8]);
  EXPECT_EQ(zruseno.Pixel(100, 40), plat::RgbOf(0, 0, 0));  // the menu closed
}

TEST_F(DorvikBeh, CapsLockVeVyberuOblastiPiseZpravuOKontroleDat) {
  EXPECT_EQ(Spust("wait 1000\nkey CAPSLOCK\nwait 20000\nclose\n"), 0);
  const std::string zprava = telvotest::Obsah((slozka_ / "gkdat.txt").string());
  EXPECT_NE(zprava.find("DATA__00\\TOPO00.DAT OK"), std::string::npos) << zprava;
  EXPECT_EQ(zprava.find("############"), std::string::npos) << zprava;
}

// Whether the clock box of the shot reads the text.
bool HodinyUkazuji(const fs::path& snimek, const char* text) {
  plat::Canvas obraz;
  if (!plat::LoadBmp(snimek.string(), obraz)) return false;
  plat::Canvas ocekavane(64, 14);
  ocekavane.Text(0, 1, Paleta[2], plat::FontByName("Fixedsys"), text);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 64; ++x)
      if (obraz.Pixel(x, y) != ocekavane.Pixel(x, y)) return false;
  return true;
}

TEST_F(DorvikBeh, HodinyPocitajiPrvniSekunduHned) {
  // The start takes the start time of the settings panel, 10:00 from the PC
  // clock. The first tick counts a second at once; from then on a second is
  // counted every ten tenths of the simulated clock, so 60 s later at speed 1
  // the clock reads a minute and that first second more.
  fs::remove(slozka_ / "DATA__00" / "Nast00.txt");
  EXPECT_EQ(Spust("wait 20000\nkey ENTER\nwait 100\nshot start.bmp\nwait 60000\nshot minuta.bmp\nclose\n"), 0);
  EXPECT_TRUE(HodinyUkazuji(slozka_ / "start.bmp", "10:00:01"));
  EXPECT_TRUE(HodinyUkazuji(slozka_ / "minuta.bmp", "10:01:01"));
}

// The clock box of two shots alike.
bool StejneHodiny(const fs::path& a, const fs::path& b) {
  plat::Canvas x, y;
  if (!plat::LoadBmp(a.string(), x) || !plat::LoadBmp(b.string(), y)) return false;
  for (int r = 0; r < 14; ++r)
    for (int s = 0; s < 64; ++s)
      if (x.Pixel(s, r) != y.Pixel(s, r)) return false;
  return true;
}

// ESC puts the run aside paused and F11 brings the window back: the return
// leaves the run paused, a key is taken, and F10 lets the clock run again.
TEST_F(DorvikBeh, PoEscAF11HodinyStojiAzDoF10) {
  EXPECT_EQ(Spust("wait 20000\nkey ENTER\nwait 2000\nkey ESC\nwait 500\nkey F11\nwait 500\nkey A\nwait 500\n"
                  "shot pauza1.bmp\nwait 3000\nshot pauza2.bmp\nkey F10\nwait 3000\nshot beh.bmp\nclose\n"),
            0);
  EXPECT_TRUE(StejneHodiny(slozka_ / "pauza1.bmp", slozka_ / "pauza2.bmp"));
  EXPECT_FALSE(StejneHodiny(slozka_ / "pauza2.bmp", slozka_ / "beh.bmp"));
  // The pause line stands in the message log, on its background.
  const apptest::Bmp24 pauza = Snimek("pauza2.bmp");
  EXPECT_EQ(BarvaSnimku(pauza, pauza.Width() - 1, 566), Paleta[4]);
}

TEST_F(DorvikBeh, BezOblastiProgramKonciSeSelhanim) {
  fs::remove(slozka_ / "moblast.txt");
  EXPECT_EQ(Spust("wait 60000\nclose\n"), 1);
  EXPECT_FALSE(fs::exists(slozka_ / "DATA__00" / "denik.txt"));
}

// A changed topology fails the data-file check, which ends the program with
// a failure status and loads nothing.
TEST_F(DorvikBeh, PoskozenyDatovySouborUkonciProgramSeSelhanim) {
  std::ofstream(slozka_ / "DATA__00" / "TOPO00.DAT", std::ios::app) << "; damaged\r\n";
  EXPECT_NE(Spust("wait 60000\nshot kontrola.bmp\nclose\n"), 0);
  EXPECT_FALSE(fs::exists(slozka_ / "DATA__00" / "Nast00.txt"));
  // The window closed at any moment of the check, before the failure is
  // shown, while "CHYBA !" or "PROGRAM NELZE SPUSTIT" stands: a failure too.
  for (int ms = 6000; ms <= 13000; ms += 500)
    EXPECT_EQ(Spust("wait " + std::to_string(ms) + "\nclose\n"), 1) << "closed after " << ms << " ms";
}

// With the wall clock years from the real one, the purge at start and at the
// end keeps the diary the run has just written and deletes only a diary
// older than 30 days.
TEST_F(DorvikBeh, MazaniDenikuSHodinamiDalekoOdSkutecnych) {
  for (const char* start : {"2099-06-01 10:00:00", "2001-06-01 10:00:00"}) {
    SCOPED_TRACE(start);
    for (const auto& [soubor, dni] : {std::pair{"denik_stary.txt", 31}, std::pair{"denik_mlady.txt", 29}}) {
      std::ofstream(slozka_ / "DATA__00" / soubor) << "x";
      const auto cas = fs::file_time_type::clock::now() - std::chrono::hours(24 * dni);
      fs::last_write_time(slozka_ / "DATA__00" / soubor, cas);
    }
    EXPECT_EQ(Spust("wait 20000\nkey ENTER\nwait 2000\nclose\n", start), 0);
    EXPECT_NE(Denik().find("KONEC PROGRAMU"), std::string::npos);
    EXPECT_FALSE(fs::exists(slozka_ / "DATA__00" / "denik_stary.txt"));
    EXPECT_TRUE(fs::exists(slozka_ / "DATA__00" / "denik_mlady.txt"));
  }
}

}  // namespace
