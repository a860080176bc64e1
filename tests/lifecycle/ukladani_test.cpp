// The real program run by a script in a damaged copy of its folder: a diary
// that cannot be opened never stops a save, a folder that cannot be written
// makes every failed save said and the end a failure, links in the place of
// written files lead nowhere outside, and a failed exit save or a refused
// saved situation ends with status 1 and its lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/stav.h"
#include "tests/obsah_souboru.h"
#include "tests/oblast00_slozka.h"
#include "tests/plny_disk.h"
#include "tests/rozlozeni_programu.h"
#include "tests/ui/panel_nastaveni_mista.h"

namespace {

namespace fs = std::filesystem;

struct Beh {
  int status = -1;
  std::string chyby;  // standard error
};

// Runs Dorvik in the folder with the script lines: its exit status and what
// it wrote on standard error.
Beh Spust(const fs::path& slozka, const std::vector<std::string>& radky) {
  const fs::path skript = fs::temp_directory_path() / ("ukladani_skript_" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream s(skript);
    for (const std::string& r : radky) s << r << "\n";
  }
  const std::string prikaz = "cd '" + slozka.string() +
                             "' && env -u DISPLAY -u WAYLAND_DISPLAY SIM_BACKEND=null SIM_SEED=7 SIM_SCRIPT='" +
                             skript.string() + "' SIM_START='2026-03-02 10:00:00' '" +
                             rozlozeni::Program("dorvik", "Dorvik").string() + "' 2>&1 >/dev/null";
  Beh beh;
  FILE* p = ::popen(prikaz.c_str(), "r");
  if (!p) return beh;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) beh.chyby.append(buf, n);
  const int raw = ::pclose(p);
  beh.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  fs::remove(skript);
  return beh;
}

// The program folder as the build lays it out, in the basic layout and
// with the fastest clock, the area remembered.
void Rozloz(const fs::path& slozka) {
  rozlozeni::Rozloz("dorvik", slozka);
  fs::remove(slozka / "DATA__00" / "SO960_00.DAT");
  std::ofstream(slozka / "DATA__00" / "Nast00.txt", std::ios::binary) << "ry=3\r\n";
  std::ofstream(slozka / "moblast.txt", std::ios::binary) << "00\r\n";
  fs::create_directories(slozka / "DATA__00" / "ZAZN_00" / "00");
  fs::create_directories(slozka / "DATA__00" / "Archiv_obrazu_00");
}

std::string Bod(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// Script coordinates of what a run clicks: the settings panel's controls
// where the program centres the panel in the basic layout, and the header
// tab that opens the panel during a run.
struct Souradnice {
  std::string ulozitPriKonci, pokracovat, start, konec, zalozkaNastaveni;
};

Souradnice ZjistiSouradnice() {
  const panelnastaveni::Mista m = panelnastaveni::NactiMista();
  const auto text = [](panelnastaveni::Bod b) { return Bod(b.x, b.y); };
  Souradnice s{text(m.ulozit), text(m.nahrat), text(m.start), text(m.konec), ""};
  VynulujStavJadra();
  EXPECT_TRUE(NactiOblast00ZeSlozky());
  s.zalozkaNastaveni = Bod(int(PolozkyLisy[2].X) + int(PolozkyLisy[2].Sirka) / 2, 72);
  VynulujStavJadra();
  return s;
}

// Start with the exit save on, run `ms` milliseconds, end through the
// settings panel's "Ukončení programu".
std::vector<std::string> BehSUlozenim(const Souradnice& s, int ms, std::vector<std::string> behem = {}) {
  std::vector<std::string> r = {"wait 20000", "click " + s.ulozitPriKonci, "wait 200", "click " + s.start,
                                "wait " + std::to_string(ms)};
  r.insert(r.end(), behem.begin(), behem.end());
  for (const std::string& x : {"click " + s.zalozkaNastaveni, std::string("wait 500"), "click " + s.konec,
                               std::string("wait 5000"), std::string("close")})
    r.push_back(x);
  return r;
}

size_t Pocet(const std::string& text, const std::string& co) {
  size_t n = 0;
  for (size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + 1)) ++n;
  return n;
}

// The regular files of a folder.
std::vector<std::string> Soubory(const fs::path& slozka) {
  std::vector<std::string> jmena;
  for (const auto& e : fs::directory_iterator(slozka))
    if (fs::is_regular_file(fs::symlink_status(e.path()))) jmena.push_back(e.path().filename().string());
  return jmena;
}

class Ukladani : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka_ = fs::temp_directory_path() / ("ukladani_" + std::to_string(::getpid()));
    fs::remove_all(slozka_);
    souradnice_ = ZjistiSouradnice();
  }
  void TearDown() override { fs::remove_all(slozka_); }

  fs::path slozka_;
  Souradnice souradnice_;
};

// A folder in the diary's place: every save goes on without the diary, and
// standard error names the diary once.
TEST_F(Ukladani, BezDenikuSeAutosaveIUlozeniPriKonciZapisou) {
  Rozloz(slozka_);
  fs::create_directory(slozka_ / "DATA__00" / "denik.txt");
  const Beh beh = Spust(slozka_, BehSUlozenim(souradnice_, 45000));

  EXPECT_EQ(beh.status, 0) << beh.chyby;
  EXPECT_EQ(Pocet(beh.chyby, "denik.txt"), 1u) << beh.chyby;
  EXPECT_NE(beh.chyby.find("Dorvik: cannot open DATA__00/denik.txt for writing (a folder of that name"),
            std::string::npos)
      << beh.chyby;
  EXPECT_GE(Soubory(slozka_ / "DATA__00" / "ZAZN_00" / "00").size(), 2u);
  EXPECT_EQ(Soubory(slozka_ / "DATA__00" / "ZAZN_00"), std::vector<std::string>{"ZAZ_00A.109"});
}

// A program folder that cannot be written: the diary is said once, every
// save that fails is said, and the end is a failure.
TEST_F(Ukladani, SlozkaJenProCteniKazdeUlozeniOhlasiAKonciSelhanim) {
  PlnyDisk disk;
  if (!disk.JeTmpfs()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const fs::path slozka = disk.Cesta() / "dorvik";
  Rozloz(slozka);
  ASSERT_TRUE(disk.JenProCteni());
  const Beh beh = Spust(slozka, BehSUlozenim(souradnice_, 45000));
  disk.ProZapis();

  EXPECT_EQ(beh.status, 1) << beh.chyby;
  EXPECT_EQ(Pocet(beh.chyby, "denik.txt"), 1u) << beh.chyby;
  EXPECT_NE(beh.chyby.find("Dorvik: cannot open DATA__00/denik.txt for writing (Read-only file system)"),
            std::string::npos)
      << beh.chyby;
  const std::string neulozeno = " not written (cannot create a temporary file: Read-only file system)";
  // Two autosaves and the exit save.
  EXPECT_GE(Pocet(beh.chyby, ".109" + neulozeno), 3u) << beh.chyby;
  EXPECT_NE(beh.chyby.find("Dorvik: DATA__00/ZAZN_00/ZAZ_00A.109" + neulozeno), std::string::npos) << beh.chyby;
  EXPECT_NE(beh.chyby.find("Dorvik: DATA__00/Nast00.txt" + neulozeno), std::string::npos) << beh.chyby;
}

// Links to a folder outside in the place of the diary, the fulfilment log,
// a slot, the autosaves and a screenshot: what lies outside stays as it
// was and nothing is created there; the whole-file saves put files of their
// own in the links' places.
TEST_F(Ukladani, OdkazyNaSouboryVenNicVenNezapisou) {
  Rozloz(slozka_);
  const fs::path venku = slozka_.string() + "_venku";
  fs::remove_all(venku);
  fs::create_directories(venku);
  std::ofstream(venku / "cizi.txt", std::ios::binary) << "cizi obsah";
  const auto obsahVenku = [&] {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(venku)) m[e.path().filename().string()] = ObsahSouboru(e.path());
    return m;
  };
  const auto predtim = obsahVenku();

  const fs::path data = slozka_ / "DATA__00";
  fs::create_symlink(venku / "cizi.txt", data / "denik.txt");
  fs::create_symlink(venku / "novy_splng.txt", data / "splng00.txt");
  // Every slot taken, the link the oldest, so that the exit save takes it.
  for (char slot = 'B'; slot <= 'Z'; ++slot)
    std::ofstream(data / "ZAZN_00" / (std::string("ZAZ_00") + slot + ".109"), std::ios::binary) << "x";
  const fs::path slotA = data / "ZAZN_00" / "ZAZ_00A.109";
  fs::create_symlink(venku / "cizi.txt", slotA);
  const timespec stare[2] = {{946684800, 0}, {946684800, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, slotA.c_str(), stare, AT_SYMLINK_NOFOLLOW), 0);
  for (char d = '0'; d <= '9'; ++d)
    fs::create_symlink(venku / (std::string("novy_") + d + ".txt"),
                       data / "ZAZN_00" / "00" / (std::string("ZAZ_00_") + d + ".109"));
  // Alt+F2 names its picture by the second of the wall clock: every second
  // of the minute the key falls in.
  for (int s = 0; s < 60; ++s) {
    char jmeno[64];
    std::snprintf(jmeno, sizeof jmeno, "Obl_00_020326-1001%02d_109.bmp", s);
    fs::create_symlink(venku / "cizi.txt", data / "Archiv_obrazu_00" / jmeno);
  }

  const Beh beh = Spust(slozka_, BehSUlozenim(souradnice_, 45000, {"key F2 alt", "wait 500"}));
  EXPECT_EQ(beh.status, 0) << beh.chyby;
  EXPECT_EQ(obsahVenku(), predtim);
  EXPECT_TRUE(fs::is_symlink(data / "denik.txt"));
  EXPECT_TRUE(fs::is_symlink(data / "splng00.txt"));
  EXPECT_NE(beh.chyby.find("cannot open DATA__00/denik.txt for writing (a link of that name, never followed)"),
            std::string::npos)
      << beh.chyby;
  EXPECT_NE(beh.chyby.find("cannot open DATA__00/splng00.txt for writing (a link of that name, never followed)"),
            std::string::npos)
      << beh.chyby;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(slotA)));
  EXPECT_EQ(ObsahSouboru(slotA).size(), fs::file_size(slotA));
  EXPECT_GE(Soubory(data / "ZAZN_00" / "00").size(), 2u);
  EXPECT_EQ(Soubory(data / "Archiv_obrazu_00").size(), 1u);
  fs::remove_all(venku);
}

// A disk with room for the settings but not for a saved situation: the
// exit save fails, is said, and the end is a failure.
TEST_F(Ukladani, NeulozenaSituacePriKonciDaStatusJedna) {
  PlnyDisk disk;
  if (!disk.JeTmpfs()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const fs::path slozka = disk.Cesta() / "dorvik";
  Rozloz(slozka);
  std::ofstream(slozka / "DATA__00" / "Nast00.txt", std::ios::binary) << "ry=1\r\n";
  disk.Zaplnit(64 * 1024);
  // No autosave falls within the run.
  const Beh beh = Spust(slozka, BehSUlozenim(souradnice_, 5000));
  disk.Uvolnit();

  EXPECT_EQ(beh.status, 1) << beh.chyby;
  EXPECT_NE(beh.chyby.find("Dorvik: DATA__00/ZAZN_00/ZAZ_00A.109 not written (No space left on device)"),
            std::string::npos)
      << beh.chyby;
  EXPECT_EQ(beh.chyby.find("Nast00.txt"), std::string::npos) << beh.chyby;
  EXPECT_NE(ObsahSouboru(slozka / "DATA__00" / "denik.txt").find("SOUBOR DATA__00\\ZAZN_00\\ZAZ_00A.109 NEZAPSAN"),
            std::string::npos);
  EXPECT_TRUE(Soubory(slozka / "DATA__00" / "ZAZN_00").empty());
}

// A folder in slot C's place, A and B taken: the end saves into D.
TEST_F(Ukladani, SlozkaNaMisteSlotuUlozeniPriKonciVezmeDalsi) {
  Rozloz(slozka_);
  const fs::path zaznamy = slozka_ / "DATA__00" / "ZAZN_00";
  for (const char* slot : {"ZAZ_00A.109", "ZAZ_00B.109"}) std::ofstream(zaznamy / slot, std::ios::binary) << "x";
  fs::create_directory(zaznamy / "ZAZ_00C.109");
  const Beh beh = Spust(slozka_, BehSUlozenim(souradnice_, 5000));

  EXPECT_EQ(beh.status, 0) << beh.chyby;
  EXPECT_EQ(beh.chyby, "");
  std::vector<std::string> sloty = Soubory(zaznamy);
  std::sort(sloty.begin(), sloty.end());
  EXPECT_EQ(sloty, (std::vector<std::string>{"ZAZ_00A.109", "ZAZ_00B.109", "ZAZ_00D.109"}));
  EXPECT_GT(fs::file_size(zaznamy / "ZAZ_00D.109"), 1000u);
  EXPECT_TRUE(fs::is_directory(zaznamy / "ZAZ_00C.109"));
  const std::string denik = ObsahSouboru(slozka_ / "DATA__00" / "denik.txt");
  EXPECT_NE(denik.find("SITUACE ULOZENA DO SOUBORU DATA__00\\ZAZN_00\\ZAZ_00D.109"), std::string::npos) << denik;
}

// A saved situation that cannot be continued from: the program ends, with
// its diary line, one line on standard error and status 1.
TEST_F(Ukladani, OdmitnutaSituaceDaStatusJednaARadekDeniku) {
  Rozloz(slozka_);
  std::ofstream(slozka_ / "DATA__00" / "ZAZN_00" / "ZAZ_00A.109", std::ios::binary) << std::string(500, 'x');
  const Beh beh = Spust(slozka_, {"wait 20000", "click " + souradnice_.pokracovat, "wait 200",
                                  "click " + souradnice_.start, "wait 10000", "close"});

  EXPECT_EQ(beh.status, 1) << beh.chyby;
  EXPECT_EQ(beh.chyby,
            "Dorvik: saved situation DATA__00/ZAZN_00/ZAZ_00A.109 cannot be continued from (damaged or written "
            "by another version); the program ends\n");
  const std::string denik = ObsahSouboru(slozka_ / "DATA__00" / "denik.txt");
  EXPECT_NE(denik.find("SOUBOR DATA__00\\ZAZN_00\\ZAZ_00A.109 NELZE NACIST, PROGRAM BUDE UKONCEN\r\n"),
            std::string::npos)
      << denik;
  EXPECT_NE(denik.find("KONEC PROGRAMU"), std::string::npos) << denik;
  EXPECT_EQ(ObsahSouboru(slozka_ / "DATA__00" / "ZAZN_00" / "ZAZ_00A.109"), std::string(500, 'x'));
}

}  // namespace
