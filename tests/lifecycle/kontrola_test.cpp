// The data-file check: sums, sysvars.txt lines, the check screen and its
// outcome, the override by the month's number or the service access code,
// the timetable rewrite and the report gkdat.txt.



#include "../docasny_adresar.h"
#include "core/denik.h"
#include "core/kontrola.h"
#include "core/stav.h"
#include "lifecycle/kontrola_dat.h"
#include "lifecycle/zivot.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/lifecycle/body_panelu.h"
#include "tests/obsah_souboru.h"
#include "tests/spusteni_s_argumentem.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A timetable line as the file has it: 145 characters, the last one the
// line's end mark.
std::string RadekGVD(const std::string& zacatek, int delka = 145) {
  std::string r = zacatek;
  r.resize(size_t(delka - 1), ' ');
  return r + ".";
}

class Kontrola : public ::testing::Test {
 protected:
  void SetUp() override {
    // The wall clock reads March.
    ::setenv("SIM_START", "2026-03-10 09:00:00", 1);
    plat::app::InitForTests();
    Vynuluj();
    KodOblasti = "00";
    AdresarDat = "DATA__00\\";
    SirkaRozlozeni = 800;
    RozlozeniPovoleno = 1;
    PocetKontrolovanychSouboru = 3;
    gvd_ = RadekGVD("   501 0810 Os   D B 11 S 12") + "\r\n" + RadekGVD(" 6101 0825 Mn   C D 17 L 30") + "\r\n";
    adresar_.Zapis("DATA__00/GVD_00.DAT", gvd_);
    adresar_.Zapis("DATA__00/TOPO00.DAT", "9001,A,...\r\n");
    adresar_.Zapis("DATA__00/TITL00.JPG", std::string("\xFF\xD8\xFF\xD9", 4));
    adresar_.Zapis("DATA__00/SO960_00.DAT", "#K01,1,2,3,4,5,6,7\r\n");
    ZapisSysvars();
  }
  void TearDown() override {
    Vynuluj();
    ::unsetenv("SIM_SCRIPT");
    ::unsetenv("SIM_START");
    plat::app::InitForTests();
  }
  static void Vynuluj() {
    VynulujStavJadra();
    VynulujStavPanelu();
    PozadavekKonce = PozadavekUkonceni = 0;
  }

  // sysvars.txt with the line that the files as they are now pass with.
  void ZapisSysvars(const std::string& dalsi = "") {
    adresar_.Zapis("sysvars.txt", dalsi + SestavRadekSysvars("00") + "\r\n");
  }

  void SpustSArgumentem(const std::string& argument) { ::SpustSArgumentem(adresar_, "Dorvik", argument); }

  uint8_t Zkontroluj() {
    uint8_t ok = 7;
    ZkontrolujDatoveSoubory(ok);
    return ok;
  }

  DocasnyAdresar adresar_;
  std::string gvd_;
};

TEST(SoucetSouboru, MaskaBajtuAPulka) {
  DocasnyAdresar adresar;
  adresar.Zapis("a.bin", std::string("\xFF\x80\x41", 3));
  EXPECT_EQ(SpocitejSoucetSouboru("a.bin"), (0x7F + 0x00 + 0x41) / 2);
  // Across the 1024-byte blocks.
  adresar.Zapis("b.bin", std::string(3000, '\x03'));
  EXPECT_EQ(SpocitejSoucetSouboru("b.bin"), 4500);
  EXPECT_EQ(SpocitejSoucetSouboru("chybi.bin"), 0);
  EXPECT_EQ(SpocitejSoucetSouboru("A.BIN"), 96);  // names match in any case

  EXPECT_EQ(SpocitejSoucetRadku("AB"), "0083");
  EXPECT_EQ(SpocitejSoucetRadku(std::string(300, 'z')), "8EF8");
  EXPECT_EQ(SpocitejSoucetRadku(""), "0000");
}

TEST(SoucetSouboru, KodOblastiVSysvars) {
  EXPECT_EQ(ZakodujKodOblasti("00"), "0808");
  EXPECT_EQ(ZakodujKodOblasti("3U"), "1145");
  EXPECT_EQ(DekodujKodOblasti("1145..."), "3U");
  EXPECT_EQ(DekodujKodOblasti("0808"), "00");
  // Only 0-9 and A-Z build folder names.
  for (const char* spatny : {"0007", "5908", "0x08", "080", "6060", "2020"}) EXPECT_EQ(DekodujKodOblasti(spatny), "");
  EXPECT_EQ(VlozKodDoSablony("SO960_.DAT", "05"), "SO960_05.DAT");
  EXPECT_EQ(VlozKodDoSablony("TOPO.DAT", "GW"), "TOPOGW.DAT");
}

TEST_F(Kontrola, DobreSouboryProjdou) {
  const int64_t t0 = plat::app::TickMs();
  EXPECT_EQ(Zkontroluj(), 1);
  EXPECT_FALSE(plat::app::Terminated());
  EXPECT_EQ(KontrolaProbiha, 0);
  EXPECT_EQ(RozlozeniPovoleno, 1);
  EXPECT_EQ(ObsahSouboru("moblast.txt"), "00\r\n");
  EXPECT_EQ(SablonyDatovychSouboru[1], "GVD_00.DAT");
  EXPECT_EQ(SablonyDatovychSouboru[6], "SO960_00.DAT");
  EXPECT_EQ(KodMesice, "3");
  // The pauses of the screen: 3, 8, 4 and for each of files 1, 2, 6: 2 and 6.
  EXPECT_EQ(plat::app::TickMs() - t0, (4 + 9 + 5 + 3 * (3 + 7)) * 60);

  // A second start-up (after "Nový start") does not insert the code twice.
  EXPECT_EQ(Zkontroluj(), 1);
  EXPECT_EQ(SablonyDatovychSouboru[2], "TOPO00.DAT");
}

TEST_F(Kontrola, MezernikZkratiPauzyObrazovky) {
  // The space bar during the first pause (its handler clears the flag).
  plat::Timer mezernik(100);
  mezernik.onTimer = [&] {
    KontrolaProbiha = 0;
    mezernik.SetEnabled(false);
  };
  const int64_t t0 = plat::app::TickMs();
  EXPECT_EQ(Zkontroluj(), 1);
  EXPECT_EQ(plat::app::TickMs() - t0, (4 + 1 + 5 + 3 * (1 + 1)) * 60);
}

TEST_F(Kontrola, ZmenenySouborUkonciProgram) {
  adresar_.Zapis("DATA__00/TOPO00.DAT", "9001,A,..,\r\n");
  // What the screen shows during the pause after the failure.
  int chyba = 0, nazev = 0;
  plat::Timer snimek(2000);
  snimek.onTimer = [&] {
    chyba = PocetBodu(420, 545, 480, 565, 14);
    nazev = PocetBodu(300, 545, 400, 565, 15);
    snimek.SetEnabled(false);
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Zkontroluj(), 0);
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_GT(chyba, 0);  // "CHYBA !"
  EXPECT_GT(nazev, 0);  // beside the file's name
  EXPECT_GT(PocetBodu(310, 565, 490, 585, 12), 0);  // "PROGRAM NELZE SPUSTIT"
  EXPECT_TRUE(plat::app::Terminated());
  EXPECT_NE(plat::app::ExitStatus(), 0);
  // Standard error names the file: one line.
  EXPECT_NE(chyby.find(": data check failed: DATA__00\\TOPO00.DAT; the program cannot start\n"), std::string::npos)
      << chyby;
  EXPECT_EQ(std::count(chyby.begin(), chyby.end(), '\n'), 1) << chyby;
  EXPECT_EQ(PozadavekKonce, 1);
  EXPECT_EQ(PozadavekUkonceni, 1);
}

TEST_F(Kontrola, BezPlatnehoRadkuSysvarsNicNeprojde) {
  struct Pripad {
    const char* popis;
    void (*priprav)(DocasnyAdresar&);
  };
  const Pripad pripady[] = {
      {"missing sysvars.txt", [](DocasnyAdresar&) { fs::remove("sysvars.txt"); }},
      {"wrong guard",
       [](DocasnyAdresar& a) {
         std::string r = SestavRadekSysvars("00");
         r.back() = r.back() == '0' ? '1' : '0';
         a.Zapis("sysvars.txt", r + "\r\n");
       }},
      {"another area's line", [](DocasnyAdresar& a) { a.Zapis("sysvars.txt", "0809" + SestavRadekSysvars("00").substr(4) + "\r\n"); }},
      {"a line of 50 characters", [](DocasnyAdresar& a) { a.Zapis("sysvars.txt", SestavRadekSysvars("00").substr(0, 50) + "\r\n"); }},
  };
  for (const Pripad& p : pripady) {
    SetUp();
    p.priprav(adresar_);
    EXPECT_EQ(Zkontroluj(), 0) << p.popis;
    EXPECT_TRUE(plat::app::Terminated()) << p.popis;
  }
}

TEST_F(Kontrola, PocetKontrolovanychSouboruAVolitelneSoubory) {
  // Area 00 checks no start situations; with five checked files they count.
  EXPECT_EQ(Zkontroluj(), 1);
  SetUp();
  PocetKontrolovanychSouboru = 5;
  EXPECT_EQ(Zkontroluj(), 0);
  SetUp();
  PocetKontrolovanychSouboru = 5;
  adresar_.Zapis("DATA__00/SITU00.TXT", "situace");
  adresar_.Zapis("DATA__00/HDKV00.TXT", "hdkv");
  ZapisSysvars();
  EXPECT_EQ(Zkontroluj(), 1);

  // A failing wide layout only switches the wide layout off; a failing title
  // picture goes unnoticed.
  SetUp();
  adresar_.Zapis("DATA__00/SO960_00.DAT", "#K01,1,2,3,4,5,6,9\r\n");
  adresar_.Zapis("DATA__00/TITL00.JPG", "jiny obrazek");
  EXPECT_EQ(Zkontroluj(), 1);
  EXPECT_EQ(RozlozeniPovoleno, 0);
  EXPECT_FALSE(plat::app::Terminated());
}

TEST_F(Kontrola, CisloMesiceDoplniRadkyGVD) {
  // One line of 140 characters: the check fails without the override.
  const std::string kratky = RadekGVD(" 6101 0825 Mn   C D 17 L 30", 140);
  const std::string gvd = RadekGVD("   501 0810 Os   D B 11 S 12") + "\r\n" + kratky + "\r\n";
  adresar_.Zapis("DATA__00/GVD_00.DAT", gvd);
  EXPECT_EQ(Zkontroluj(), 0);
  EXPECT_EQ(ObsahSouboru("DATA__00/GVD_00.DAT"), gvd);

  SetUp();
  adresar_.Zapis("DATA__00/GVD_00.DAT", gvd);
  SpustSArgumentem("3");  // March
  EXPECT_EQ(Zkontroluj(), 1);

  EXPECT_FALSE(plat::app::Terminated());
  const std::string doplneny = kratky.substr(0, 139) + std::string(5, ' ') + ".";
  EXPECT_EQ(doplneny.size(), 145u);
  EXPECT_EQ(ObsahSouboru("DATA__00/GVD_00.DAT"), RadekGVD("   501 0810 Os   D B 11 S 12") + "\r\n" + doplneny + "\r\n");
  for (const auto& e : fs::directory_iterator("DATA__00")) EXPECT_NE(e.path().filename().string()[0], '~');

  // The override is not for the topology.
  SetUp();
  SpustSArgumentem("3");
  adresar_.Zapis("DATA__00/TOPO00.DAT", "jina topologie");
  EXPECT_EQ(Zkontroluj(), 0);
}

TEST_F(Kontrola, VyjimkaNepropustiChybejiciGVD) {
  SpustSArgumentem("3");
  fs::remove("DATA__00/GVD_00.DAT");
  EXPECT_EQ(Zkontroluj(), 0);
  EXPECT_TRUE(plat::app::Terminated());
}

TEST_F(Kontrola, ServisniKodZeSouboruNikdeNezapsany) {
  adresar_.Zapis("DATA__00/GVD_00.DAT", gvd_ + RadekGVD("51001 9999 Mn   D   17 S 20") + "\r\n");
  // Without the setting file the code is nothing special.
  SpustSArgumentem("4711");
  EXPECT_EQ(Zkontroluj(), 0);

  SetUp();
  adresar_.Zapis("DATA__00/GVD_00.DAT", gvd_ + RadekGVD("51001 9999 Mn   D   17 S 20") + "\r\n");
  adresar_.Zapis("servis.txt", "4711\r\n");
  SpustSArgumentem("4711");
  ZahajDenik();
  EXPECT_EQ(Zkontroluj(), 1);
  ZapisKontroluDat();
  UzavriDenik();
  for (const char* soubor : {"DATA__00/denik.txt", "gkdat.txt", "moblast.txt", "sysvars.txt"})
    EXPECT_EQ(ObsahSouboru(soubor).find("4711"), std::string::npos) << soubor;

  // A setting that is not four digits is no code.
  SetUp();
  adresar_.Zapis("DATA__00/GVD_00.DAT", gvd_ + " ");
  adresar_.Zapis("servis.txt", "\r\n");
  SpustSArgumentem("");
  EXPECT_EQ(Zkontroluj(), 0);
}

// The rewrite on a full disk is tested with the other whole-file rewrites
// (tests/core/zapis_souboru_test.cpp).
TEST_F(Kontrola, PrepisGVDJenKdyzJeCoDoplnit) {
  // Nothing to do when every line is long enough: the file is not rewritten.
  adresar_.Zapis("DATA__00/GVD_00.DAT", gvd_);
  const auto cas = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time("DATA__00/GVD_00.DAT", cas);
  DoplnRadkyGVD();
  EXPECT_EQ(ObsahSouboru("DATA__00/GVD_00.DAT"), gvd_);
  EXPECT_EQ(fs::last_write_time("DATA__00/GVD_00.DAT"), cas);

  // An empty line becomes 145 blanks; a line without its CR too.
  adresar_.Zapis("DATA__00/GVD_00.DAT", "\r\nab\n");
  DoplnRadkyGVD();
  EXPECT_EQ(ObsahSouboru("DATA__00/GVD_00.DAT"), std::string(145, ' ') + "\r\na" + std::string(143, ' ') + "b\r\n");
}

TEST_F(Kontrola, ZpravaGkdatPoBajtech) {
  // Area 05 has a line with wrong sums and no folder; an invalid code, a
  // short line and a wrong guard (not examined here) come with it.
  std::string radek05 = ZakodujKodOblasti("05") + std::string(48, '1');
  radek05 += "FFFF";
  const std::string radek00 = SestavRadekSysvars("00");
  std::string spatnaStraz = radek00;
  spatnaStraz.replace(spatnaStraz.size() - 4, 4, "0000");
  adresar_.Zapis("sysvars.txt", "5959" + radek00.substr(4) + "\r\nkratky\r\n" + radek05 + "\r\n" + spatnaStraz + "\r\n");
  ZapisKontroluDat();
  const std::string carka(32, '-');
  const std::string ocekavana =
      "DATA__05\\GVD_05.DAT ############\r\n"
      "DATA__05\\TOPO05.DAT ############\r\n"
      "DATA__05\\TITL05.JPG ############\r\n"
      "DATA__05\\SITU05.TXT ############\r\n"
      "DATA__05\\HDKV05.TXT ############\r\n"
      "DATA__05\\SO960_05.DAT ############\r\n" +
      carka + "\r\n" +
      "DATA__00\\GVD_00.DAT OK\r\n"
      "DATA__00\\TOPO00.DAT OK\r\n"
      "DATA__00\\TITL00.JPG OK\r\n"
      "DATA__00\\SITU00.TXT OK\r\n"
      "DATA__00\\HDKV00.TXT OK\r\n"
      "DATA__00\\SO960_00.DAT OK\r\n" +
      carka + "\r\n";
  EXPECT_EQ(ObsahSouboru("gkdat.txt"), ocekavana);

  // Without sysvars.txt the report is empty.
  fs::remove("sysvars.txt");
  ZapisKontroluDat();
  EXPECT_EQ(ObsahSouboru("gkdat.txt"), "");
}

TEST_F(Kontrola, NastrojSysvarsMaSouctyUkazkoveOblasti) {
  // The sample area's sums in data/dorvik/sysvars.txt must follow its files:
  // after a change of a data file, run tools/sysvars.
  const fs::path slozka = fs::path(SIM_SOURCE_DIR) / "data" / "dorvik";
  for (const char* soubor : {"DATA__00/TOPO00.DAT", "DATA__00/GVD_00.DAT", "DATA__00/SO960_00.DAT"})
    if (!fs::exists(slozka / soubor)) GTEST_SKIP() << soubor << " is not in the sample area yet";
  fs::current_path(slozka);
  std::ifstream f("sysvars.txt");
  std::string radek, nalezeny;
  while (std::getline(f, radek)) {
    if (!radek.empty() && radek.back() == '\r') radek.pop_back();
    if (DekodujKodOblasti(radek) == "00") nalezeny = radek;
  }
  const std::string ocekavany = SestavRadekSysvars("00");
  fs::current_path(adresar_.Cesta());
  EXPECT_EQ(nalezeny, ocekavany);
}

}  // namespace
