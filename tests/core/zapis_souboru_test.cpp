// Files that the program rewrites as a whole: on a full disk each rewrite
// leaves the old file byte for byte, no temporary file and a report on
// standard error and in the diary; a process killed between the write and
// the rename leaves the old file whole.
#include "core/zapis_souboru.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "core/kontrola.h"
#include "core/nastaveni_soubor.h"
#include "core/stav.h"
#include "platform/app.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "tests/plny_disk.h"
#include "tests/obsah_souboru.h"

namespace {

namespace fs = std::filesystem;

void Zapis(const fs::path& p, const std::string& obsah) {
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << obsah;
}

// Every file under the folder with its bytes (the filler of the disk aside).
std::map<std::string, std::string> Soubory(const fs::path& slozka) {
  std::map<std::string, std::string> soubory;
  for (const auto& e : fs::recursive_directory_iterator(slozka)) {
    const std::string jmeno = fs::relative(e.path(), slozka).string();
    if (jmeno != "vypln.bin") soubory[jmeno] = e.is_regular_file() ? ObsahSouboru(e.path()) : "<folder>";
  }
  return soubory;
}

const std::string kStareNastaveni = "ry=2\r\nfr=5\r\nzv=1\r\n";

class ZapisSouboru : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!disk_.JeTmpfs()) GTEST_SKIP() << "no tmpfs can be mounted here";
    plat::app::InitForTests();
    VynulujStavJadra();
    puvodni_ = fs::current_path();
    fs::current_path(disk_.Cesta());
    KodOblasti = "00";
    AdresarDat = "DATA__00\\";
    Zapis("DATA__00/Nast00.txt", kStareNastaveni);
    Zapis("moblast.txt", "01\r\n");
    Zapis("gkdat.txt", "stara zprava\r\n");
    Zapis("sysvars.txt", SestavRadekSysvars("00") + "\r\n");
    Zapis("DATA__00/GVD_00.DAT", std::string(140, 'g') + "\r\n");
    Zapis("DATA_NJR/VYSTUPY/G00_00-02.bmp", "stary obrazek");
    // The diary lies off the full disk, so that its lines can be read.
    denik_ = fs::temp_directory_path() / ("denik_" + std::to_string(::getpid()) + ".txt");
    DenikOtevren = SouborDeniku.Open(denik_.string(), plat::File::Mode::Rewrite) ? 1 : 0;
    ASSERT_EQ(DenikOtevren, 1);
  }
  void TearDown() override {
    if (!disk_.JeTmpfs()) return;
    disk_.Uvolnit();
    fs::current_path(puvodni_);
    VynulujStavJadra();
    fs::remove(denik_);
  }

  PlnyDisk disk_;
  fs::path puvodni_;
  fs::path denik_;
};

TEST_F(ZapisSouboru, NaPlnemDiskuZustaneStarySouborAChybaSeOhlasi) {
  plat::Canvas obraz(4, 2, 0x00FF00);
  struct Pripad {
    const char* popis;
    std::function<void()> prepis;
    std::vector<std::string> soubory;  // as the diary names them
  };
  const Pripad pripady[] = {
      {"settings and the remembered area", [] { UlozNastaveni(); }, {"DATA__00\\Nast00.txt", "moblast.txt"}},
      {"the remembered area at the data check", [] { UlozPosledniOblast(); }, {"moblast.txt"}},
      {"the check report", [] { ZapisKontroluDat(); }, {"gkdat.txt"}},
      {"the timetable made uniform", [] { DoplnRadkyGVD(); }, {"DATA__00\\GVD_00.DAT"}},
      {"a bitmap",
       [&] { ZapisSouborCely("DATA_NJR\\VYSTUPY\\G00_00-02.bmp", plat::EncodeBmp8(obraz)); },
       {"DATA_NJR\\VYSTUPY\\G00_00-02.bmp"}},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    const auto pred = Soubory(disk_.Cesta());
    disk_.Zaplnit();
    ::testing::internal::CaptureStderr();
    p.prepis();
    const std::string chyby = ::testing::internal::GetCapturedStderr();
    disk_.Uvolnit();

    EXPECT_EQ(Soubory(disk_.Cesta()), pred);  // byte for byte, and no temporary file
    const std::string denik = ObsahSouboru(denik_);
    for (const std::string& soubor : p.soubory) {
      // Standard error names it as it stands in the folder.
      std::string naDisku = soubor;
      std::replace(naDisku.begin(), naDisku.end(), '\\', '/');
      EXPECT_NE(chyby.find(naDisku + " not written ("), std::string::npos) << chyby;
      EXPECT_NE(denik.find("SOUBOR " + soubor + " NEZAPSAN ("), std::string::npos) << denik;
    }
  }
  EXPECT_TRUE(UlozeniNastaveniSelhalo());

  // With room again the same rewrites go through, and a saved settings file
  // and area clear the failure.
  ::testing::internal::CaptureStderr();
  for (const Pripad& p : pripady) p.prepis();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(UlozeniNastaveniSelhalo());
  EXPECT_EQ(ObsahSouboru("moblast.txt"), "00\r\n");
  EXPECT_EQ(ObsahSouboru("DATA__00/GVD_00.DAT").size(), 147u);
  EXPECT_EQ(ObsahSouboru("DATA_NJR/VYSTUPY/G00_00-02.bmp").substr(0, 2), "BM");
  EXPECT_NE(ObsahSouboru("gkdat.txt").find("DATA__00\\GVD_00.DAT"), std::string::npos);
}

TEST_F(ZapisSouboru, ZabityProcesMeziZapisemAPrejmenovanimNechaStarySoubor) {
  Nastaveni[NastRychlost] = 3;
  const pid_t dite = ::fork();
  ASSERT_GE(dite, 0);
  if (dite == 0) {
    // Killed once the new file is written whole, before it takes the old
    // one's place.
    plat::SetBeforeReplaceHook([](const std::string&) { std::raise(SIGKILL); });
    UlozNastaveni();
    ::_exit(0);
  }
  int stav = 0;
  ASSERT_EQ(::waitpid(dite, &stav, 0), dite);
  ASSERT_TRUE(WIFSIGNALED(stav));
  EXPECT_EQ(WTERMSIG(stav), SIGKILL);

  EXPECT_EQ(ObsahSouboru("DATA__00/Nast00.txt"), kStareNastaveni);
  // What the killed process had written lies beside it, whole.
  int docasnych = 0;
  for (const std::string& jmeno : disk_.Jmena("DATA__00"))
    if (jmeno.rfind("~Nast00.txt.", 0) == 0) {
      ++docasnych;
      EXPECT_EQ(ObsahSouboru(fs::path("DATA__00") / jmeno).substr(0, 6), "ry=3\r\n");
    }
  EXPECT_EQ(docasnych, 1);
  // The start-up's cleaning knows it for the writer's own, and only it.
  EXPECT_EQ(plat::RemoveWriteLeftovers("DATA__00\\", {"Nast00.txt"}), 1);
  for (const std::string& jmeno : disk_.Jmena("DATA__00")) EXPECT_NE(jmeno.rfind("~", 0), 0u) << jmeno;
  EXPECT_EQ(ObsahSouboru("DATA__00/Nast00.txt"), kStareNastaveni);

  // The next save goes through.
  UlozNastaveni();
  EXPECT_EQ(ObsahSouboru("DATA__00/Nast00.txt").substr(0, 6), "ry=3\r\n");
}

}  // namespace
