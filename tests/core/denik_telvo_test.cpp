// The editions' diary and purge: the opening banner byte for byte in each
// build, and the purge of a program folder: its masks, its ages, the saved
// situations of old folders, the empty folders, links never followed.
#include "core/denik_telvo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/denik.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "platform/app.h"
#include "tests/core/stari_souboru.h"
#include "tests/docasny_adresar.h"
#include "tests/obsah_souboru.h"
#include "tests/profil_vtestu.h"

namespace {

namespace fs = std::filesystem;

class DenikEdice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    ::setenv("SIM_START", "2026-03-10 09:00:00", 1);
    plat::app::InitForTests();
    VynulujStavJadra();
    KodOblasti = GetParam()->kodOblasti;
    NastavAdresareOblasti(KodOblasti);
    NastavPromenneOblasti(KodOblasti);
  }
  void TearDown() override {
    UzavriDenik();
    VynulujStavJadra();
    ::unsetenv("SIM_START");
    plat::app::InitForTests();
  }
  ProfilVTestu profil_{*GetParam()};
  DocasnyAdresar adresar_;
};

TEST_P(DenikEdice, BannersInTheProgramFolder) {
  adresar_.Zapis("Nast" + KodOblasti + ".txt", "ry=2\r\n");
  TextySouprav = "*=   Z1";
  CekaNaCelouSekundu = 1;
  ZahajDenik();
  ASSERT_EQ(DenikOtevren, 1);
  EXPECT_EQ(SplneniOtevreno, 1);
  EXPECT_EQ(NastaveniOtevreno, 1);
  EXPECT_EQ(TextySouprav, "*=ZZZZZ");
  EXPECT_EQ(CekaNaCelouSekundu, 0);
  UzavriDenik();
  const std::string nazev = GetParam()->sestaveni == Sestaveni::Telvo9 ? "  TELVO-9" : GetParam()->nazevVDeniku;
  const std::string hvezdy(40, '*');
  const std::string cas = "*       10.03.2026,09:00:00 SE\xC8        *";
  EXPECT_EQ(ObsahSouboru("denik.txt"), hvezdy + "\r\n*       START PROGRAMU " + nazev + "       *\r\n" + cas + "\r\n" +
                                           hvezdy + "\r\nVerze 3.42\r\n" + hvezdy + "\r\n*       KONEC PROGRAMU " +
                                           nazev + "       *\r\n" + cas + "\r\n" + hvezdy + "\r\n \r\n");
  EXPECT_EQ(nazev.size(), 9u);
  EXPECT_TRUE(fs::exists("splng" + KodOblasti + ".txt"));
}

INSTANTIATE_TEST_SUITE_P(Edice, DenikEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

class PurgeEdice : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::app::InitForTests();
    VynulujStavJadra();
    KodOblasti = "09";
    NastavAdresareOblasti(KodOblasti);
    adresar_.Zapis("topo09.dat");
  }
  void TearDown() override { VynulujStavJadra(); }
  // A file (or, with a '/' at the end, a folder) of the given age in days.
  void Soubor(const std::string& jmeno, double dni) {
    if (jmeno.back() == '/')
      fs::create_directories(jmeno);
    else
      adresar_.Zapis(jmeno);
    Zestarni(jmeno.back() == '/' ? jmeno.substr(0, jmeno.size() - 1) : jmeno, dni);
  }
  ProfilVTestu profil_{kProfilTelvo9};
  DocasnyAdresar adresar_;
};

TEST_F(PurgeEdice, MasksAgesOldFoldersAndEmptyFolders) {
  struct Pripad {
    const char* jmeno;
    double dni;
    bool zustane;
  } pripady[] = {
      // The autosaves; the slots are no autosaves.
      {"ZAZN/ZAZ_09_1.342", 8, false},
      {"ZAZN/ZAZ_09_2.342", 6, true},
      {"ZAZN/ZAZ_09A.342", 30, true},
      // Dated records and fulfilment logs of the program folder.
      {"2025_12_01.txt", 8, false},
      {"2025_12_01.dat", 8, true},
      {"1999_12_01.txt", 8, true},
      {"splng09.txt", 8, false},
      {"spln", 8, false},
      {"splng09.txt.bak", 6, true},
      // Neither the diary nor the settings nor the area's data.
      {"denik.txt", 40, true},
      {"Nast09.txt", 100, true},
      {"GVD_09.DAT", 100, true},
      // Of this area's "Sim" entries of ZAZN: old files go; an old folder
      // loses the saved situations of this version, any age.
      {"ZAZN/Sim09log.txt", 8, false},
      {"ZAZN/Sim09log2.txt", 6, true},
      {"ZAZN/Sim09stary/a.342", 1, false},
      {"ZAZN/Sim09stary/b.txt", 30, true},
      {"ZAZN/Sim3Ustary/a.342", 30, true},
  };
  for (const Pripad& p : pripady) Soubor(p.jmeno, p.dni);
  Soubor("ZAZN/Sim09stary/", 8);
  Soubor("ZAZN/Sim09prazdny/", 0.5);
  Soubor("ZAZN/Sim3Uprazdny/", 8);
  // A folder emptied by the purge goes at once.
  Soubor("ZAZN/Sim09vyprazdneny/a.342", 2);
  Soubor("ZAZN/Sim09vyprazdneny/", 9);

  SmazStareDeniky();

  for (const Pripad& p : pripady) EXPECT_EQ(fs::exists(p.jmeno), p.zustane) << p.jmeno;
  EXPECT_TRUE(fs::is_directory("ZAZN/Sim09stary"));  // not empty
  EXPECT_FALSE(fs::exists("ZAZN/Sim09prazdny"));
  EXPECT_FALSE(fs::exists("ZAZN/Sim09vyprazdneny"));
  EXPECT_TRUE(fs::is_directory("ZAZN/Sim3Uprazdny"));
}

// Links are removed themselves at most, never entered: an old link goes,
// what it points to stays; a link to an empty folder outside is no folder.
TEST_F(PurgeEdice, NoLinkFollowed) {
  DocasnyAdresar venku;
  const fs::path mimo = venku.Cesta();
  fs::current_path(adresar_.Cesta());
  venku.Zapis("stary/a.342");
  fs::create_directories(mimo / "prazdny");
  Zestarni(mimo / "stary" / "a.342", 30);
  Zestarni(mimo / "stary", 30);
  fs::create_directories("ZAZN");
  fs::create_directory_symlink(mimo / "stary", "ZAZN/Sim09odkaz");
  fs::create_directory_symlink(mimo / "prazdny", "ZAZN/Sim09prazdny");
  fs::create_symlink(mimo / "stary" / "a.342", "spln_odkaz");
  Zestarni("ZAZN/Sim09odkaz", 30);
  Zestarni("spln_odkaz", 30);

  SmazStareDeniky();

  EXPECT_FALSE(fs::is_symlink(fs::symlink_status("ZAZN/Sim09odkaz")));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status("spln_odkaz")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("ZAZN/Sim09prazdny")));  // young: it stays
  EXPECT_TRUE(fs::exists(mimo / "stary" / "a.342"));
  EXPECT_TRUE(fs::is_directory(mimo / "prazdny"));
}

// Started outside its program folder (no topology of the area there), the
// program deletes nothing.
TEST_F(PurgeEdice, NothingOutsideTheProgramFolder) {
  fs::remove("topo09.dat");
  Soubor("splng09.txt", 30);
  Soubor("2025_12_01.txt", 30);
  Soubor("ZAZN/Sim09prazdny/", 30);
  SmazStareDeniky();
  EXPECT_TRUE(fs::exists("splng09.txt"));
  EXPECT_TRUE(fs::exists("2025_12_01.txt"));
  EXPECT_TRUE(fs::exists("ZAZN/Sim09prazdny"));
}

}  // namespace
