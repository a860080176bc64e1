// The screenshot: its name from the PC time of the last tick and the
// version, the panel's canvas as wide as the layout, the message naming
// only the file, and a file that cannot be written said so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../docasny_adresar.h"
#include "../panel/platno_pomoc.h"
#include "../profil_vtestu.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "platform/bmp.h"
#include "ui/najeti.h"
#include "ui/povely.h"

namespace {

namespace fs = std::filesystem;
using panel_test::JakoKresba;

class Snimek : public ::testing::Test {
 protected:
  void SetUp() override {
    panel_test::PripravPanel();
    KodOblasti = "05";
    AdresarArchivu = "DATA__05\\Archiv_obrazu_05\\";
    fs::create_directories(adresar_.Cesta() / "DATA__05" / "Archiv_obrazu_05");
    CasPC.den = 13;
    CasPC.mesic = 12;
    CasPC.rok = 2026;
    CasPC.hodina = 20;
    CasPC.minuta = 15;
    CasPC.sekunda = 30;
  }
  void TearDown() override { VynulujStavVsech(); }
  static fs::path Soubor(const std::string& jmeno) { return fs::path("DATA__05") / "Archiv_obrazu_05" / jmeno; }

  DocasnyAdresar adresar_;
};

TEST_F(Snimek, UlozPlatnoPodleRozlozeniAOhlasJmeno) {
  for (int sirka : {800, 960}) {
    SCOPED_TRACE(sirka);
    SirkaRozlozeni = SirkaKresleni = uint16_t(sirka);
    plat::app::MainWindow().SetClientSize(sirka, 600);
    PaintBox1().Fill(0);
    Obdelnik(10, 10, 50, 30, 12);
    Obdelnik(sirka - 20, 580, sirka - 1, 599, 14);
    const plat::Canvas platno = PaintBox1();

    UlozObrazPanelu(false);
    const std::string jmeno = "Obl_05_131226-201530_109.bmp";
    plat::Canvas ulozeny;
    ASSERT_TRUE(plat::LoadBmp(Soubor(jmeno).string(), ulozeny));
    EXPECT_EQ(ulozeny.Width(), sirka);
    EXPECT_EQ(ulozeny.Height(), 600);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < sirka; ++x)
        ASSERT_EQ(ulozeny.Pixel(x, y) & 0xFFFFFF, platno.Pixel(x, y) & 0xFFFFFF) << x << ", " << y;
    EXPECT_TRUE(JakoKresba(0, 566, 399, 587, [&] { Hlaseni("SOUBOR " + jmeno + " BYL ULOŽEN", 3); }));
  }
  // Another second, another file; the quiet form shows nothing.
  CasPC.sekunda = 31;
  SmazHlaseni(0);
  UlozObrazPanelu(true);
  EXPECT_TRUE(fs::exists(Soubor("Obl_05_131226-201531_109.bmp")));
  EXPECT_TRUE(panel_test::JeCerne(0, 566, 399, 587));
}

TEST_F(Snimek, NezapsanySouborNeniOhlasenJakoUlozeny) {
  fs::remove_all(fs::path("DATA__05") / "Archiv_obrazu_05");
  std::ofstream(fs::path("DATA__05") / "Archiv_obrazu_05") << "not a folder";
  UlozObrazPanelu(false);
  EXPECT_TRUE(JakoKresba(0, 566, 399, 587,
                         [] { Hlaseni("SOUBOR Obl_05_131226-201530_109.bmp NELZE ULOŽIT", 3); }));
}

// The editions name the picture by the area and the time alone and write
// it into the program folder, the version shown first; a second picture of
// the same second replaces the first.
TEST_F(Snimek, EdiceDoSlozkyProgramuBezCislicVerze) {
  for (const ProfilSestaveni* p : kProfilyEdic) {
    SCOPED_TRACE(p->program);
    ProfilVTestu profil(*p);
    KodOblasti = p->kodOblasti;
    SirkaRozlozeni = SirkaKresleni = 800;
    PaintBox1().Fill(0);
    Obdelnik(10, 10, 50, 30, 12);
    const std::string jmeno = "Obl_" + KodOblasti + "_131226-201530.bmp";
    UlozObrazPanelu(false);
    EXPECT_TRUE(JakoKresba(0, 566, 399, 587, [&] {
      Hlaseni("V. 3.42", 1);
      Hlaseni("SOUBOR " + jmeno + " BYL ULOŽEN", 3);
    }));
    plat::Canvas prvni;
    ASSERT_TRUE(plat::LoadBmp(jmeno, prvni));
    EXPECT_EQ(prvni.Pixel(20, 20) & 0xFFFFFF, PaintBox1().Pixel(20, 20) & 0xFFFFFF);
    EXPECT_EQ(prvni.Width(), 800);
    Obdelnik(10, 10, 50, 30, 10);
    UlozObrazPanelu(true);
    plat::Canvas druhy;
    ASSERT_TRUE(plat::LoadBmp(jmeno, druhy));
    EXPECT_NE(druhy.Pixel(20, 20), prvni.Pixel(20, 20));
    EXPECT_FALSE(fs::exists(Soubor(jmeno)));
  }
  // A file that cannot be written is said so.
  ProfilVTestu profil(kProfilTelvo9);
  KodOblasti = "09";
  fs::remove("Obl_09_131226-201530.bmp");
  fs::create_directory("Obl_09_131226-201530.bmp");
  SmazHlaseni(0);
  UlozObrazPanelu(false);
  EXPECT_TRUE(JakoKresba(0, 566, 399, 587, [] {
    Hlaseni("V. 3.42", 1);
    Hlaseni("SOUBOR Obl_09_131226-201530.bmp NELZE ULOŽIT", 3);
  }));
}

TEST_F(Snimek, HorniRadekZpravyNaInformacniRadek) {
  Hlaseni("HORNI RADEK", 3);
  Text(402, 568, 15, "LOG", "spec8");
  PosunRadkyZprav();
  for (int y = 0; y < 11; ++y) {
    EXPECT_EQ(panel_test::Radek(0, 398, 589 + y), panel_test::Radek(0, 398, 566 + y)) << y;
    EXPECT_EQ(BarvaBodu(399, 589 + y), 0);
  }
  EXPECT_EQ(panel_test::Radek(0, 398, 588), std::string(399, '.'));
}

}  // namespace
