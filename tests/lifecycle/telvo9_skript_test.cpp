// telvo9's main block run in this process on the null backend, from a script
// in a program folder made from data/telvo9, wall clock and seed fixed: what
// the run leaves behind (its title, its day's list, its settings, the files
// in the folder and its exit status) is read once the program has ended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "lifecycle/program.h"
#include "platform/app.h"
#include "tests/docasny_adresar.h"
#include "tests/obsah_souboru.h"
#include "tests/lifecycle/prostredi_skriptu.h"
#include "tests/profil_vtestu.h"
#include "tests/stav_vsech.h"
#include "timetable/stav.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

std::string Bod(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// Where the script clicks: the settings panel's controls as the program
// shows the panel on the basic layout, and the header's tab that opens the
// panel during a run.
struct Mista {
  std::string start, konec, novyStart, navestidla, zpozdeniDolu, zalozkaNastaveni;
};

class Telvo9Skript : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& e : fs::directory_iterator(fs::path(SIM_SOURCE_DIR) / "data" / "telvo9"))
      fs::copy(e.path(), adresar_.Cesta() / e.path().filename(), fs::copy_options::recursive);
    Vynuluj();
    ZjistiMista();
  }
  void TearDown() override {
    prostredi_.Obnov();
    Vynuluj();
    plat::app::InitForTests();
  }
  static void Vynuluj() {
    VynulujStavVsech();
    NastavProfil(kProfilDorvik);
  }

  void ZjistiMista() {
    ProfilVTestu profil(kProfilTelvo9);
    plat::app::InitForTests();
    {
      TTelvo f;
      f.Panel1.SetLeft(400 - f.Panel1.Width() / 2);
      f.Panel1.SetTop(8);
      const auto stred = [](const plat::Control& c) {
        const plat::Rect r = c.WindowRect();
        return Bod((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      };
      // The arrows of a spin edit are its right end: up above, down below.
      const auto sipka = [](const plat::Control& c, bool nahoru) {
        const plat::Rect r = c.WindowRect();
        return Bod(r.right - 9, nahoru ? r.top + 4 : r.bottom - 4);
      };
      mista_.start = stred(f.Button1);
      mista_.konec = stred(f.Button4);
      mista_.novyStart = stred(f.Button5);
      mista_.navestidla = stred(f.CheckBox2);
      mista_.zpozdeniDolu = sipka(f.SpinEdit8, false);
    }
    KodOblasti = kProfilTelvo9.kodOblasti;
    NastavAdresareOblasti(KodOblasti);
    NastavPromenneOblasti(KodOblasti);
    ASSERT_TRUE(NactiTopologii());
    mista_.zalozkaNastaveni = Bod(int(PolozkyLisy[2].X) + int(PolozkyLisy[2].Sirka) / 2, 72);
    Vynuluj();
    plat::app::InitForTests();
  }

  // Runs telvo9's main block on the script lines; its exit status.
  int Spust(const std::vector<std::string>& radky) {
    std::string skript;
    for (const std::string& r : radky) skript += r + "\n";
    adresar_.Zapis("skript.txt", skript);
    ::setenv("SIM_SCRIPT", (adresar_.Cesta() / "skript.txt").c_str(), 1);
    std::string program = "telvo9";
    char* argv[] = {program.data()};
    return SpustAplikaci(1, argv, kProfilTelvo9);
  }

  std::string Denik() const { return ObsahSouboru(adresar_.Cesta() / "denik.txt"); }
  static int Vyskytu(const std::string& text, const std::string& hledany) {
    int n = 0;
    for (size_t i = text.find(hledany); i != std::string::npos; i = text.find(hledany, i + 1)) ++n;
    return n;
  }
  // The largest entry delay of the day's list and how many entries have one.
  static std::pair<int, int> ZpozdeniDne() {
    int nejvic = 0, pocet = 0;
    for (long i = 0; i < PocetVlakuDne; ++i) {
      nejvic = std::max<int>(nejvic, VlakyDne[i].Zpozdeni);
      pocet += VlakyDne[i].Zpozdeni > 0;
    }
    return {nejvic, pocet};
  }

  DocasnyAdresar adresar_;
  Mista mista_;
  ProstrediSkriptu prostredi_{"2026-03-10 09:00:00", "9"};
};

constexpr const char* kKonecProgramu = "*       KONEC PROGRAMU   TELVO-9       *";

TEST_F(Telvo9Skript, AfterStartTheTitleFollowsTheClockAndAWindowCloseEndsInOrder) {
  // The PC clock reads 09:00, the start hour is the even hour before it.
  // A minute and five seconds after Start the window is closed.
  ASSERT_EQ(Spust({"wait 20000", "click " + mista_.start, "wait 65000", "close"}), 0);
  EXPECT_EQ(CasText.substr(0, 6), "08:01:");
  EXPECT_EQ(plat::app::MainWindow().Title(), "TELVO-9 " + CasText);
  // The day's list drew its entry delays up to the panel's 20 minutes.
  const auto [nejvic, pocet] = ZpozdeniDne();
  EXPECT_GT(pocet, 0);
  EXPECT_LE(nejvic, 20);
  // The close ended the run with the area's closing banner, once.
  EXPECT_EQ(Vyskytu(Denik(), kKonecProgramu), 1) << Denik();
}

// What a killed whole-file write left goes at start, from the program
// folder and the slots' folder; a file of another name stays.
TEST_F(Telvo9Skript, LeftoversOfAKilledWriteGoAtStart) {
  adresar_.Zapis("~Nast09.txt.k3Jd9Q", "ry=1");
  adresar_.Zapis("ZAZN/~ZAZ_09A.342.000aaa", "x");
  adresar_.Zapis("ZAZN/poznamka.txt", "cizi");
  ASSERT_EQ(Spust({"wait 500", "close"}), 0);
  EXPECT_FALSE(fs::exists(adresar_.Cesta() / "~Nast09.txt.k3Jd9Q"));
  EXPECT_FALSE(fs::exists(adresar_.Cesta() / "ZAZN" / "~ZAZ_09A.342.000aaa"));
  EXPECT_EQ(ObsahSouboru(adresar_.Cesta() / "ZAZN" / "poznamka.txt"), "cizi");
}

TEST_F(Telvo9Skript, TheEntryDelayOfThePanelReachesTheDayList) {
  std::vector<std::string> radky = {"wait 20000"};
  for (int i = 0; i < 20; ++i) radky.insert(radky.end(), {"click " + mista_.zpozdeniDolu, "wait 50"});
  radky.insert(radky.end(), {"click " + mista_.start, "wait 5000", "close"});
  ASSERT_EQ(Spust(radky), 0);
  // Settings byte 23 is never the editions' store of it.
  EXPECT_EQ(Nastaveni[NastMaxZpozdeni], 0);
  EXPECT_EQ(MaxZpozdeniVstupu, 0);
  EXPECT_EQ(ZpozdeniDne().second, 0);
  EXPECT_EQ(ObsahSouboru(adresar_.Cesta() / "Nast09.txt").find("zp="), std::string::npos);
}

TEST_F(Telvo9Skript, AnAutosaveEachSimulatedMinuteAndTheEndFromThePanel) {
  // Three minutes and twenty seconds, then "Ukončení programu".
  ASSERT_EQ(Spust({"wait 20000", "click " + mista_.start, "wait 200000", "click " + mista_.zalozkaNastaveni,
                   "wait 500", "click " + mista_.konec, "wait 5000"}),
            0);
  // The ring of autosaves is named by the minute's last digit.
  std::vector<std::string> zaznamy;
  for (const auto& e : fs::directory_iterator(adresar_.Cesta() / "ZAZN")) zaznamy.push_back(e.path().filename());
  std::sort(zaznamy.begin(), zaznamy.end());
  EXPECT_EQ(zaznamy, (std::vector<std::string>{"ZAZ_09_1.342", "ZAZ_09_2.342", "ZAZ_09_3.342"}));
  EXPECT_EQ(Vyskytu(Denik(), kKonecProgramu), 1) << Denik();
}

TEST_F(Telvo9Skript, NewStartWithThePanelOpenAppliesIt) {
  // During the run the panel is opened, "Zobrazování návěstidel" ticked
  // (nothing takes it before the panel is applied) and "Nový start" pressed:
  // the new run waits on the start panel, which shows it ticked, and its
  // Start five seconds later starts the run with it.
  ASSERT_EQ(Spust({"wait 20000", "click " + mista_.start, "wait 5000", "click " + mista_.zalozkaNastaveni,
                   "wait 500", "click " + mista_.navestidla, "wait 50", "click " + mista_.novyStart, "wait 5000",
                   "click " + mista_.start, "wait 5000", "close"}),
            0);
  EXPECT_EQ(Nastaveni[NastZobrazNavestidla], 1);
  EXPECT_EQ(CekaNaStart, 0);
  EXPECT_EQ(PanelNastaveniOtevren, 0);
  // Its start is again the even hour before the PC's 09:00; its clock stood
  // while the panel was open and went on only after Start: some seconds,
  // not ten.
  EXPECT_EQ(StartHodina, 8);
  EXPECT_EQ(CasText.substr(0, 7), "08:00:0");
  EXPECT_NE(CasText, "08:00:00");
  EXPECT_NE(ObsahSouboru(adresar_.Cesta() / "Nast09.txt").find("di=1"), std::string::npos);
  // The new start began the diary anew (25 seconds in), the close ended it.
  const std::string denik = Denik();
  EXPECT_EQ(Vyskytu(denik, "START PROGRAMU"), 1) << denik;
  EXPECT_NE(denik.find("10.03.2026,09:00:25"), std::string::npos) << denik;
  EXPECT_EQ(Vyskytu(denik, kKonecProgramu), 1) << denik;
}

}  // namespace
