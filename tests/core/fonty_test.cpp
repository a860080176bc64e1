// Fonts that cannot be read: the dark-green sign for a second as before, and
// every face that could not be read named on standard error (once) and in
// every diary, with the file tried and the package that installs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../docasny_adresar.h"
#include "core/denik.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "platform/app.h"
#include "platform/font.h"
#include "tests/obsah_souboru.h"
#include "tests/profil_vtestu.h"

namespace {

namespace fs = std::filesystem;

class Fonty : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::app::InitForTests();
    VynulujStavJadra();
    KodOblasti = "00";
    AdresarDat = "DATA__00\\";
    fs::create_directories("DATA__00");
    // A private font folder: spec8's file whole, spec5's damaged, the
    // others missing.
    fs::create_directories("f");
    fs::copy_file("/usr/share/fonts/X11/misc/6x10.pcf.gz", "f/6x10.pcf.gz");
    std::ofstream("f/5x8.pcf.gz") << "not a font";
    plat::UseFontFolder((adresar_.Cesta() / "f").string());
  }
  void TearDown() override {
    plat::UseFontFolder("");
    plat::LoadFonts();
    VynulujStavJadra();
  }

  DocasnyAdresar adresar_;
};

TEST_F(Fonty, NenactenyFontSeJmenujeNaVystupuIVDeniku) {
  const std::string slozka = (adresar_.Cesta() / "f").string() + "/";
  // face, file, reason
  const struct {
    const char* font;
    const char* soubor;
    const char* duvod;
  } chybne[] = {
      {"spec5", "5x8.pcf.gz", "not a PCF font"},          {"Fixedsys", "8x13.pcf.gz", "No such file"},
      {"Form", "6x13.pcf.gz", "No such file"},            {"Courier", "6x13.pcf.gz", "No such file"},
      {"Arial7", "5x8.pcf.gz", "not a PCF font"},
  };

  const int64_t t0 = plat::app::TickMs();
  ::testing::internal::CaptureStderr();
  InstalujFonty();
  InstalujFonty();  // a second activation names nothing again
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  // The sign: dark green, a second for each font file of the run, each time.
  EXPECT_EQ(plat::app::MainWindow().Color(), plat::RgbOf(0x00, 0x80, 0x00));
  EXPECT_EQ(plat::app::TickMs() - t0, 8 * 1000);

  int radku = 0;
  for (char c : chyby) radku += c == '\n';
  EXPECT_EQ(radku, 5) << chyby;
  for (const auto& c : chybne) {
    const std::string radek = std::string("program: font ") + c.font + " not read from " + slozka + c.soubor + " (";
    const size_t kde = chyby.find(radek);
    ASSERT_NE(kde, std::string::npos) << radek << "\n" << chyby;
    const std::string zbytek = chyby.substr(kde, chyby.find('\n', kde) - kde);
    EXPECT_NE(zbytek.find(c.duvod), std::string::npos) << zbytek;
    EXPECT_NE(zbytek.find("the Debian package xfonts-base installs it"), std::string::npos) << zbytek;
  }
  EXPECT_EQ(chyby.find("font spec8 "), std::string::npos);
  EXPECT_EQ(chyby.find("font Arial11 "), std::string::npos);

  // Every diary names them after its opening banner.
  for (int beh = 0; beh < 2; ++beh) {
    ZahajDenik();
    UzavriDenik();
    const std::string denik = ObsahSouboru("DATA__00/denik.txt");
    for (const auto& c : chybne)
      EXPECT_NE(denik.find(std::string("\r\nFONT ") + c.font + " NENACTEN, BALICEK xfonts-base: " + slozka + c.soubor +
                           "\r\n"),
                std::string::npos)
          << denik;
    EXPECT_LT(denik.find("Verze "), denik.find("FONT "));
    EXPECT_EQ(denik.find("FONT spec8 "), std::string::npos);
  }
}

TEST_F(Fonty, EdiceBezZnameniANezavedenyFontVDeniku) {
  const std::string slozka = (adresar_.Cesta() / "f").string() + "/";
  for (const ProfilSestaveni* profil : kProfilyEdic) {
    SCOPED_TRACE(profil->program);
    ProfilVTestu vTestu(*profil);
    ChybyFontuOhlaseny = 0;
    plat::app::MainWindow().SetColor(plat::RgbOf(0, 0, 0));
    const int64_t t0 = plat::app::TickMs();
    ::testing::internal::CaptureStderr();
    for (const char* soubor : kFontyBehu) InstalujFont(soubor);
    const std::string chyby = ::testing::internal::GetCapturedStderr();
    // No sign and no wait; standard error names the faces once.
    EXPECT_EQ(plat::app::MainWindow().Color(), plat::RgbOf(0, 0, 0));
    EXPECT_EQ(plat::app::TickMs(), t0);
    EXPECT_NE(chyby.find("font spec5 not read from " + slozka + "5x8.pcf.gz"), std::string::npos) << chyby;

    ZahajDenik();
    UzavriDenik();
    const std::string denik = ObsahSouboru("DATA__00/denik.txt");
    for (const char* soubor : {"5x8.pcf.gz", "8x13.pcf.gz", "6x13.pcf.gz"}) {
      const std::string radek = "\r\nNezaveden font " + slozka + soubor + "\r\n";
      const size_t kde = denik.find(radek);
      EXPECT_NE(kde, std::string::npos) << radek << denik;
      EXPECT_EQ(denik.find(radek, kde + 1), std::string::npos) << "twice: " << radek;
    }
    EXPECT_EQ(denik.find("FONT "), std::string::npos);
    EXPECT_EQ(denik.find("6x10.pcf.gz"), std::string::npos);
  }
}

}  // namespace
