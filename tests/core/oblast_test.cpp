// The area list, the code lists, the area's folders and its constants.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../docasny_adresar.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "tests/profil_vtestu.h"

namespace {

class Oblast : public ::testing::Test {
 protected:
  void SetUp() override { VynulujStavJadra(); }
  void TearDown() override { VynulujStavJadra(); }
};

// The list shows 24 areas in the order of the code list, then 6 empty
// entries.
TEST_F(Oblast, AreaListFollowsTheCodeList) {
  for (long i = 1; i <= 24; ++i) {
    const std::string_view nazev = NazvyOblasti[i];
    ASSERT_GT(nazev.size(), 3u) << i;
    EXPECT_EQ(nazev[2], ' ') << nazev;
    EXPECT_EQ(PoradiKoduVSeznamu(SeznamKoduOblasti, nazev.substr(0, 2)), i) << nazev;
  }
  for (long i = 25; i <= 30; ++i) EXPECT_TRUE(NazvyOblasti[i].empty()) << i;
  EXPECT_EQ(NazvyOblasti[8], "3U Libeň - Kolín po modernizaci + reko Úvaly");
}

// Only whole codes are codes.
TEST_F(Oblast, CodesAreWholeTokens) {
  struct Pripad {
    std::string_view kod;
    long poradi;
  } pripady[] = {{"GW", 1}, {"00", 2}, {"14", 24}, {"3U", 8}, {"0_", 0}, {"_2", 0}, {"W", 0},
                 {"W_", 0}, {"0", 0},  {"", 0},    {"6F", 0}, {"gw", 0}, {"00_01", 0}};
  for (const Pripad& p : pripady) EXPECT_EQ(PoradiKoduVSeznamu(SeznamKoduOblasti, p.kod), p.poradi) << p.kod;
  EXPECT_TRUE(JeKodVSeznamu(OblastiSituaciDleHodiny, "6F"));
  EXPECT_FALSE(JeKodVSeznamu(OblastiStylu0, "0"));
}

TEST_F(Oblast, ConstantsOfTheAreas) {
  struct Pripad {
    const char* kod;
    uint8_t kontrolovanych, styl;
    uint16_t mezDelky, zastaveni;
    const char* texty;
    uint8_t hodinaMax, krok, minutaPevna;
  } pripady[] = {
      {"GW", 4, 1, 1000, 100, "*=   Z2", 22, 2, 1},
      {"00", 3, 0, 700, 120, "*=ZZZZZ", 23, 1, 0},
      {"2N", 4, 1, 1000, 75, "*=ZZZZZ", 23, 1, 1},  // the hour keeps 0..23 by 1, the minute is fixed
      {"03", 3, 1, 500, 120, "*=ZZZZZ", 23, 1, 0},  // the form's defaults
      {"04", 3, 0, 100, 60, "*=ZZZZZ", 23, 1, 0},
      {"05", 5, 1, 1000, 80, "*=   Z1*=   Z3", 22, 2, 1},
      {"6E", 4, 1, 1000, 90, "*=ZZZZZ", 22, 2, 1},
      {"08", 5, 1, 1000, 80, "*=   Z1", 22, 2, 1},
      {"11", 5, 1, 1000, 80, "*=   Z1", 22, 2, 1},
      {"14", 5, 1, 900, 60, "*=   Z3", 22, 2, 1},
      // The editions' areas: five checked files in TELVO-9, three in 3U and 3N.
      {"09", 5, 1, 1000, 80, "*=ZZZZZ", 22, 2, 1},
      {"3U", 3, 1, 1000, 80, "*=ZZZZZ", 23, 1, 0},
      {"3N", 3, 1, 1000, 80, "*=ZZZZZ", 23, 1, 0},
  };
  for (const Pripad& p : pripady) {
    NastavPromenneOblasti(p.kod);
    EXPECT_EQ(PocetKontrolovanychSouboru, p.kontrolovanych) << p.kod;
    EXPECT_EQ(StylKresleni, p.styl) << p.kod;
    EXPECT_EQ(MezDelkyCesty, p.mezDelky) << p.kod;
    EXPECT_EQ(CasZastaveni, p.zastaveni) << p.kod;
    EXPECT_EQ(TextySouprav, p.texty) << p.kod;
    EXPECT_EQ(StartHodinaMax, p.hodinaMax) << p.kod;
    EXPECT_EQ(StartHodinaKrok, p.krok) << p.kod;
    EXPECT_EQ(StartMinutaPevna, p.minutaPevna) << p.kod;
    EXPECT_EQ(MaxRychlostMs, 44.4) << p.kod;
  }
  EXPECT_EQ(TextySouprav.size(), 7u);
  NastavPromenneOblasti("05");
  EXPECT_EQ(TextySouprav.size(), 14u);
  EXPECT_EQ(MnozinaSlucitelnychStanic, "GIKLMNW");
  EXPECT_EQ(KolejeSmeru, "21");
  EXPECT_EQ(PoradiKoleji[0], "24681357");
  EXPECT_EQ(KoeficientUseku2, 0.04);
  NastavPromenneOblasti("2N");
  EXPECT_EQ(PoradiKoleji[1], "31572468");
  EXPECT_EQ(MeritkoRychlosti, 1.23);
  EXPECT_EQ(ZakladIntervaluMimoradnych, 13000);
  NastavPromenneOblasti("02");
  EXPECT_EQ(PredstihPriblizeni, 200);
  EXPECT_TRUE(MnozinaSlucitelnychStanic.empty());
}

// The running-time coefficients that each edition build has fixed: the rows
// of its area.
TEST_F(Oblast, RunningTimeCoefficientsOfTheEditionAreas) {
  struct Pripad {
    const char* kod;
    double sklonTezkych, srazkaStavajicich, meritko;
  } pripady[] = {{"09", 0.035, 0.02, 1.12}, {"3U", 0.06, 0.07, 1}, {"3N", 0.06, 0.07, 1}};
  for (const Pripad& p : pripady) {
    NastavPromenneOblasti(p.kod);
    EXPECT_EQ(KoeficientUseku1, 0.03) << p.kod;
    EXPECT_EQ(KoeficientUseku2, p.sklonTezkych) << p.kod;
    EXPECT_EQ(KoeficientUseku3, p.srazkaStavajicich) << p.kod;
    EXPECT_EQ(KoeficientUseku4, 0.1) << p.kod;
    EXPECT_EQ(MeritkoRychlosti, p.meritko) << p.kod;
    EXPECT_EQ(CasZastaveni, 80) << p.kod;
  }
}

// The rules of an area follow the code as it changes (3U and 09 are the
// editions' areas, 02 one with two fixed sets); a code outside the list has
// none.
TEST_F(Oblast, RulesFollowTheCurrentCode) {
  struct Pripad {
    const char* kod;
    char postrk;
    int mez;
    bool nJakoA;
    std::string_view obraty;
    uint8_t okna[2];
  } pripady[] = {{"3U", 'E', 8, true, "CDEFGH", {32, 0}}, {"09", ' ', -1, false, "", {0, 0}},
                 {"02", 'I', 6, false, "", {47, 99}},     {"W_", ' ', -1, false, "", {0, 0}},
                 {"3N", 'E', 8, true, "CDEFGH", {32, 0}}, {"", ' ', -1, false, "", {0, 0}}};
  for (const Pripad& p : pripady) {
    KodOblasti = p.kod;
    const TPravidlaOblasti& r = PravidlaOblasti();
    EXPECT_EQ(r.stanicePostrku, p.postrk) << p.kod;
    EXPECT_EQ(r.mezOdmitnuti, p.mez) << p.kod;
    EXPECT_EQ(r.vstupNJakoA, p.nJakoA) << p.kod;
    EXPECT_EQ(r.obratyJakoKonec, p.obraty) << p.kod;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(r.pevneSoupravy[i].okno, p.okna[i]) << p.kod;
  }
}

// A code outside the list keeps every default; it does not borrow the first
// row.
TEST_F(Oblast, UnknownCodeKeepsTheDefaults) {
  NastavPromenneOblasti("GW");
  NastavPromenneOblasti("W_");
  EXPECT_EQ(CasZastaveni, 120);
  EXPECT_EQ(MezDelkyCesty, 700);
  EXPECT_EQ(TextySouprav, "*=ZZZZZ");
  EXPECT_TRUE(MnozinaSlucitelnychStanic.empty());
  EXPECT_EQ(PocetKontrolovanychSouboru, 3);
  EXPECT_EQ(StylKresleni, 1);
  EXPECT_EQ(StartHodinaMax, 23);
}

// The folder names are built afresh on every call, and the folders are made
// inside an existing data folder only.
TEST_F(Oblast, FoldersOfTheArea) {
  DocasnyAdresar adresar;
  NastavAdresareOblasti("00");
  EXPECT_EQ(AdresarDat, "DATA__00\\");
  EXPECT_EQ(AdresarZaznamu, "DATA__00\\ZAZN_00\\");
  EXPECT_EQ(AdresarArchivu, "DATA__00\\Archiv_obrazu_00\\");
  EXPECT_FALSE(std::filesystem::exists(adresar.Cesta() / "DATA__00"));
  EXPECT_FALSE(std::filesystem::exists(adresar.Cesta() / "ZAZN_00"));

  std::filesystem::create_directory(adresar.Cesta() / "DATA__00");
  NastavAdresareOblasti("00x");
  NastavAdresareOblasti("00");
  EXPECT_EQ(AdresarDat, "DATA__00\\");
  EXPECT_EQ(AdresarZaznamu, "DATA__00\\ZAZN_00\\");
  EXPECT_TRUE(std::filesystem::is_directory(adresar.Cesta() / "DATA__00" / "ZAZN_00" / "00"));
  EXPECT_TRUE(std::filesystem::is_directory(adresar.Cesta() / "DATA__00" / "Archiv_obrazu_00"));
}

// An edition keeps everything in the program folder and its saved
// situations in "ZAZN\"; it makes no folder here.
TEST_F(Oblast, FoldersOfAnEdition) {
  DocasnyAdresar adresar;
  for (const ProfilSestaveni* p : kProfilyEdic) {
    ProfilVTestu profil(*p);
    NastavAdresareOblasti(p->kodOblasti);
    EXPECT_EQ(AdresarDat, "") << p->program;
    EXPECT_EQ(AdresarZaznamu, "ZAZN\\") << p->program;
    EXPECT_EQ(AdresarArchivu, "") << p->program;
  }
  EXPECT_TRUE(std::filesystem::is_empty(adresar.Cesta()));
}

}  // namespace
