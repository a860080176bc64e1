// The data-file check: sums, sysvars.txt lines, the check screen and its
// outcome, the override by the month's number or the service access code,
// the timetable rewrite and the report gkdat.txt; each build's check of its
// own sample area.



#include "../docasny_adresar.h"
#include "core/denik.h"
#include "core/kontrola.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "core/velikosti.h"
#include "edition/profil.h"
#include "lifecycle/kontrola_dat.h"
#include "lifecycle/zivot.h"
#include "panel/kresleni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "lifecycle/program.h"
#include "tests/lifecycle/body_panelu.h"
#include "tests/lifecycle/prostredi_skriptu.h"
#include "tests/necitelny_soubor.h"
#include "tests/obsah_souboru.h"
#include "tests/platform/app_fixture.h"
#include "tests/profil_vtestu.h"
#include "tests/reference.h"
#include "tests/spusteni_s_argumentem.h"
#include "tests/ui/telvo_fixture.h"
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The files are whole: the one line on standard error names sysvars.txt
// and why it gave no sums, never the files it could not be compared with.
TEST_F(Kontrola, BezPlatnehoRadkuSysvarsNicNeprojde) {
  struct Pripad {
    std::string popis;
    std::function<void(DocasnyAdresar&)> priprav;
    std::string proc;
  };
  const std::string bezRadku = "sysvars.txt holds no valid line for area 00";
  std::vector<Pripad> pripady = {
      {"missing sysvars.txt", [](DocasnyAdresar&) { fs::remove("sysvars.txt"); }, "sysvars.txt is missing"},
      {"wrong guard",
       [](DocasnyAdresar& a) {
         std::string r = SestavRadekSysvars("00");
         r.back() = r.back() == '0' ? '1' : '0';
         a.Zapis("sysvars.txt", r + "\r\n");
       },
       bezRadku},
      {"another area's line",
       [](DocasnyAdresar& a) { a.Zapis("sysvars.txt", "0809" + SestavRadekSysvars("00").substr(4) + "\r\n"); },
       bezRadku},
      {"a line of 50 characters",
       [](DocasnyAdresar& a) { a.Zapis("sysvars.txt", SestavRadekSysvars("00").substr(0, 50) + "\r\n"); }, bezRadku},
  };
  for (const necitelny::Pripad& n : necitelny::Pripady(kNejvetsiTextovySoubor))
    pripady.push_back({n.nazev, [druh = n.druh](DocasnyAdresar&) { ASSERT_TRUE(necitelny::Poloz("sysvars.txt", druh)); },
                       "sysvars.txt cannot be read (" + n.proc + ")"});
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    SetUp();
    p.priprav(adresar_);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Zkontroluj(), 0);
    const std::string chyby = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(plat::app::Terminated());
    EXPECT_EQ(plat::app::ExitStatus(), 1);
    EXPECT_TRUE(chyby.ends_with(": data check failed: " + p.proc + "; the program cannot start\n") &&
                std::count(chyby.begin(), chyby.end(), '\n') == 1)
        << chyby;
    fs::remove_all("sysvars.txt");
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

// Each build on a copy of its own sample area (data/<program> in small
// letters): the universal program's with the sums of its sysvars.txt, an
// edition's with its sums compiled in.
class KontrolaVzorku : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    // The wall clock reads March.
    ::setenv("SIM_START", "2026-03-10 09:00:00", 1);
    plat::app::InitForTests();
    Vynuluj();
    std::string vzorek = GetParam()->program;
    for (char& c : vzorek) c = char(std::tolower(uint8_t(c)));
    fs::copy(fs::path(SIM_SOURCE_DIR) / "data" / vzorek, adresar_.Cesta(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  void TearDown() override {
    Vynuluj();
    ::unsetenv("SIM_SCRIPT");
    ::unsetenv("SIM_START");
    plat::app::InitForTests();
  }
  void Vynuluj() {
    VynulujStavJadra();
    VynulujStavPanelu();
    PozadavekKonce = PozadavekUkonceni = 0;
    KodOblasti = Edice() ? GetParam()->kodOblasti : "00";
    NastavAdresareOblasti(KodOblasti);
    NastavPromenneOblasti(KodOblasti);
    SirkaRozlozeni = 800;
    RozlozeniPovoleno = 1;
  }
  bool Edice() const { return GetParam()->edice; }
  void SpustSArgumentem(const std::string& argument) { ::SpustSArgumentem(adresar_, GetParam()->program, argument); }
  uint8_t Zkontroluj() {
    uint8_t ok = 7;
    ZkontrolujDatoveSoubory(ok);
    return ok;
  }
  // The area's data file of a name as the check writes it ("GVD_09.DAT"),
  // as the sample area spells it, or "" when the area has none.
  std::string Soubor(const std::string& jmeno) const {
    const fs::path slozka = Edice() ? fs::path() : fs::path("DATA__00");
    for (const auto& e : fs::directory_iterator(Edice() ? fs::path(".") : slozka)) {
      std::string nazev = e.path().filename().string();
      for (char& c : nazev) c = char(std::toupper(uint8_t(c)));
      if (nazev == jmeno) return (slozka / e.path().filename()).string();
    }
    return "";
  }
  // What the check's line on standard error names a data file by: as it
  // stands in the program folder.
  std::string NazevVeZprave(const std::string& jmeno) const { return Soubor(jmeno); }
  // The band of the check's texts at the moment `ms` into the check, as a
  // picture.
  void Snimek(int ms, plat::Canvas& obraz) {
    auto* t = new plat::Timer(ms);
    t->onTimer = [t, &obraz] {
      obraz = plat::Canvas(800, 100);
      obraz.CopyRect(0, 0, PaintBox1(), 0, 500, 800, 100);
      t->SetEnabled(false);
    };
    casovace_.emplace_back(t);
  }

  ProfilVTestu profil_{*GetParam()};
  DocasnyAdresar adresar_;
  std::vector<std::unique_ptr<plat::Timer>> casovace_;
};

TEST_P(KontrolaVzorku, SampleAreaPasses) {
  const bool telvo3 = Edice() && GetParam()->sestaveni != Sestaveni::Telvo9;
  if (telvo3) {
    ASSERT_EQ(Soubor("SITU" + KodOblasti + ".TXT"), "");
    ASSERT_EQ(Soubor("HDKV" + KodOblasti + ".TXT"), "HDKV" + KodOblasti + ".TXT");
  }
  fs::remove("moblast.txt");
  plat::Canvas nadpis, soubor;
  Snimek(1000, nadpis);
  Snimek(2300, soubor);
  const int64_t t0 = plat::app::TickMs();
  EXPECT_EQ(Zkontroluj(), 1);
  casovace_.clear();
  EXPECT_FALSE(plat::app::Terminated());
  EXPECT_EQ(KontrolaProbiha, 0);
  EXPECT_EQ(KodMesice, "3");
  // The pauses of the screen in ticks. The universal program: 3, 8, 4 and
  // for each of files 1, 2, 6: 2 and 6. An edition: 10, 12, 6, then for
  // each file it has 2 and 10, and 2 for the wide layout, which no sample
  // area has, with nothing said; the area 09 has a start-hour situation and
  // a run schedule, the 3U and 3N areas a run schedule and no start-hour
  // situation, and they take two entries fewer; the entries of files
  // missing take no time at all.
  const int pauzy = !Edice() ? 4 + 9 + 5 + 3 * (3 + 7) : 11 + 13 + 7 + (telvo3 ? 2 : 4) * (3 + 11) + 3;
  EXPECT_EQ(plat::app::TickMs() - t0, pauzy * 60);
  EXPECT_EQ(RozlozeniPovoleno, Edice() ? 0 : 1);
  EXPECT_EQ(SablonyDatovychSouboru[1], "GVD_" + KodOblasti + ".DAT");
  EXPECT_EQ(SablonyDatovychSouboru[6], "SO960_" + KodOblasti + ".DAT");
  // The universal program remembers the area; an edition makes the folder of
  // the saved situations and writes neither the remembered area nor a
  // report of the sums.
  if (Edice()) {
    EXPECT_TRUE(fs::is_directory("ZAZN"));
    for (const char* s : {"moblast.txt", "sysvars.txt", "gkdat.txt"}) EXPECT_FALSE(fs::exists(s)) << s;
  } else {
    EXPECT_EQ(ObsahSouboru("moblast.txt"), "00\r\n");
  }
  // The banner of TELVO-9, then the first file passing.
  if (GetParam() == &kProfilTelvo9) {
    bool zapsano = false;
    const fs::path reference = fs::path(SIM_TEST_DIR) / "lifecycle" / "reference";
    EXPECT_TRUE(reftest::ShodaSReferenci(nadpis, reference / "kontrola09_nadpis.bmp", zapsano));
    EXPECT_TRUE(reftest::ShodaSReferenci(soubor, reference / "kontrola09_soubor.bmp", zapsano));
  }

  // A second start-up (after "Nový start") does not insert the code twice.
  EXPECT_EQ(Zkontroluj(), 1);
  EXPECT_EQ(SablonyDatovychSouboru[2], "TOPO" + KodOblasti + ".DAT");
}

TEST_P(KontrolaVzorku, ChangedTopologyByteEndsTheProgram) {
  const std::string jmeno = "TOPO" + KodOblasti + ".DAT";
  const std::string cesta = Soubor(jmeno);
  std::string topologie = ObsahSouboru(cesta);
  topologie[2] = char(topologie[2] + 2);  // by 2: the halved sum passes over a change by 1
  adresar_.Zapis(cesta, topologie);
  // What the screen shows in the pause after the failure beside the second
  // file.
  int chyba = 0, nazev = 0;
  plat::Timer snimek(Edice() ? 3000 : 2000);
  snimek.onTimer = [&] {
    chyba = PocetBodu(420, 545, 480, 565, 14);
    nazev = PocetBodu(300, 545, 400, 565, 15);
    snimek.SetEnabled(false);
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Zkontroluj(), 0);
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_GT(chyba, 0);                              // "CHYBA !"
  EXPECT_GT(nazev, 0);                              // beside the file's name
  EXPECT_GT(PocetBodu(310, 565, 490, 585, 12), 0);  // "PROGRAM NELZE SPUSTIT"
  EXPECT_TRUE(plat::app::Terminated());
  EXPECT_EQ(plat::app::ExitStatus(), 1);
  EXPECT_EQ(PozadavekKonce, 1);
  EXPECT_EQ(PozadavekUkonceni, 1);
  // Standard error names the file: one line.
  EXPECT_NE(chyby.find(": data check failed: " + NazevVeZprave(jmeno) + "; the program cannot start\n"),
            std::string::npos)
      << chyby;
  EXPECT_EQ(std::count(chyby.begin(), chyby.end(), '\n'), 1) << chyby;
}

// A data file that cannot be read in place of the timetable or the
// topology: the check fails on it as on a wrong sum, and the one line on
// standard error says that it cannot be read and why, so that nobody looks
// for damage. A file far larger than any data file is refused as it is
// opened, never summed through.
TEST_P(KontrolaVzorku, UnreadableDataFileIsSaidWithWhy) {
  for (const char* jmeno : {"GVD_", "TOPO"}) {
    for (const necitelny::Pripad& n : necitelny::Pripady(kNejvetsiDatovySoubor)) {
      SCOPED_TRACE(std::string(jmeno) + " " + n.nazev);
      SetUp();
      const std::string soubor = Soubor(jmeno + KodOblasti + ".DAT");
      ASSERT_FALSE(soubor.empty());
      ASSERT_TRUE(necitelny::Poloz(soubor, n.druh));
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(Zkontroluj(), 0);
      const std::string chyby = ::testing::internal::GetCapturedStderr();
      EXPECT_TRUE(plat::app::Terminated());
      EXPECT_EQ(plat::app::ExitStatus(), 1);
      EXPECT_TRUE(chyby.ends_with(": data check failed: " + soubor + " cannot be read (" + n.proc +
                                  "); the program cannot start\n") &&
                  std::count(chyby.begin(), chyby.end(), '\n') == 1)
          << chyby;
      fs::remove_all(soubor);
      TearDown();
    }
  }
}

// Which files each check compares, as the README lists them: a changed
// byte of the timetable or the topology ends the program; one of the
// start-hour situations or the run schedule does only in an area that has
// them checked (09, not 00, 3U or 3N, where an edition's build compiles no
// sum for them); a changed title picture costs the menu items that come
// with it and a changed wide layout the wide layout, and the program goes on.
TEST_P(KontrolaVzorku, EachCheckComparesItsFiles) {
  for (long i = 1; i <= 6; ++i) {
    SetUp();
    std::string jmeno = VlozKodDoSablony(SablonyDatovychSouboruKopie[i].view(), KodOblasti);
    for (char& c : jmeno) c = char(std::toupper(uint8_t(c)));
    SCOPED_TRACE(jmeno);
    const bool porovnan = i <= 3 || i == 6 || i <= PocetKontrolovanychSouboru;
    if (Edice()) {
      EXPECT_EQ(Profil().soucty[size_t(i - 1)] != 0, porovnan && !Soubor(jmeno).empty());
    }
    const std::string cesta = Soubor(jmeno);
    if (cesta.empty()) {
      TearDown();
      continue;
    }
    std::string obsah = ObsahSouboru(cesta);
    obsah[2] = char(obsah[2] + 2);
    adresar_.Zapis(cesta, obsah);
    ::testing::internal::CaptureStderr();
    const bool konci = (i <= 2 || i == 4 || i == 5) && porovnan;
    EXPECT_EQ(Zkontroluj(), konci ? 0 : 1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(plat::app::Terminated(), konci);
    EXPECT_EQ(PopiskyMenu[8][10].view() == kPrazdnaPolozka, i == 3);
    if (i == 6) {
      EXPECT_EQ(RozlozeniPovoleno, 0);
    }
    TearDown();
  }
}

// The month's number (March: "3") or the service access code as the first
// argument: a changed timetable passes and is padded to 145 characters a
// line; a changed situation or run schedule passes; a changed topology
// never. A file the area lacks is left out.
TEST_P(KontrolaVzorku, MonthOrServiceCodeLetsTheEditableFilesPass) {
  struct Pripad {
    const char* argument;
    const char* soubor;
    bool projde;
  } pripady[] = {
      {"3", "GVD_", true}, {"4711", "GVD_", true}, {"4", "GVD_", false},    {"3", "SITU", true},
      {"3", "HDKV", true}, {"3", "TOPO", false},   {"4711", "TOPO", false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::string(p.argument) + " " + p.soubor);
    SetUp();
    const bool gvd = std::string(p.soubor) == "GVD_";
    const std::string cesta = Soubor(p.soubor + KodOblasti + (gvd || p.soubor[0] == 'T' ? ".DAT" : ".TXT"));
    if (cesta.empty()) {
      TearDown();
      continue;
    }
    adresar_.Zapis("servis.txt", "4711\r\n");
    // A timetable line of 140 characters; the other files a line more.
    const std::string kratky = std::string(139, ' ') + ".";
    adresar_.Zapis(cesta, ObsahSouboru(cesta) + (gvd ? kratky : std::string("; navic")) + "\r\n");
    SpustSArgumentem(p.argument);
    EXPECT_EQ(Zkontroluj(), p.projde ? 1 : 0);
    EXPECT_EQ(plat::app::Terminated(), !p.projde);
    if (gvd && p.projde) {
      const std::string obsah = ObsahSouboru(cesta);
      EXPECT_NE(obsah.find("\r\n" + std::string(144, ' ') + ".\r\n"), std::string::npos);
    }
    TearDown();
  }
}

// A close of the window during the check (a window manager's Alt+F4, as a
// user's close or the script's) ends the program at once, as a close
// before Start does: status 0 and nothing said, the area never loaded, its
// settings file as it was. The files not yet checked are checked at once: a
// changed topology still ends the program with a failure, said as the check
// says it. The check shows its banner at the later close.
TEST_P(KontrolaVzorku, CloseDuringTheCheckEndsTheProgramAtOnce) {
  ProstrediSkriptu prostredi("2026-03-10 09:00:00", "7");
  // The check begins after the start-up's pause (and Dorvik's area
  // countdown, on the area moblast.txt remembers); its banner stands from
  // its second pause on.
  const int zacatek = Edice() ? 660 : 5000 + 660;
  const std::string nastaveni = Edice() ? "Nast" + KodOblasti + ".txt" : "DATA__00/Nast00.txt";
  const struct {
    int za;  // ms into the check
    bool poskozena;
  } pripady[] = {{500, false}, {1500, false}, {500, true}};
  for (const auto& p : pripady) {
    SCOPED_TRACE("a close " + std::to_string(p.za) + " ms into the check" + (p.poskozena ? ", topology changed" : ""));
    SetUp();
    // The sample area of Dorvik comes without its settings file.
    if (!Edice()) adresar_.Zapis(nastaveni, "ry=2\r\nfr=5\r\nzv=0\r\n");
    const std::string predtim = ObsahSouboru(nastaveni);
    ASSERT_FALSE(predtim.empty());
    const std::string topologie = Soubor("TOPO" + KodOblasti + ".DAT");
    if (p.poskozena) {
      std::string obsah = ObsahSouboru(topologie);
      obsah[2] = char(obsah[2] + 2);
      adresar_.Zapis(topologie, obsah);
    }
    const int zavreni = zacatek + p.za;
    adresar_.Zapis("skript.txt", "wait " + std::to_string(zavreni) + "\nshot kontrola.bmp\nclose\n");
    ::setenv("SIM_SCRIPT", (adresar_.Cesta() / "skript.txt").c_str(), 1);
    telvotest::VynulujVse();
    std::string program = GetParam()->program;
    char* argv[] = {program.data()};
    ::testing::internal::CaptureStderr();
    const int status = SpustAplikaci(1, argv, *GetParam());
    const std::string chyby = ::testing::internal::GetCapturedStderr();
    EXPECT_LT(plat::app::TickMs(), zavreni + 1000);
    EXPECT_EQ(ObsahSouboru(nastaveni), predtim);
    if (p.poskozena) {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(chyby, program + ": data check failed: " + topologie + "; the program cannot start\n");
    } else {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(chyby, "");
    }
    if (p.za >= 1000) {
      apptest::Bmp24 kontrola;
      ASSERT_TRUE(kontrola.Load("kontrola.bmp"));
      EXPECT_EQ(kontrola.Pixel(400, 300), plat::RgbOf(0, 32, 96));
    }
    TearDown();
  }
}

INSTANTIATE_TEST_SUITE_P(Sestaveni, KontrolaVzorku, ::testing::ValuesIn(kProfilySestaveni), JmenoProfilu());

}  // namespace
