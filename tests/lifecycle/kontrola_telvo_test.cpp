// The editions' data check on a copy of each edition's sample area: its
// sums compiled in, its screen and pauses, the folder of the saved
// situations, the failures and the override by the month's number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/kontrola.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "lifecycle/kontrola_dat.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/body_panelu.h"
#include "tests/obsah_souboru.h"
#include "tests/profil_vtestu.h"
#include "tests/reference.h"
#include "tests/spusteni_s_argumentem.h"

namespace {

namespace fs = std::filesystem;

class KontrolaTelvo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The wall clock reads March.
    ::setenv("SIM_START", "2026-03-10 09:00:00", 1);
    plat::app::InitForTests();
    Vynuluj();
    for (const auto& e : fs::directory_iterator(fs::path(SIM_SOURCE_DIR) / "data" / "telvo9"))
      fs::copy_file(e.path(), adresar_.Cesta() / e.path().filename(), fs::copy_options::overwrite_existing);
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
    KodOblasti = "09";
    NastavAdresareOblasti(KodOblasti);
    NastavPromenneOblasti(KodOblasti);
    SirkaRozlozeni = 800;
    RozlozeniPovoleno = 1;
  }
  void SpustSArgumentem(const std::string& argument) { ::SpustSArgumentem(adresar_, "telvo9", argument); }
  uint8_t Zkontroluj() {
    uint8_t ok = 7;
    ZkontrolujDatoveSoubory(ok);
    return ok;
  }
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

  ProfilVTestu profil_{kProfilTelvo9};
  DocasnyAdresar adresar_;
  std::vector<std::unique_ptr<plat::Timer>> casovace_;
};

TEST_F(KontrolaTelvo, SampleAreaPassesWithTheSumsCompiledIn) {
  plat::Canvas nadpis, soubor;
  Snimek(1000, nadpis);
  Snimek(2300, soubor);
  const int64_t t0 = plat::app::TickMs();
  EXPECT_EQ(Zkontroluj(), 1);
  casovace_.clear();
  EXPECT_FALSE(plat::app::Terminated());
  EXPECT_EQ(KontrolaProbiha, 0);
  EXPECT_EQ(KodMesice, "3");
  // The pauses of the edition: 10, 12, 6, and for files 1, 2, 4, 5: 2 and
  // 10; the wide layout (6), which the area lacks: 2, and nothing said.
  EXPECT_EQ(plat::app::TickMs() - t0, (11 + 13 + 7 + 4 * (3 + 11) + 3) * 60);
  EXPECT_EQ(RozlozeniPovoleno, 0);
  EXPECT_EQ(SablonyDatovychSouboru[2], "TOPO09.DAT");
  // The folder of the saved situations; neither the remembered area nor the
  // universal program's list of sums.
  EXPECT_TRUE(fs::is_directory("ZAZN"));
  for (const char* soubor : {"moblast.txt", "sysvars.txt", "gkdat.txt"}) EXPECT_FALSE(fs::exists(soubor)) << soubor;
  // The banner of the build, then the first file passing.
  bool zapsano = false;
  const fs::path reference = fs::path(SIM_TEST_DIR) / "lifecycle" / "reference";
  EXPECT_TRUE(reftest::ShodaSReferenci(nadpis, reference / "kontrola09_nadpis.bmp", zapsano));
  EXPECT_TRUE(reftest::ShodaSReferenci(soubor, reference / "kontrola09_soubor.bmp", zapsano));
}

TEST_F(KontrolaTelvo, ChangedTopologyByteEndsTheProgram) {
  std::string topologie = ObsahSouboru("topo09.dat");
  topologie[topologie.find("4001,77,282") + 5] = '9';  // by 2: the halved sum passes over a change by 1
  adresar_.Zapis("topo09.dat", topologie);
  int chyba = 0;
  plat::Timer snimek(3000);  // in the pause after "CHYBA !" beside the second file
  snimek.onTimer = [&] {
    chyba = PocetBodu(420, 545, 480, 565, 14);
    snimek.SetEnabled(false);
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Zkontroluj(), 0);
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_GT(chyba, 0);                                 // "CHYBA !"
  EXPECT_GT(PocetBodu(310, 565, 490, 585, 12), 0);  // "PROGRAM NELZE SPUSTIT"
  EXPECT_TRUE(plat::app::Terminated());
  EXPECT_EQ(plat::app::ExitStatus(), 1);
  EXPECT_EQ(PozadavekUkonceni, 1);
  EXPECT_NE(chyby.find(": data check failed: TOPO09.DAT; the program cannot start\n"), std::string::npos) << chyby;
  EXPECT_EQ(std::count(chyby.begin(), chyby.end(), '\n'), 1) << chyby;
}

// The month's number (March: "3") or the service access code as the first
// argument: a changed timetable passes and is padded to 145 characters a
// line; a changed situation or run schedule passes; a changed topology never.
TEST_F(KontrolaTelvo, MonthOrServiceCodeLetsTheEditableFilesPass) {
  struct Pripad {
    const char* argument;
    const char* soubor;
    bool projde;
  } pripady[] = {
      {"3", "GVD_09.DAT", true},   {"4711", "GVD_09.DAT", true}, {"4", "GVD_09.DAT", false},
      {"3", "SITU09.TXT", true},   {"3", "HDKV09.TXT", true},    {"3", "topo09.dat", false},
      {"4711", "topo09.dat", false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::string(p.argument) + " " + p.soubor);
    SetUp();
    adresar_.Zapis("servis.txt", "4711\r\n");
    const bool gvd = std::string(p.soubor) == "GVD_09.DAT";
    // A timetable line of 140 characters; the other files a line more.
    const std::string kratky = std::string(139, ' ') + ".";
    adresar_.Zapis(p.soubor, ObsahSouboru(p.soubor) + (gvd ? kratky : std::string("; navic")) + "\r\n");
    SpustSArgumentem(p.argument);
    EXPECT_EQ(Zkontroluj(), p.projde ? 1 : 0);
    EXPECT_EQ(plat::app::Terminated(), !p.projde);
    if (gvd && p.projde) {
      const std::string obsah = ObsahSouboru("GVD_09.DAT");
      EXPECT_NE(obsah.find("\r\n" + std::string(144, ' ') + ".\r\n"), std::string::npos);
    }
    TearDown();
  }
}

// TELVO-3U and TELVO-3N on their own areas, which have neither a start-hour
// situation nor a run schedule: the check examines the timetable and the
// topology (and the title picture), never the two missing files, and
// passes; a changed topology byte still ends the program.
class KontrolaTelvo3 : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    ::setenv("SIM_START", "2026-03-10 09:00:00", 1);
    plat::app::InitForTests();
    Vynuluj();
    for (const auto& e : fs::directory_iterator(fs::path(SIM_SOURCE_DIR) / "data" / GetParam()->program))
      fs::copy_file(e.path(), adresar_.Cesta() / e.path().filename(), fs::copy_options::overwrite_existing);
  }
  void TearDown() override {
    Vynuluj();
    ::unsetenv("SIM_START");
    plat::app::InitForTests();
  }
  void Vynuluj() {
    VynulujStavJadra();
    VynulujStavPanelu();
    PozadavekKonce = PozadavekUkonceni = 0;
    KodOblasti = GetParam()->kodOblasti;
    NastavAdresareOblasti(KodOblasti);
    NastavPromenneOblasti(KodOblasti);
    SirkaRozlozeni = 800;
    RozlozeniPovoleno = 1;
  }
  uint8_t Zkontroluj() {
    uint8_t ok = 7;
    ZkontrolujDatoveSoubory(ok);
    return ok;
  }
  std::string Topologie() const { return "topo" + KodOblasti + ".dat"; }

  ProfilVTestu profil_{*GetParam()};
  DocasnyAdresar adresar_;
};

TEST_P(KontrolaTelvo3, SampleAreaWithoutSituationsOrRunSchedulePasses) {
  ASSERT_FALSE(fs::exists("situ" + KodOblasti + ".txt"));
  ASSERT_FALSE(fs::exists("HDKV" + KodOblasti + ".TXT"));
  const int64_t t0 = plat::app::TickMs();
  EXPECT_EQ(Zkontroluj(), 1);
  EXPECT_FALSE(plat::app::Terminated());
  // The pauses: 10, 12, 6, then for the timetable and the topology 2 and
  // 10 each, and 2 for the wide layout: the situation and run-schedule
  // entries take no time at all.
  EXPECT_EQ(plat::app::TickMs() - t0, (11 + 13 + 7 + 2 * (3 + 11) + 3) * 60);
  EXPECT_TRUE(fs::is_directory("ZAZN"));
}

TEST_P(KontrolaTelvo3, ChangedTopologyByteEndsTheProgram) {
  std::string topologie = ObsahSouboru(Topologie());
  topologie[topologie.find("4001,77,282") + 5] = '9';
  adresar_.Zapis(Topologie(), topologie);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Zkontroluj(), 0);
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(plat::app::Terminated());
  EXPECT_EQ(plat::app::ExitStatus(), 1);
  EXPECT_NE(chyby.find(": data check failed: TOPO" + KodOblasti + ".DAT; the program cannot start\n"),
            std::string::npos)
      << chyby;
}

INSTANTIATE_TEST_SUITE_P(Edice3, KontrolaTelvo3, ::testing::Values(&kProfilTelvo3U, &kProfilTelvo3N), JmenoProfilu());

}  // namespace
