// "Nový start" during a run keeps the run when the settings say so: with
// "Uložit stav při ukončení / novém startu" ticked it saves the situation
// into one slot, named in the diary of the run it ends, and the next start
// continues from it; without the tick nothing is saved; a second click while
// the first one's save is under way saves nothing more. A save that cannot
// be written (a full disk) keeps the run going and says so, and a close of
// the window meanwhile ends that run only once the new start is over. After
// the new start the settings panel stands on the screen and the clock waits
// for its Start. Each program runs by its main block in this process, from a
// script, in a program folder laid out from its sample data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "lifecycle/program.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "platform/files.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/snimek_okna.h"
#include "tests/lifecycle/prostredi_skriptu.h"
#include "tests/obsah_souboru.h"
#include "tests/platform/app_fixture.h"
#include "tests/plny_disk.h"
#include "tests/profil_vtestu.h"
#include "tests/ui/panel_nastaveni_mista.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/situace.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

struct Program {
  const ProfilSestaveni* profil;
  const char* data;      // its sample data under data/
  const char* kod;       // the area
  const char* zaznamy;   // the slots' folder in the program folder
  const char* denik;     // the diary
  const char* siroke;    // the wide layout's file, left out ("" for none)
};

const Program kProgramy[] = {
    {&kProfilDorvik, "dorvik", "00", "DATA__00/ZAZN_00", "DATA__00/denik.txt", "DATA__00/SO960_00.DAT"},
    {&kProfilTelvo9, "telvo9", "09", "ZAZN", "denik.txt", ""},
    {&kProfilTelvo3U, "telvo3u", "3U", "ZAZN", "denik.txt", ""},
    {&kProfilTelvo3N, "telvo3n", "3N", "ZAZN", "denik.txt", ""},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.profil->program; }

std::string Bod(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string Bod(panelnastaveni::Bod b) { return Bod(b.x, b.y); }

// Where the script clicks: the settings panel's controls where the program
// shows the panel on the basic layout, and the header's tab that opens the
// panel during a run.
struct Mista {
  std::string ulozit, nahrat, start, novyStart, zalozka;
  int novyStartX = 0, novyStartY = 0;
  plat::Rect panel, tlacitkoStart;  // the panel itself, "Start / Pokračování" whole
  std::string prvniSlot;            // slot A, as the program names it
};

// What the runs see of the whole-file writes. The diary as it stood when
// the settings were first written: the area's close writes them just before
// it ends the diary, and the first close of these runs is the one of
// "Nový start" (the new run's diary takes the file's place after it). And,
// where a test asks for it, a click queued while the first slot is being
// written, which the program takes at its next message pump.
std::string SouborDeniku;
std::string DenikPriUzavreni;
bool KliknoutBehemUkladani = false;
int KliknutiX = 0, KliknutiY = 0;
void PriZapisu(const std::string& docasny) {
  const std::string jmeno = fs::path(docasny).filename().string();
  if (DenikPriUzavreni.empty() && jmeno.rfind("~Nast", 0) == 0) DenikPriUzavreni = ObsahSouboru(SouborDeniku);
  // A slot, not an autosave (which carries "_" before its digit).
  if (KliknoutBehemUkladani && jmeno.rfind("~ZAZ_", 0) == 0 && jmeno.find('_', 5) == std::string::npos) {
    KliknoutBehemUkladani = false;
    plat::drive::Click(KliknutiX, KliknutiY);
  }
}

// When the save at a new start is ticked.
enum class Zaskrtnuti { Ne, PredStartem, BehemBehu };

class NovyStart : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override { telvotest::VynulujVse(); }
  void TearDown() override {
    plat::SetBeforeReplaceHook(nullptr);
    KliknoutBehemUkladani = false;
    prostredi_.Obnov();
    telvotest::VynulujVse();
    plat::app::InitForTests();
    // Off the full disk before it goes.
    fs::current_path(adresar_.Cesta());
    disk_.reset();
  }

  // The program folder in `slozka` under `koren` (the test's folder, which
  // is the current one, unless given), made the current folder for the runs
  // that follow.
  void Rozloz(const std::string& slozka, const fs::path& koren = {}) {
    const Program& p = GetParam();
    slozka_ = (koren.empty() ? adresar_.Cesta() : koren) / slozka;
    fs::copy(fs::path(SIM_SOURCE_DIR) / "data" / p.data, slozka_, fs::copy_options::recursive);
    if (*p.siroke) fs::remove(slozka_ / p.siroke);
    fs::current_path(slozka_);
  }

  Mista ZjistiMista() {
    const Program& p = GetParam();
    Mista m;
    {
      ProfilVTestu profil(*p.profil);
      const panelnastaveni::Mista panel = panelnastaveni::NactiMista();
      m.ulozit = Bod(panel.ulozit);
      m.nahrat = Bod(panel.nahrat);
      m.start = Bod(panel.start);
      m.novyStartX = panel.novyStart.x;
      m.novyStartY = panel.novyStart.y;
      m.novyStart = Bod(panel.novyStart);
      m.panel = panel.panel;
      m.tlacitkoStart = panel.tlacitkoStart;
      KodOblasti = p.kod;
      NastavAdresareOblasti(KodOblasti);
      NastavPromenneOblasti(KodOblasti);
      EXPECT_TRUE(NactiTopologii());
      m.prvniSlot = SouborSlotu('A');
      m.zalozka = Bod(int(PolozkyLisy[2].X) + int(PolozkyLisy[2].Sirka) / 2, 72);
    }
    telvotest::VynulujVse();
    plat::app::InitForTests();
    return m;
  }

  // Runs the program's main block on the script lines in the current
  // folder; its exit status.
  int Spust(const std::vector<std::string>& radky) {
    std::string skript;
    for (const std::string& r : radky) skript += r + "\n";
    adresar_.Zapis("skript.txt", skript);
    ::setenv("SIM_SCRIPT", (adresar_.Cesta() / "skript.txt").c_str(), 1);
    telvotest::VynulujVse();
    SouborDeniku = (slozka_ / GetParam().denik).string();
    DenikPriUzavreni.clear();
    plat::SetBeforeReplaceHook(PriZapisu);
    std::string program = GetParam().profil->program;
    char* argv[] = {program.data()};
    const int status = SpustAplikaci(1, argv, *GetParam().profil);
    plat::SetBeforeReplaceHook(nullptr);
    return status;
  }

  // Start (with the save ticked before it, during the run on the panel that
  // "Nový start" stands on, or not at all), three seconds of the run, the
  // settings panel from the header, then "Nový start"; a second click on it
  // `druhe` milliseconds later when that is not negative.
  std::vector<std::string> SkriptNovehoStartu(const Mista& m, Zaskrtnuti ulozit, int druhe = -1) const {
    std::vector<std::string> r = {"wait 20000"};
    if (ulozit == Zaskrtnuti::PredStartem) r.insert(r.end(), {"click " + m.ulozit, "wait 200"});
    r.insert(r.end(), {"click " + m.start, "wait 3000", "click " + m.zalozka, "wait 500"});
    if (ulozit == Zaskrtnuti::BehemBehu) r.insert(r.end(), {"click " + m.ulozit, "wait 200"});
    r.push_back("click " + m.novyStart);
    if (druhe >= 0) r.insert(r.end(), {"wait " + std::to_string(druhe), "click " + m.novyStart});
    r.insert(r.end(), {"wait 3000", "close"});
    return r;
  }

  // The slots of the folder, by name (an autosave carries "_" before its
  // digit, or lies in a folder of its own).
  std::map<std::string, std::string> Sloty() const {
    std::map<std::string, std::string> sloty;
    const fs::path zaznamy = slozka_ / GetParam().zaznamy;
    if (!fs::is_directory(zaznamy)) return sloty;
    for (const auto& e : fs::directory_iterator(zaznamy)) {
      const std::string jmeno = e.path().filename().string();
      if (e.is_regular_file() && jmeno.rfind("ZAZ_", 0) == 0 && jmeno.find('_', 4) == std::string::npos)
        sloty[jmeno] = ObsahSouboru(e.path());
    }
    return sloty;
  }
  // A slot as the diary names it.
  std::string CestaVDeniku(const std::string& slot) const {
    std::string cesta = std::string(GetParam().zaznamy) + "/" + slot;
    for (char& c : cesta)
      if (c == '/') c = '\\';
    return cesta;
  }
  std::string Denik() const { return ObsahSouboru(slozka_ / GetParam().denik); }
  // The script's line that takes a shot, and the shot: in the test's
  // folder, off the full disk.
  std::string Snimkem(const char* jmeno) const { return "shot " + (adresar_.Cesta() / jmeno).string(); }
  apptest::Bmp24 Snimek(const char* jmeno) const {
    apptest::Bmp24 b;
    EXPECT_TRUE(b.Load((adresar_.Cesta() / jmeno).string())) << jmeno;
    return b;
  }

  DocasnyAdresar adresar_;
  fs::path slozka_;
  ProstrediSkriptu prostredi_{"2026-03-10 09:00:00", "9"};
  std::unique_ptr<PlnyDisk> disk_;
};

// How many pixels of box r differ between two shots, but those of box
// `mimo`.
long Rozdilnych(const apptest::Bmp24& a, const apptest::Bmp24& b, const plat::Rect& r, const plat::Rect& mimo = {}) {
  if (a.bytes.size() < 54 || b.bytes.size() < 54) return -1;
  long n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += !mimo.Contains(x, y) && a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

// The shots show the settings panel alike, but for the focus of its Start
// button, which the start-up gives it and an edition's new start leaves
// where it was.
::testing::AssertionResult StejnyPanel(const apptest::Bmp24& a, const apptest::Bmp24& b, const Mista& m) {
  const long n = Rozdilnych(a, b, m.panel, m.tlacitkoStart);
  if (n == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << n << " pixels of the panel differ";
}

// With the save ticked, before Start or on the panel during the run: one
// slot, named in the diary of the run that "Nový start" ended, and the next
// start of the program continues from it. Without it: no slot, and no save
// in that diary.
TEST_P(NovyStart, SUlozenimJedenSlotKteryDenikJmenujeASeNacte) {
  for (const Zaskrtnuti zaskrtnuti : {Zaskrtnuti::PredStartem, Zaskrtnuti::BehemBehu, Zaskrtnuti::Ne}) {
    const bool ulozit = zaskrtnuti != Zaskrtnuti::Ne;
    const char* nazev = zaskrtnuti == Zaskrtnuti::PredStartem ? "pred" : ulozit ? "behem" : "bez";
    SCOPED_TRACE(nazev);
    Rozloz(nazev);
    const Mista m = ZjistiMista();
    ASSERT_EQ(Spust(SkriptNovehoStartu(m, zaskrtnuti)), 0);
    ASSERT_FALSE(DenikPriUzavreni.empty()) << "the area was never closed";
    const auto sloty = Sloty();
    if (!ulozit) {
      EXPECT_TRUE(sloty.empty());
      EXPECT_EQ(DenikPriUzavreni.find("SITUACE ULOZENA"), std::string::npos) << DenikPriUzavreni;
      continue;
    }
    ASSERT_EQ(sloty.size(), 1u);
    const std::string slot = sloty.begin()->first;
    EXPECT_NE(DenikPriUzavreni.find("SITUACE ULOZENA DO SOUBORU " + CestaVDeniku(slot) + "\r\n"), std::string::npos)
        << DenikPriUzavreni;

    // The loaded run brings the ticked box back: unticked on the panel, the
    // close at its end saves nothing.
    ASSERT_EQ(Spust({"wait 20000", "click " + m.nahrat, "wait 300", "click " + m.start, "wait 3000",
                     "click " + m.zalozka, "wait 500", "click " + m.ulozit, "wait 200", "click " + m.start,
                     "wait 1000", "close"}),
              0);
    const std::string denik = Denik();
    EXPECT_NE(denik.find("SITUACE NACTENA ZE SOUBORU " + CestaVDeniku(slot) + "\r\n"), std::string::npos) << denik;
    EXPECT_EQ(denik.find("NELZE NACIST"), std::string::npos) << denik;
    EXPECT_EQ(Sloty(), sloty);
  }
}

// After "Nový start" the settings panel stands on the screen as the program's
// start-up shows it, and no clock goes while it is open; its Start closes the
// panel and the clock moves. The save ticked, one slot besides.
TEST_P(NovyStart, PanelStojiAHodinyCekajiNaStart) {
  Rozloz("panel");
  const Mista m = ZjistiMista();
  ASSERT_EQ(Spust({"wait 20000", Snimkem("start.bmp"), "click " + m.ulozit, "wait 200", "click " + m.start,
                   "wait 3000", "click " + m.zalozka, "wait 500", "click " + m.novyStart, "wait 1000",
                   Snimkem("novy1.bmp"), "wait 5000", Snimkem("novy2.bmp"), "click " + m.start, "wait 3000",
                   Snimkem("beh.bmp"), "close"}),
            0);
  const apptest::Bmp24 start = Snimek("start.bmp"), novy1 = Snimek("novy1.bmp"), novy2 = Snimek("novy2.bmp"),
                       beh = Snimek("beh.bmp");
  EXPECT_TRUE(StejnyPanel(start, novy1, m));
  EXPECT_TRUE(StejnyPanel(start, novy2, m));
  EXPECT_TRUE(snimky::StejneHodiny(novy1, novy2));
  // Start: the panel gone, the clock going.
  EXPECT_GT(Rozdilnych(start, beh, m.panel), long(m.panel.Width()) * m.panel.Height() / 2);
  EXPECT_FALSE(snimky::StejneHodiny(novy2, beh));
  EXPECT_EQ(Sloty().size(), 1u);
}

// The save at "Nový start" cannot be written (a full disk): the new start
// does not happen and the run goes on with its clock, the slot named on the
// message line, in the run's diary and in one line on standard error; no
// slot, no part of one, and the program's end is no failure. The save
// unticked, a second click starts anew.
TEST_P(NovyStart, NeulozenyStavNechaBehBezet) {
  disk_ = std::make_unique<PlnyDisk>();
  if (!disk_->JeTmpfs()) GTEST_SKIP() << "no tmpfs can be mounted here";
  Rozloz("plny", disk_->Cesta());
  const Mista m = ZjistiMista();
  // Room for the settings and the diary, not for a saved situation (more
  // than 50 kB in every program).
  disk_->Zaplnit(32 * 1024);
  ::testing::internal::CaptureStderr();
  // No autosave falls within the run.
  const int status = Spust({"wait 20000", Snimkem("start.bmp"), "click " + m.ulozit, "wait 200", "click " + m.start,
                            "wait 3000", "click " + m.zalozka, "wait 500", "click " + m.novyStart, "wait 1000",
                            Snimkem("zprava.bmp"), "wait 3000", Snimkem("dale.bmp"), "click " + m.zalozka,
                            "wait 500", "click " + m.ulozit, "wait 200", "click " + m.novyStart, "wait 1000",
                            Snimkem("novy.bmp"), "close"});
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  disk_->Uvolnit();
  EXPECT_EQ(status, 0) << chyby;

  // The first slot of the empty folder, as the program names it and as it
  // stands on disk.
  const std::string slot = m.prvniSlot;
  std::string naDisku = slot;
  for (char& c : naDisku)
    if (c == '\\') c = '/';
  EXPECT_EQ(chyby, std::string(GetParam().profil->program) + ": " + naDisku +
                       " not written (No space left on device); the file is left as it was\n");
  EXPECT_TRUE(Sloty().empty());
  for (const auto& e : fs::recursive_directory_iterator(slozka_))
    EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
  // The run went on, its clock going, the panel closed and the failure on
  // the message line.
  const apptest::Bmp24 start = Snimek("start.bmp"), zprava = Snimek("zprava.bmp"), dale = Snimek("dale.bmp"),
                       novy = Snimek("novy.bmp");
  EXPECT_TRUE(snimky::UkazujeHlaseni(zprava, "SOUBOR " + slot + " NEZAPSÁN."));
  EXPECT_FALSE(snimky::StejneHodiny(zprava, dale));
  EXPECT_GT(Rozdilnych(start, zprava, m.panel), long(m.panel.Width()) * m.panel.Height() / 2);
  // The diary the second click's new start closed: the failure, no save.
  ASSERT_FALSE(DenikPriUzavreni.empty()) << "the second click started nothing anew";
  EXPECT_NE(DenikPriUzavreni.find("SOUBOR " + slot + " NEZAPSAN (No space left on device)\r\n"), std::string::npos)
      << DenikPriUzavreni;
  EXPECT_EQ(DenikPriUzavreni.find("SITUACE ULOZENA"), std::string::npos) << DenikPriUzavreni;
  // The new start: its panel as the start-up shows it, a diary of its own.
  EXPECT_TRUE(StejnyPanel(start, novy, m));
  EXPECT_EQ(Denik().find("NEZAPSAN"), std::string::npos) << Denik();
}

// A close of the window (a window manager's Alt+F4) while "Nový start" is
// under way and its save fails on a full disk, at every moment of the new
// start and just after it: the run is never lost unsaid. The close is taken
// once the new start is over, as a close of the run kept: its save is tried
// again, fails again, and the program ends with status 1. The slots' folder
// alone lies on the full disk, so that nothing else fails.
TEST_P(NovyStart, ZavreniBehemNovehoStartuBehNeztrati) {
  disk_ = std::make_unique<PlnyDisk>();
  if (!disk_->JeTmpfs()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const int cekani[] = {0, 1, 2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 75, 100, 200, 500, 1000, 2500};
  for (const int ms : cekani) {
    const std::string nazev = std::to_string(ms);
    Rozloz(nazev);
    const fs::path zaznamy = disk_->Cesta() / nazev;
    fs::create_directories(zaznamy / "00");
    fs::create_directory_symlink(zaznamy, slozka_ / GetParam().zaznamy);
  }
  const Mista m = ZjistiMista();
  std::string naDisku = m.prvniSlot;
  for (char& c : naDisku)
    if (c == '\\') c = '/';
  const std::string neulozeno =
      std::string(GetParam().profil->program) + ": " + naDisku + " not written (No space left on device)";
  disk_->Zaplnit();
  for (const int ms : cekani) {
    SCOPED_TRACE("close " + std::to_string(ms) + " ms after the click");
    slozka_ = adresar_.Cesta() / std::to_string(ms);
    fs::current_path(slozka_);
    ::testing::internal::CaptureStderr();
    const int status = Spust({"wait 20000", "click " + m.ulozit, "wait 200", "click " + m.start, "wait 3000",
                              "click " + m.zalozka, "wait 500", "click " + m.novyStart, "wait " + std::to_string(ms),
                              "close"});
    const std::string chyby = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << chyby;
    EXPECT_TRUE(Sloty().empty());
    size_t radku = 0;
    for (size_t i = chyby.find(neulozeno); i != std::string::npos; i = chyby.find(neulozeno, i + 1)) ++radku;
    EXPECT_EQ(radku, 2u) << chyby;
  }
}

// A second click on "Nový start" while the first one's end is under way:
// taken by the end's message pump before its save, or at the first pump
// after it while the slot is being written. Neither adds a slot or a save.
TEST_P(NovyStart, DruheKliknutiBehemUkladaniNicDalsihoNeulozi) {
  for (const bool behemZapisu : {false, true}) {
    SCOPED_TRACE(behemZapisu ? "while the slot is written" : "before the save");
    Rozloz(behemZapisu ? "behem" : "pred");
    const Mista m = ZjistiMista();
    KliknoutBehemUkladani = behemZapisu;
    KliknutiX = m.novyStartX;
    KliknutiY = m.novyStartY;
    // "wait 0" lets the script's next line run at the first pump after
    // the clicked button's handler has let time pass, which is the end's.
    ASSERT_EQ(Spust(SkriptNovehoStartu(m, Zaskrtnuti::PredStartem, behemZapisu ? -1 : 0)), 0);
    EXPECT_FALSE(KliknoutBehemUkladani) << "no slot was written";
    EXPECT_EQ(Sloty().size(), 1u);
    size_t ulozeni = 0;
    for (size_t i = DenikPriUzavreni.find("SITUACE ULOZENA"); i != std::string::npos;
         i = DenikPriUzavreni.find("SITUACE ULOZENA", i + 1))
      ++ulozeni;
    EXPECT_EQ(ulozeni, 1u) << DenikPriUzavreni;
  }
}

INSTANTIATE_TEST_SUITE_P(Programy, NovyStart, ::testing::ValuesIn(kProgramy),
                         [](const ::testing::TestParamInfo<Program>& i) { return std::string(i.param.profil->program); });

}  // namespace
