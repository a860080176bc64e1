// The graph window in the real program, run headless from a script: SPACE
// opens it over the panel while the clock runs on, keys change the view, the
// menu exports the day, ESC closes it, and so does the desktop's close.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bmp.h"
#include "platform/cp1250.h"
#include "platform/font.h"
#include "platform/forms.h"
#include "tests/platform/app_fixture.h"
#include "tests/reference.h"
#include "tests/ui/dorvik_fixture.h"
#include "tests/ui/panel_nastaveni_mista.h"

namespace {

using dorvikbeh::DorvikBeh;
namespace fs = std::filesystem;

class DorvikGVD : public DorvikBeh {};

// The window lies at (0, 0) with a caption bar and a menu bar of the form's
// font above its client area.
int VyskaPruhu() { return plat::FontByName("MS Sans Serif").height + 6; }

// The middle of the top menu item `i` and of the first item it opens.
void BodyNabidky(int i, int& x, int& y, int& xPolozky, int& yPolozky) {
  plat::LoadFonts();
  const std::vector<std::string> polozky = {"Nastavení", "O 1 hod. vzad", "O 1 hod. vpřed", "Čas simulace",
                                            "Výstupní sestavy"};
  plat::FontSpec pismo;
  int levy = 2;
  for (int k = 0; k < i; ++k) levy += pismo.TextWidth(polozky[size_t(k)]) + 12;
  x = levy + 10;
  y = VyskaPruhu() + VyskaPruhu() / 2;
  xPolozky = levy + 20;
  yPolozky = 2 * VyskaPruhu() + 2 + VyskaPruhu() / 2;
}

bool OknoGrafu(const apptest::Bmp24& obraz) { return obraz.Pixel(500, 8) == plat::colors::kCaption; }

TEST_F(DorvikGVD, MezeraOtviraGrafKlavesyMenuExportAEsc) {
  int xMenu = 0, yMenu = 0, xExport = 0, yExport = 0;
  BodyNabidky(4, xMenu, yMenu, xExport, yExport);
  const std::string skript =
      "wait 20000\n"
      "key SPACE\nwait 100\nshot nastaveni.bmp\n"  // the settings panel is open: nothing
      "key ENTER\nwait 1000\n"
      "key SPACE\nwait 100\nshot brzy.bmp\n"  // in the first two simulated seconds: nothing
      "wait 2000\n"
      "key SPACE\nwait 500\nshot otevreno.bmp\n"
      "key 3\nwait 100\nkey RIGHT\nwait 100\nshot pohled.bmp\n"
      "wait 65000\nshot minuta.bmp\n"
      "click " + std::to_string(xMenu) + " " + std::to_string(yMenu) + "\nwait 100\n"
      "click " + std::to_string(xExport) + " " + std::to_string(yExport) + "\nwait 100\nshot export.bmp\n"
      "key ESC\nwait 1000\nshot panel.bmp\n"
      "close\n";
  ASSERT_EQ(Spust(skript), 0);
  apptest::Bmp24 nastaveni, brzy, otevreno, pohled, minuta, exportovano, panel;
  ASSERT_TRUE(nastaveni.Load((slozka_ / "nastaveni.bmp").string()));
  ASSERT_TRUE(brzy.Load((slozka_ / "brzy.bmp").string()));
  ASSERT_TRUE(otevreno.Load((slozka_ / "otevreno.bmp").string()));
  ASSERT_TRUE(pohled.Load((slozka_ / "pohled.bmp").string()));
  ASSERT_TRUE(minuta.Load((slozka_ / "minuta.bmp").string()));
  ASSERT_TRUE(exportovano.Load((slozka_ / "export.bmp").string()));
  ASSERT_TRUE(panel.Load((slozka_ / "panel.bmp").string()));

  EXPECT_FALSE(OknoGrafu(nastaveni));
  EXPECT_FALSE(OknoGrafu(brzy));
  EXPECT_TRUE(OknoGrafu(otevreno));
  const int y0 = 2 * VyskaPruhu();  // the image's top in the window
  EXPECT_EQ(otevreno.Pixel(400, y0 + 522), plat::RgbOf(255, 255, 255));

  // Range 3 h from 10:00 (the view opened at 9:00, RIGHT moved it): lines
  // every 50 pixels, the hour labels 10, 11 ...; the now line at 10:00.
  const plat::Rgb mrizka = plat::RgbOf(0xE8, 0xA8, 0x00), cas = plat::RgbOf(0x30, 0x90, 0x90);
  EXPECT_EQ(pohled.Pixel(112, y0 + 300), mrizka);
  EXPECT_EQ(pohled.Pixel(62, y0 + 300), cas);
  plat::Canvas popis(60, 16, 0xFFFFFF);
  popis.Text(55 - 40, 0, 0, plat::FontByName("Courier", 10), "10", plat::TextStyle{.bold = true});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(pohled.Pixel(40 + x, y0 + y), popis.Pixel(x, y)) << x << "," << y;

  // A simulated minute later the clock has moved the now line: the
  // simulation ran on behind the window, which redrew itself.
  EXPECT_EQ(minuta.Pixel(62, y0 + 300), mrizka);
  EXPECT_EQ(minuta.Pixel(67, y0 + 300), cas);

  // The export: eight slices of the range 3 h, its message, the view back
  // as it was.
  for (const char* nazev : {"G00_00-03.bmp", "G00_03-06.bmp", "G00_06-09.bmp", "G00_09-12.bmp", "G00_12-15.bmp",
                            "G00_15-18.bmp", "G00_18-21.bmp", "G00_21-00.bmp"}) {
    SCOPED_TRACE(nazev);
    apptest::Bmp24 vyrez;
    ASSERT_TRUE(vyrez.Load((slozka_ / "DATA_NJR" / "VYSTUPY" / nazev).string()));
    EXPECT_EQ(vyrez.Width(), 1024);
    EXPECT_EQ(vyrez.Height(), 900);
    EXPECT_EQ(vyrez.Bits(), 8);
  }
  EXPECT_NE(plat::Utf8ToCp1250(Chyby()).find("Vytvořené bitmapy uloženy v adr. DATA_NJR\\VYSTUPY"), std::string::npos)
      << Chyby();
  EXPECT_EQ(exportovano.Pixel(112, y0 + 300), mrizka);
  EXPECT_EQ(exportovano.Pixel(67, y0 + 300), cas);
  plat::Canvas vyrez;
  ASSERT_TRUE(plat::LoadBmp((slozka_ / "DATA_NJR" / "VYSTUPY" / "G00_09-12.bmp").string(), vyrez));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(vyrez, fs::path(SIM_TEST_DIR) / "gvdwindow" / "reference" / "G00_09-12.bmp",
                                       zapsano));

  // ESC closed the window; the panel came back.
  EXPECT_FALSE(OknoGrafu(panel));
  EXPECT_EQ(panel.Pixel(400, y0 + 522), plat::RgbOf(0, 0, 0));
  if (zapsano) GTEST_SKIP() << "reference written";
}

// The clock at the header's left.
bool StejneHodiny(const apptest::Bmp24& a, const apptest::Bmp24& b) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// A close request while the graph window is open (the window manager's
// Alt+F4, which the program never sees as a key) takes the user back to
// the panel as ESC does, with the run going on; the next close ends the
// run as Alt+F4 does, saving it as the ticked box asks.
TEST_F(DorvikGVD, ZavreniOknaVraciKSimulaciDalsiKonciBeh) {
  ZakladniRozlozeni();
  const panelnastaveni::Mista m = panelnastaveni::NactiMista();
  const auto bod = [](panelnastaveni::Bod b) { return std::to_string(b.x) + " " + std::to_string(b.y); };
  const std::string skript = "wait 20000\nclick " + bod(m.ulozit) + "\nwait 300\nclick " + bod(m.start) +
                             "\nwait 3000\n"
                             "key SPACE\nwait 500\nshot otevreno.bmp\n"
                             "close\nwait 1000\nshot zavreno.bmp\nwait 2000\nshot dale.bmp\n"
                             "close\nwait 1000\n";
  ASSERT_EQ(Spust(skript), 0) << Chyby();
  const apptest::Bmp24 otevreno = Snimek("otevreno.bmp"), zavreno = Snimek("zavreno.bmp"), dale = Snimek("dale.bmp");
  ASSERT_TRUE(OknoGrafu(otevreno));
  EXPECT_FALSE(OknoGrafu(zavreno));
  EXPECT_FALSE(OknoGrafu(dale));
  const int y0 = 2 * VyskaPruhu();
  EXPECT_EQ(zavreno.Pixel(400, y0 + 522), plat::RgbOf(0, 0, 0));
  EXPECT_FALSE(StejneHodiny(zavreno, dale)) << "the run goes on behind the panel";

  // The second close ended the run in order: one slot, named in the diary.
  std::vector<std::string> sloty;
  for (const auto& e : fs::directory_iterator(slozka_ / "DATA__00" / "ZAZN_00"))
    if (e.is_regular_file()) sloty.push_back(e.path().filename().string());
  ASSERT_EQ(sloty.size(), 1u);
  EXPECT_NE(Denik().find("SITUACE ULOZENA DO SOUBORU DATA__00\\ZAZN_00\\" + sloty[0]), std::string::npos) << Denik();
}

// How far the picture of the window's client area in `po` lies scrolled
// from that in `pred`: the least shift down (or sideways) that makes the
// two agree where they overlap by at least a quarter; -1 when none does.
int Posun(const apptest::Bmp24& pred, const apptest::Bmp24& po, const plat::Rect& klient, bool bokem) {
  const int delka = bokem ? klient.Width() : klient.Height();
  for (int s = 0; s <= delka * 3 / 4; ++s) {
    bool shoda = true;
    for (int y = klient.top; shoda && y < klient.bottom - (bokem ? 0 : s); ++y)
      for (int x = klient.left; shoda && x < klient.right - (bokem ? s : 0); ++x)
        shoda = po.Pixel(x, y) == pred.Pixel(bokem ? x + s : x, bokem ? y : y + s);
    if (shoda) return s;
  }
  return -1;
}

// The graph is taller and wider than its window (ranges 1024 and 1200 in
// a window over the whole 800 x 600 panel): the wheel scrolls it three lines of 8 pixels a
// notch, down and up over the picture and sideways over the horizontal bar;
// the thumb follows a drag; neither goes past the ends.
TEST_F(DorvikGVD, KoleckoATazeniPosouvajiGrafVMezich) {
  ZakladniRozlozeni();
  const int v = VyskaPruhu();
  const plat::Rect klient{0, 2 * v, 800 - plat::kScrollBarSize, 600 - plat::kScrollBarSize};
  const int stranka = klient.Height(), dole = 1024 - stranka;
  const int draha = stranka - 2 * plat::kScrollBarSize, jezdec = draha * stranka / 1024;
  const int xLisy = klient.right + plat::kScrollBarSize / 2, yJezdce = klient.top + plat::kScrollBarSize + jezdec / 2;
  const int tah = 100;
  const auto bod = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
  const std::string skript =
      "wait 20000\nkey ENTER\nwait 3000\nkey SPACE\nwait 500\nshot nahore.bmp\n"
      "wheel 400 300 2\nwait 100\nshot dve.bmp\n"
      "wheel 400 300 -1\nwait 100\nshot jedna.bmp\n"
      "wheel 400 300 1000\nwait 100\nshot dole.bmp\n"
      "wheel 400 300 1\nwait 100\nshot jeste.bmp\n"
      "wheel 400 300 -2\nwait 100\nshot zpet.bmp\n"
      "wheel 400 300 -1000\nwait 100\nshot zase.bmp\n"
      "press " + bod(xLisy, yJezdce) + "\nmove " + bod(xLisy, yJezdce + tah) + "\nwait 100\nshot tah.bmp\n"
      "move " + bod(xLisy - 60, 599) + "\nwait 100\nshot tahdole.bmp\n"
      "release " + bod(xLisy - 60, 599) + "\nmove " + bod(xLisy, yJezdce) + "\nwait 100\nshot pusteno.bmp\n"
      "wheel 400 " + std::to_string(klient.bottom + 8) + " 1\nwait 100\nshot bokem.bmp\n"
      "key ESC\nwait 500\nclose\n";
  ASSERT_EQ(Spust(skript), 0) << Chyby();
  const apptest::Bmp24 nahore = Snimek("nahore.bmp"), dve = Snimek("dve.bmp"), jedna = Snimek("jedna.bmp"),
                       dolni = Snimek("dole.bmp"), jeste = Snimek("jeste.bmp"), zpet = Snimek("zpet.bmp"),
                       zase = Snimek("zase.bmp"), tazeno = Snimek("tah.bmp"), tahdole = Snimek("tahdole.bmp"),
                       pusteno = Snimek("pusteno.bmp"), bokem = Snimek("bokem.bmp");
  ASSERT_TRUE(OknoGrafu(nahore));
  ASSERT_EQ(nahore.Width(), 800);
  EXPECT_EQ(Posun(nahore, dve, klient, false), 48);
  EXPECT_EQ(Posun(nahore, jedna, klient, false), 24);
  // At the end a further notch moves nothing, and two notches back move
  // two notches: the view stood at the end, not past it.
  EXPECT_EQ(Posun(dolni, jeste, klient, false), 0);
  EXPECT_EQ(Posun(zpet, dolni, klient, false), 48);
  EXPECT_EQ(Posun(zase, nahore, klient, false), 0);
  // There the thumb's lower edge meets the down arrow.
  const int nadSipkou = klient.bottom - plat::kScrollBarSize - 1;
  EXPECT_EQ(dolni.Pixel(xLisy, nadSipkou), plat::colors::kDarkShadow);
  EXPECT_EQ(nahore.Pixel(xLisy, nadSipkou), plat::colors::kLight);
  // The thumb dragged by 100 pixels of its free travel: the view by as much
  // of the range; dragged past the end (and off the bar), the view stands
  // at the end; the release ends the drag.
  EXPECT_NEAR(Posun(nahore, tazeno, klient, false), tah * dole / (draha - jezdec), 1);
  EXPECT_EQ(Posun(dolni, tahdole, klient, false), 0);
  EXPECT_EQ(Posun(tahdole, pusteno, klient, false), 0);
  EXPECT_EQ(Posun(pusteno, bokem, klient, true), 24);
}

}  // namespace
