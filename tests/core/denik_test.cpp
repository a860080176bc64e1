// The diary: its banners and event lines byte for byte, the files a start
// prepares, and the purge of old diaries.
#include "core/denik.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "../docasny_adresar.h"
#include "core/stav.h"
#include "platform/app.h"
#include "tests/core/stari_souboru.h"
#include "tests/obsah_souboru.h"

namespace {

namespace fs = std::filesystem;

class Denik : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::app::InitForTests();
    VynulujStavJadra();
    KodOblasti = "05";
    AdresarDat = "DATA__05\\";
    fs::create_directories("DATA__05");
  }
  void TearDown() override { VynulujStavJadra(); }

  // The time line as the wall clock reads now.
  static std::string RadekCasu() {
    const plat::WallTime t = plat::app::Now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "*       %02d.%02d.%04d,%02d:%02d:%02d SE\xC8        *", t.day, t.month, t.year,
                  t.hour, t.minute, t.second);
    return buf;
  }

  DocasnyAdresar adresar_;
};

TEST_F(Denik, BanneryAUdalostiPoBajtech) {
  ZahajDenik();
  ASSERT_EQ(DenikOtevren, 1);
  const std::string zacatek = RadekCasu();
  CasText = "12:34:56";
  ZapisDoDeniku("ZMENA SMERU U VL.  501. (-25 b.)");
  ZapisDoDeniku("Chyba sítě 10054", 0);
  plat::app::Sleep(2000);
  const std::string konec = RadekCasu();
  UzavriDenik();
  EXPECT_EQ(DenikOtevren, 0);
  ZapisDoDeniku("po zavření");

  const std::string hvezdy(40, '*');
  const std::string ocekavany = hvezdy + "\r\n" +
                                "*     START PROGRAMU Dorvik obl.05     *\r\n" + zacatek + "\r\n" + hvezdy + "\r\n" +
                                "Verze 1.09\r\n"
                                "12:34:56>ZMENA SMERU U VL.  501. (-25 b.)\r\n"
                                "Chyba s\xEDt\xEC 10054\r\n" +
                                hvezdy + "\r\n" + "*       KONEC PROGRAMU    Dorvik       *\r\n" + konec + "\r\n" +
                                hvezdy + "\r\n" + " \r\n";
  EXPECT_EQ(ObsahSouboru("DATA__05/denik.txt"), ocekavany);
  // Every banner line is 40 characters.
  EXPECT_EQ(std::string("*     START PROGRAMU Dorvik obl.05     *").size(), 40u);
  EXPECT_EQ(std::string("*       KONEC PROGRAMU    Dorvik       *").size(), 40u);
  EXPECT_EQ(zacatek.size(), 40u);
  EXPECT_EQ(FormatujRadekCasu(), konec);
}

TEST_F(Denik, RadkyUdalostiNejvyse100Znaku) {
  ZahajDenik();
  CasText = "08:00:01";
  std::string dlouhy;
  for (int i = 0; i < 120; ++i) dlouhy.push_back(char('A' + i % 26));
  ZapisDoDeniku(dlouhy, 0);
  ZapisDoDeniku(dlouhy, 1);
  UzavriDenik();
  std::istringstream radky(ObsahSouboru("DATA__05/denik.txt"));
  std::string r, bez, s;
  for (int i = 0; i < 6 && std::getline(radky, r); ++i) bez = r;
  std::getline(radky, s);
  EXPECT_EQ(bez, dlouhy.substr(0, 100) + "\r");
  EXPECT_EQ(s, "08:00:01>" + dlouhy.substr(0, 91) + "\r");
}

TEST_F(Denik, ZahajeniPripraviSouboryBehuACasovace) {
  adresar_.Zapis("DATA__05/Nast05.txt", "ry=2\r\n");
  adresar_.Zapis("DATA__05/splng05.txt", "stary obsah");
  PosledniAutosave = 650;
  NovaSetina = PosledniSetina = 7;
  PoziceSifry = 7;
  ZahajDenik();
  EXPECT_EQ(SplneniOtevreno, 1);
  EXPECT_EQ(ObsahSouboru("DATA__05/splng05.txt"), "");
  EXPECT_EQ(NastaveniOtevreno, 1);
  std::string radek;
  EXPECT_TRUE(SouborNastaveni.ReadLine(radek));
  EXPECT_EQ(radek, "ry=2");
  EXPECT_EQ(PosledniAutosave, INT_MAX);
  EXPECT_EQ(NovaSetina, 0);
  EXPECT_EQ(PosledniSetina, 0);
  EXPECT_EQ(PoziceSifry, 1);
  UzavriDenik();
  EXPECT_EQ(SplneniOtevreno, 0);

  // No settings file: its flag says so.
  fs::remove("DATA__05/Nast05.txt");
  ZahajDenik();
  EXPECT_EQ(NastaveniOtevreno, 0);
}

TEST_F(Denik, BezSlozkyDatSeDenikOhlasiJednouARadkySeVynechaji) {
  AdresarDat = "DATA__XX\\";
  ::testing::internal::CaptureStderr();
  ZahajDenik();
  EXPECT_EQ(DenikOtevren, 0);
  EXPECT_EQ(SplneniOtevreno, 0);
  ZapisDoDeniku("nic");
  UzavriDenik();
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(chyby,
            "program: cannot open DATA__XX/denik.txt for writing (No such file or directory); the run goes on without it\n"
            "program: cannot open DATA__XX/splng05.txt for writing (No such file or directory); the run goes on "
            "without it\n");
  EXPECT_FALSE(fs::exists("DATA__XX"));
}

// A link or a folder in the place of the diary or the fulfilment log is
// refused and said, never followed: what lies outside the program folder
// stays as it was and nothing is created there.
TEST_F(Denik, OdkazNeboSlozkaMistoDenikuSeOdmitneANikdyNenasleduje) {
  const fs::path mimo = fs::temp_directory_path() / ("mimo_" + std::to_string(::getpid()));
  fs::create_directories(mimo);
  std::ofstream(mimo / "cizi.txt", std::ios::binary) << "cizi obsah";
  const auto obsahVenku = [&] {
    std::string s;
    for (const auto& e : fs::directory_iterator(mimo)) s += e.path().filename().string() + "=" + ObsahSouboru(e.path()) + ";";
    return s;
  };
  const std::string predtim = obsahVenku();

  const struct {
    const char* popis;
    std::function<void(const fs::path&)> nahrad;
    const char* duvod;
  } pripady[] = {
      {"a link to a file", [&](const fs::path& p) { fs::create_symlink(mimo / "cizi.txt", p); },
       "a link of that name, never followed"},
      {"a link to nothing", [&](const fs::path& p) { fs::create_symlink(mimo / "novy.txt", p); },
       "a link of that name, never followed"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder of that name: Is a directory"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.popis);
    // The diary itself: said once, the run goes on without it.
    fs::remove_all("DATA__05/denik.txt");
    fs::remove_all("DATA__05/splng05.txt");
    p.nahrad("DATA__05/denik.txt");
    ::testing::internal::CaptureStderr();
    ZahajDenik();
    ZapisDoDeniku("radek");
    UzavriDenik();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string("program: cannot open DATA__05/denik.txt for writing (") + p.duvod +
                  "); the run goes on without it\n");
    EXPECT_EQ(DenikOtevren, 0);

    // The fulfilment log: said on standard error and in the open diary.
    fs::remove_all("DATA__05/denik.txt");
    fs::remove_all("DATA__05/splng05.txt");
    p.nahrad("DATA__05/splng05.txt");
    ::testing::internal::CaptureStderr();
    ZahajDenik();
    EXPECT_EQ(SplneniOtevreno, 0);
    UzavriDenik();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("program: cannot open DATA__05/splng05.txt for writing (") +
                                                            p.duvod + "); the run goes on without it\n");
    EXPECT_NE(ObsahSouboru("DATA__05/denik.txt").find(std::string(">SOUBOR DATA__05\\splng05.txt NELZE OTEVRIT (") +
                                                      p.duvod + ")\r\n"),
              std::string::npos);
    EXPECT_EQ(obsahVenku(), predtim);
  }
  fs::remove_all(mimo);
}

TEST_F(Denik, MazaniStarychDeniku) {
  adresar_.Zapis("DATA__05/denik_31.txt");
  adresar_.Zapis("DATA__05/denik_29.txt");
  adresar_.Zapis("DATA__05/jiny_31.txt");
  adresar_.Zapis("DATA__05/denik.txt");
  adresar_.Zapis("DATA__05/denik_slozka.txt/a.109");
  adresar_.Zapis("DATA__05/denik_slozka.txt/a.txt");
  adresar_.Zapis("venku/b.109");
  fs::create_directory_symlink(fs::absolute("venku"), "DATA__05/denik_odkaz.txt");
  Zestarni("DATA__05/denik_31.txt", 31);
  Zestarni("DATA__05/denik_29.txt", 29);
  Zestarni("DATA__05/jiny_31.txt", 31);
  Zestarni("DATA__05/denik_slozka.txt/a.109", 0.01);
  Zestarni("DATA__05/denik_slozka.txt/a.txt", 40);
  Zestarni("DATA__05/denik_slozka.txt", 31);
  Zestarni("venku/b.109", 40);
  Zestarni("venku", 40);
  Zestarni("DATA__05/denik_odkaz.txt", 31);
  // Written in this run (an instant ago), though its folder is old.
  plat::app::Sleep(1000);
  adresar_.Zapis("DATA__05/denik_slozka.txt/b.109");
  Zestarni("DATA__05/denik_slozka.txt", 31);

  SmazStareDeniky();

  EXPECT_FALSE(fs::exists("DATA__05/denik_31.txt"));
  EXPECT_TRUE(fs::exists("DATA__05/denik_29.txt"));
  EXPECT_TRUE(fs::exists("DATA__05/jiny_31.txt"));
  EXPECT_TRUE(fs::exists("DATA__05/denik.txt"));
  // An old folder loses this version's saved situations, nothing else.
  EXPECT_TRUE(fs::exists("DATA__05/denik_slozka.txt/a.txt"));
  EXPECT_FALSE(fs::exists("DATA__05/denik_slozka.txt/a.109"));
  EXPECT_TRUE(fs::exists("DATA__05/denik_slozka.txt/b.109"));
  // The old link goes; what it points to is never entered.
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status("DATA__05/denik_odkaz.txt")));
  EXPECT_TRUE(fs::exists("venku/b.109"));
}

// The age of a diary is counted in one time base whatever the time zone: a
// diary just younger than 30 days stays and one just older goes, east and
// west of UTC alike.
TEST_F(Denik, MazaniPocitaStariVJedneCasoveZone) {
  const char* puvodni = std::getenv("TZ");
  const std::string zona = puvodni ? puvodni : "";
  // A local wall clock of 2026-03-10 12:00:00 in each zone, and that moment
  // in seconds of the epoch.
  const struct {
    const char* tz;
    int posunHodin;  // local time minus UTC
  } zony[] = {{"JST-9", 9}, {"EST5", -5}, {"UTC0", 0}};
  for (const auto& z : zony) {
    SCOPED_TRACE(z.tz);
    ::setenv("TZ", z.tz, 1);
    ::tzset();
    ::setenv("SIM_START", "2026-03-10 12:00:00", 1);
    plat::app::InitForTests();
    tm poledne{};
    poledne.tm_year = 2026 - 1900;
    poledne.tm_mon = 2;
    poledne.tm_mday = 10;
    poledne.tm_hour = 12;
    const double ted = double(::timegm(&poledne)) - z.posunHodin * 3600.0;
    adresar_.Zapis("DATA__05/denik_mladsi.txt");
    adresar_.Zapis("DATA__05/denik_starsi.txt");
    Zestarni("DATA__05/denik_mladsi.txt", 29.9, ted);
    Zestarni("DATA__05/denik_starsi.txt", 30.1, ted);
    SmazStareDeniky();
    EXPECT_TRUE(fs::exists("DATA__05/denik_mladsi.txt"));
    EXPECT_FALSE(fs::exists("DATA__05/denik_starsi.txt"));
  }
  ::unsetenv("SIM_START");
  if (puvodni)
    ::setenv("TZ", zona.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
  plat::app::InitForTests();
}

// The wall clock may stand years from the real one (SIM_START): ages are
// still real ages, and the diary of this run is never deleted.
TEST_F(Denik, MazaniSVirtualnimiHodinamiDalekoOdSkutecnych) {
  const double realne = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  const auto zestarniRealne = [&](const char* p, double dni) {
    timespec casy[2];
    casy[0].tv_sec = casy[1].tv_sec = time_t(realne - dni * 86400.0);
    casy[0].tv_nsec = casy[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, p, casy, 0), 0) << p;
  };
  for (const char* start : {"2099-06-01 12:00:00", "2001-06-01 12:00:00"}) {
    SCOPED_TRACE(start);
    ::setenv("SIM_START", start, 1);
    SetUp();
    adresar_.Zapis("DATA__05/denik_31.txt");
    adresar_.Zapis("DATA__05/denik_29.txt");
    zestarniRealne("DATA__05/denik_31.txt", 31);
    zestarniRealne("DATA__05/denik_29.txt", 29);
    ZahajDenik();
    plat::app::Sleep(3600 * 1000);
    SmazStareDeniky();
    EXPECT_TRUE(fs::exists("DATA__05/denik.txt"));
    EXPECT_FALSE(fs::exists("DATA__05/denik_31.txt"));
    EXPECT_TRUE(fs::exists("DATA__05/denik_29.txt"));
    UzavriDenik();
  }
  ::unsetenv("SIM_START");
  SetUp();
}

}  // namespace
