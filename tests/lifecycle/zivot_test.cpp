// The life of the program through its main form: the area choice, the start
// of a run, the return to the window, "Nový start", the end and its status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/nastaveni_soubor.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "lifecycle/tik.h"
#include "lifecycle/zivot.h"
#include "movement/stav.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "platform/files.h"
#include "timetable/kroky.h"
#include "timetable/situace.h"
#include "tests/docasny_adresar.h"
#include "tests/platform/app_fixture.h"
#include "tests/profil_vtestu.h"
#include "tests/ui/telvo_fixture.h"
#include "ui/panel_nastaveni.h"
#include "ui/panel_oblasti.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

using telvotest::TelvoTest;

// Script coordinates of a control, taken from a form of its own.
std::string Souradnice(const plat::Control& (*vyber)(TTelvo&)) {
  plat::app::InitForTests();
  TTelvo f;
  f.Panel4.SetLeft((800 - f.Panel4.Width()) / 2);
  f.Panel4.SetTop(80);
  const plat::Rect r = vyber(f).WindowRect();
  return std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2);
}

TEST_F(TelvoTest, StartPresVyberOblastiAzKPaneluNastaveniAChoduHodin) {
  Spust();
  // The remembered area was taken when the countdown ran out.
  EXPECT_EQ(KodOblasti, "00");
  EXPECT_EQ(AdresarDat, "DATA__00\\");
  EXPECT_GE(plat::app::TickMs(), 5000);
  EXPECT_FALSE(Telvo->Panel4.Visible());
  EXPECT_FALSE(Telvo->Timer8.Enabled());
  EXPECT_EQ(OblastNastavena, 1);
  EXPECT_EQ(CekaNaStart, 1);
  EXPECT_EQ(plat::app::MainWindow().Title(), "DorvikV. 1.09");
  EXPECT_EQ(SirkaKresleni, 800);
  // The settings panel waits with the start button focused, the clock stands.
  EXPECT_TRUE(JePanelNastaveniZobrazen());
  EXPECT_EQ(PanelNastaveniOtevren, 1);
  EXPECT_TRUE(Telvo->Button1.Focused());
  EXPECT_FALSE(Telvo->Timer6.Enabled());
  EXPECT_FALSE(Telvo->Button2.Enabled());
  EXPECT_FALSE(Telvo->Button3.Enabled());
  EXPECT_FALSE(Telvo->Button5.Enabled());
  EXPECT_EQ(Telvo->Panel1.Left(), 400 - 320);

  Klikni(Telvo->Button1);
  plat::drive::Wait(2000);
  EXPECT_FALSE(JePanelNastaveniZobrazen());
  EXPECT_EQ(CekaNaStart, 0);
  EXPECT_TRUE(Telvo->Timer6.Enabled());
  EXPECT_GT(SimulacniCas, 650 + 10);
  EXPECT_EQ(Nastaveni[NastBeh], 0);  // applied (1), then toggled by the button
}

TEST_F(TelvoTest, OdpocetUkazujeCtyriAzNuluAPakPanelZavre) {
  Vytvor();
  NaplnSeznamOblasti();
  ZobrazPanelOblasti(1);
  EXPECT_EQ(Telvo->Panel4.Left(), (800 - 529) / 2);
  EXPECT_EQ(Telvo->Label35.Caption(), "5");
  for (const char* cislice : {"4", "3", "2", "1"}) {
    KrokOdpoctuOblasti();
    EXPECT_EQ(Telvo->Label35.Caption(), cislice);
    EXPECT_TRUE(Telvo->Panel4.Visible());
  }
  Telvo->Timer8.SetEnabled(true);
  KrokOdpoctuOblasti();
  EXPECT_EQ(Telvo->Label35.Caption(), "0");
  EXPECT_FALSE(Telvo->Panel4.Visible());
  EXPECT_FALSE(Telvo->Timer8.Enabled());
}

TEST_F(TelvoTest, SeznamOblastiUkazujeJenExistujiciSlozkyKazdouJednou) {
  adresar_.Zapis("DATA__05", "not a folder, still counts");
  Vytvor();
  NaplnSeznamOblasti();
  NaplnSeznamOblasti();
  ASSERT_EQ(Telvo->ComboBox7.Items().size(), 2u);
  EXPECT_EQ(Telvo->ComboBox7.Items()[0], "00 fikt. Modrava - Vidly");
  EXPECT_EQ(Telvo->ComboBox7.Items()[1], "05 Uzel Ústí n.L.");
  EXPECT_EQ(PocetOblasti, 2);
  EXPECT_EQ(Telvo->ComboBox7.ItemIndex(), -1);
}

TEST_F(TelvoTest, DalsiZavreVolbuHnedADotykSeznamuZastaviOdpocet) {
  const std::string dalsi = Souradnice([](TTelvo& f) -> const plat::Control& { return f.Button10; });
  Prehraj({"wait 300", "click " + dalsi, "wait 200", "close"});
  EXPECT_EQ(KodOblasti, "00");
  EXPECT_EQ(OdpocetOblasti, 0);  // closed before the first second was counted
  Zrus();

  // Opening the list stops the countdown for good and blanks the digit.
  Vytvor();
  NaplnSeznamOblasti();
  ZobrazPanelOblasti(1);
  Telvo->Timer8.SetEnabled(true);
  Telvo->ComboBox7.SetDroppedDown(true);
  EXPECT_FALSE(Telvo->Timer8.Enabled());
  EXPECT_EQ(Telvo->Label35.Caption(), "");
}

// With no area remembered, the code typed into the list's text is the
// choice: "Další >" is enabled, and Enter or a click on it goes on to the
// data check and the settings panel; blanks typed around the code do not
// hide it. A text that begins with no listed code leaves "Další >"
// disabled, and the panel stays.
TEST_F(TelvoTest, NapsanyKodOblastiJeVolbou) {
  const std::string seznam = Souradnice([](TTelvo& f) -> const plat::Control& { return f.ComboBox7; });
  const std::string dalsi = Souradnice([](TTelvo& f) -> const plat::Control& { return f.Button10; });
  const struct {
    const char* popis;
    const char* text;
    std::string potvrzeni;
    bool dal;
  } pripady[] = {
      {"the code, Enter", "00", "key ENTER", true},
      {"the code, \"Další >\"", "00", "click " + dalsi, true},
      {"the whole entry, Enter", "00 fikt. Modrava - Vidly", "key ENTER", true},
      {"the code between blanks, Enter", " 00 ", "key ENTER", true},
      {"no code, Enter", "xx", "key ENTER", false},
      {"no code, \"Další >\"", "xx", "click " + dalsi, false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.popis);
    std::filesystem::remove("moblast.txt");  // the run before remembered its area
    telvotest::VynulujVse();
    ::testing::internal::CaptureStderr();
    const int status = Prehraj({"wait 300", "click " + seznam, std::string("type ") + p.text, p.potvrzeni, "wait 1000",
                                "shot kontrola.bmp", "wait 30000", "shot panel.bmp", "close"});
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Telvo->Button10.Enabled(), p.dal);
    EXPECT_EQ(KodOblasti, p.dal ? "00" : "");
    EXPECT_EQ(OblastNastavena, p.dal ? 1 : 0);
    apptest::Bmp24 kontrola, panel;
    ASSERT_TRUE(kontrola.Load("kontrola.bmp"));
    ASSERT_TRUE(panel.Load("panel.bmp"));
    // The data check's banner over its screen, near the bottom.
    int banner = 0;
    for (int y = 535; y < 560; ++y)
      for (int x = 200; x < 600; ++x) banner += kontrola.Pixel(x, y) != kontrola.Pixel(400, 500);
    EXPECT_EQ(banner > 0, p.dal) << banner;
    // The settings panel's face below the area panel, where only it lies.
    int tvar = 0;
    for (int y = 380; y < 400; ++y)
      for (int x = 90; x < 110; ++x) tvar += panel.Pixel(x, y) == plat::RgbOf(192, 192, 192);
    EXPECT_EQ(tvar > 300, p.dal) << tvar;
    // Where nothing was chosen, the area panel stays.
    if (!p.dal) {
      EXPECT_EQ(panel.Pixel(140, 85), plat::RgbOf(192, 192, 192));
    }
    Zrus();
  }
}

// "Konec" is the user's choice and ends without a failure, silently; a
// countdown that runs out with no area remembered, or with one whose folder
// is missing, is a failure, and one line on standard error says why.
TEST_F(TelvoTest, KonecKonciBezChybyBezOblastiSeSelhanimAVysvetlenim) {
  const std::string konec = Souradnice([](TTelvo& f) -> const plat::Control& { return f.Button9; });
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Prehraj({"wait 500", "click " + konec, "wait 60000"}), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(KodOblasti, "");
  EXPECT_EQ(OblastNastavena, 0);
  EXPECT_LT(plat::app::TickMs(), 5000);
  Zrus();

  const struct {
    const char* popis;
    void (*priprav)(const DocasnyAdresar&);
    const char* radek;
    uint8_t oblastNastavena = 0;
  } pripady[] = {
      {"missing", [](const DocasnyAdresar&) { std::filesystem::remove("moblast.txt"); },
       "no area chosen and no moblast.txt remembers one; the program ends"},
      {"empty", [](const DocasnyAdresar& a) { a.Zapis("moblast.txt", ""); },
       "no area chosen and moblast.txt holds no area's code; the program ends"},
      {"damaged", [](const DocasnyAdresar& a) { a.Zapis("moblast.txt", "\x01\xFF#\r\n00\r\n"); },
       "no area chosen and moblast.txt holds no area's code; the program ends"},
      {"a folder",
       [](const DocasnyAdresar&) {
         std::filesystem::remove("moblast.txt");
         std::filesystem::create_directory("moblast.txt");
       },
       "no area chosen and moblast.txt cannot be read (a folder of that name: Is a directory); the program ends"},
      // A code of the list whose folder is missing is taken all the same;
      // the data check then fails on it.
      {"an area without its folder", [](const DocasnyAdresar& a) { a.Zapis("moblast.txt", "01\r\n"); },
       "area 01, which moblast.txt chose, has no folder DATA__01; the program cannot start", 1},
  };
  for (const auto& p : pripady) {
    p.priprav(adresar_);
    telvotest::VynulujVse();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Prehraj({"wait 60000"}), 1) << p.popis;
    const std::string chyby = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(chyby.find(std::string(": ") + p.radek + "\n"), std::string::npos) << p.popis << ": " << chyby;
    EXPECT_EQ(std::count(chyby.begin(), chyby.end(), '\n'), 1) << p.popis << ": " << chyby;
    EXPECT_EQ(OblastNastavena, p.oblastNastavena) << p.popis;
    Zrus();
    std::filesystem::remove_all("moblast.txt");
  }
}

TEST_F(TelvoTest, ZavreniOknaBehemVolbyOblastiNicNespusti) {
  EXPECT_EQ(Prehraj({"wait 500", "close"}), 0);
  EXPECT_EQ(OblastNastavena, 0);
  EXPECT_EQ(Denik(), "");
  EXPECT_EQ(KodOblasti, "");
  EXPECT_FALSE(std::filesystem::exists(adresar_.Cesta() / "DATA__00" / "Nast00.txt"));
  EXPECT_FALSE(std::filesystem::exists(adresar_.Cesta() / "Nast00.txt"));
  EXPECT_EQ(telvotest::Obsah("moblast.txt"), "00\r\n");  // as it was
}

TEST_F(TelvoTest, BezMysiProgramSkonciSeSelhanim) {
  MysPritomna = 0;
  EXPECT_EQ(Prehraj({"wait 60000"}), 1);
  EXPECT_EQ(StartPovolen, 0);
  EXPECT_FALSE(JePanelNastaveniZobrazen());
}

TEST(KodOblasti, PlatiJenCelyKodZeSeznamu) {
  const struct {
    const char* volba;
    const char* posledni;
    const char* kod;
  } pripady[] = {
      {"00 fikt. Modrava - Vidly", "", "00"},
      {"05 Uzel Ústí n.L.", "00", "05"},
      {"", "01", "01"},   // remembered, even when its folder is missing
      {"", "0", ""},      // a part of a code is no code
      {"", "W_", ""},
      {"", "00_01", ""},
      {"..", "", ""},     // a typed text that is no code never builds a path
      {"/x", "00", "00"},
      {" 0", "", ""},
      {" 00 ", "", "00"},  // the text is trimmed before its code is taken
      {"  05 Uzel", "00", "05"},
      {"0 0", "00", "00"},
      {"6F", "", ""},     // listed elsewhere, but not a code that can be chosen
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::string(p.volba) + " | " + p.posledni);
    EXPECT_EQ(UrciKodOblasti(p.volba, p.posledni), p.kod);
  }
}

// A return to the window pauses a run, as F10 does, and the tick runs on:
// F10 resumes it, and so does "Start / Pokračování" of the settings panel. A
// run already paused stays paused, and one whose clock the settings panel
// holds is left to the panel.
TEST_F(TelvoTest, NavratDoOknaBehPozastaviAF10NeboPanelNastaveniHoObnovi) {
  Spust();
  Klikni(Telvo->Button1);
  plat::drive::Wait(500);
  ASSERT_TRUE(Telvo->Timer6.Enabled());

  plat::drive::Reactivate();
  plat::drive::Wait(100);
  EXPECT_EQ(Pauza, 1);
  EXPECT_TRUE(Telvo->Timer6.Enabled());
  EXPECT_EQ(BarvaBodu(799, 566), 4);  // the pause line in the message log
  int32_t stoji = SimulacniCas;
  plat::drive::Wait(1000);
  EXPECT_EQ(SimulacniCas, stoji);
  EXPECT_EQ(AdresarDat, "DATA__00\\");

  plat::drive::Key(plat::vk::kF10);
  plat::drive::Wait(1000);
  EXPECT_EQ(Pauza, 0);
  EXPECT_GT(SimulacniCas, stoji);

  // Paused by F10 before the return: still paused after it.
  plat::drive::Key(plat::vk::kF10);
  plat::drive::Wait(100);
  ASSERT_EQ(Pauza, 1);
  plat::drive::Reactivate();
  plat::drive::Wait(100);
  EXPECT_EQ(Pauza, 1);
  plat::drive::Key(plat::vk::kF10);
  plat::drive::Wait(100);
  ASSERT_EQ(Pauza, 0);

  // The panel during a run holds the clock itself; "Start / Pokračování"
  // resumes.
  PrepniPanelNastaveni(2);
  EXPECT_TRUE(Telvo->Button2.Enabled());
  EXPECT_TRUE(Telvo->Button5.Enabled());
  plat::drive::Reactivate();
  plat::drive::Wait(100);
  EXPECT_EQ(Pauza, 0);
  stoji = SimulacniCas;
  Klikni(Telvo->Button1);
  plat::drive::Wait(1000);
  EXPECT_TRUE(Telvo->Timer6.Enabled());
  EXPECT_GT(SimulacniCas, stoji);

  // Paused by a return, resumed from the panel.
  plat::drive::Reactivate();
  plat::drive::Wait(100);
  ASSERT_EQ(Pauza, 1);
  stoji = SimulacniCas;
  PrepniPanelNastaveni(2);
  Klikni(Telvo->Button1);
  plat::drive::Wait(1000);
  EXPECT_EQ(Pauza, 0);
  EXPECT_GT(SimulacniCas, stoji);
}

TEST_F(TelvoTest, NovyStartVraciPanelNastaveniADalsiBehZacinaCiste) {
  Spust();
  Klikni(Telvo->Button1);
  plat::drive::Wait(1000);
  PrepniPanelNastaveni(2);
  Klikni(Telvo->Button5);
  plat::drive::Wait(100);
  EXPECT_TRUE(JePanelNastaveniZobrazen());
  EXPECT_FALSE(Telvo->Timer6.Enabled());
  EXPECT_EQ(CekaNaStart, 1);
  EXPECT_EQ(OblastNastavena, 0);
  EXPECT_EQ(PozadavekKonce, 0);
  EXPECT_EQ(SimulacniCas, 650);
  EXPECT_TRUE(Telvo->Button1.Focused());
  EXPECT_FALSE(Telvo->Button5.Enabled());  // the start mode again
  // The title shows the new run's time, not the old run's last second.
  EXPECT_EQ(plat::app::MainWindow().Title(), "Dorvik " + CasText);
  // A fresh diary: one opening banner, and the closing one of the old run
  // is gone with it.
  const std::string denik = Denik();
  EXPECT_EQ(denik.find("START PROGRAMU"), denik.rfind("START PROGRAMU"));
  EXPECT_EQ(denik.find("KONEC PROGRAMU"), std::string::npos);

  Klikni(Telvo->Button1);
  plat::drive::Wait(1000);
  EXPECT_TRUE(Telvo->Timer6.Enabled());
  EXPECT_GT(SimulacniCas, 650);

  // The next activation runs the start-up again, in the same area folder.
  plat::drive::Reactivate();
  plat::drive::Wait(100);
  EXPECT_EQ(OblastNastavena, 1);
  EXPECT_EQ(KodOblasti, "00");
  EXPECT_EQ(AdresarDat, "DATA__00\\");
  EXPECT_TRUE(JePanelNastaveniZobrazen());
  EXPECT_EQ(CekaNaStart, 1);
}

// What the first run left (a message in the log and on the message line, a
// popup list, shown via-points, a score) is gone when the run after
// "Nový start" begins: no expiry of the first run can clear part of the
// second run's picture, and the score starts from nothing.
TEST_F(TelvoTest, NovyStartNenechaDruhemuBehuNicZPrvniho) {
  Spust();
  Klikni(Telvo->Button1);
  plat::drive::Wait(1000);
  ZapisZpravu("ZPRÁVA PRVNÍHO BĚHU");
  Hlaseni("HLÁŠENÍ PRVNÍHO BĚHU", 3);
  SeznamVlakuStanice(1, 'A');
  ZobrazVariantniBody(1);
  Skore = 120;
  SkoreMax = 300;
  ZnackaPoruchy = SimulacniCas;
  ASSERT_LT(KonecSeznamu, INT32_MAX);
  ASSERT_LT(KonecHlaseni, INT32_MAX);

  PrepniPanelNastaveni(2);
  Klikni(Telvo->Button5);
  plat::drive::Wait(100);
  Klikni(Telvo->Button1);
  plat::drive::Wait(100);
  ASSERT_TRUE(Telvo->Timer6.Enabled());
  EXPECT_EQ(PocetZprav, 0);
  EXPECT_EQ(KonecHlaseni, INT32_MAX);
  EXPECT_EQ(KonecSeznamu, INT32_MAX);
  EXPECT_EQ(KonecVariantnichBodu, INT32_MAX);
  EXPECT_EQ(ZnackaPoruchy, INT32_MAX);
  EXPECT_EQ(Skore, 0);
  EXPECT_EQ(SkoreMax, 0);
  EXPECT_EQ(PosledniAutosave, 650);
}

TEST_F(TelvoTest, UkonceniProgramuNaStartovnimPaneluKonciBezBehu) {
  const std::string ukonceni = Souradnice([](TTelvo& f) -> const plat::Control& {
    f.Panel1.SetLeft(400 - f.Panel1.Width() / 2);
    f.Panel1.SetTop(8);
    return f.Button4;
  });
  EXPECT_EQ(Prehraj({"wait 20000", "click " + ukonceni, "wait 60000"}), 0);
  EXPECT_EQ(PozadavekUkonceni, 1);
  EXPECT_EQ(CekaNaStart, 1);
  // No run was started: the area is not closed, so no trailer.
  EXPECT_EQ(Denik().find("KONEC PROGRAMU"), std::string::npos);
}

TEST_F(TelvoTest, UkonceniProgramuZaBehuZavreOblastAKonciBezChyby) {
  Spust();
  Klikni(Telvo->Button1);
  plat::drive::Wait(500);
  PrepniPanelNastaveni(2);
  Klikni(Telvo->Button4);
  plat::drive::Wait(0);
  EXPECT_TRUE(plat::app::Terminated());
  EXPECT_EQ(plat::app::ExitStatus(), 0);
  EXPECT_FALSE(Telvo->Timer6.Enabled());
  const std::string denik = Denik();
  EXPECT_NE(denik.find("KONEC PROGRAMU"), std::string::npos);
  EXPECT_EQ(DenikOtevren, 0);
  // The window's destruction after the orderly end adds nothing.
  Telvo->FormDestroy();
  EXPECT_EQ(Denik(), denik);
}

// The end asked for inside a tick's own message pump (the key or the click
// delivered there) runs once: the tick that pumped it finds the end done.
// Whole-file writes are counted as they are made.
std::vector<std::string> ZapisyCele;

TEST_F(TelvoTest, KonecVPumpeTikuProbehneJednou) {
  plat::SetBeforeReplaceHook([](const std::string& docasny) { ZapisyCele.push_back(docasny); });
  const auto pocet = [](const std::string& jmeno) {
    return std::count_if(ZapisyCele.begin(), ZapisyCele.end(), [&](const std::string& z) {
      return z.substr(z.find_last_of('/') + 1).rfind("~" + jmeno + ".", 0) == 0;
    });
  };
  const auto pocetKoncu = [this] {
    const std::string d = Denik();
    size_t n = 0;
    for (size_t i = d.find("KONEC PROGRAMU"); i != std::string::npos; i = d.find("KONEC PROGRAMU", i + 1)) ++n;
    return n;
  };

  // Shift+F10: no save; the settings and the remembered area written once.
  Spust();
  Klikni(Telvo->Button1);
  plat::drive::Wait(500);
  ZapisyCele.clear();
  plat::drive::Key(plat::vk::kF10, plat::kShift);
  ZpracujTik();
  EXPECT_TRUE(plat::app::Terminated());
  EXPECT_EQ(plat::app::ExitStatus(), 0);
  EXPECT_EQ(pocet("Nast00.txt"), 1);
  EXPECT_EQ(pocet("moblast.txt"), 1);
  EXPECT_EQ(pocet("ZAZ_00A.109") + pocet("ZAZ_00B.109"), 0);
  EXPECT_EQ(pocetKoncu(), 1u);
  Zrus();
  telvotest::VynulujVse();

  // "Ukončení programu" with the save at the end: one slot, named in the
  // diary; a save asked for once the area is closed writes nothing.
  Spust();
  Telvo->CheckBox8.SetChecked(true);  // "Uložit stav při ukončení / novém startu"
  Klikni(Telvo->Button1);
  plat::drive::Wait(500);
  PrepniPanelNastaveni(2);
  ZapisyCele.clear();
  Klikni(Telvo->Button4);
  ZpracujTik();
  EXPECT_TRUE(plat::app::Terminated());
  EXPECT_EQ(plat::app::ExitStatus(), 0);
  EXPECT_EQ(pocet("ZAZ_00A.109"), 1);
  EXPECT_EQ(pocet("ZAZ_00B.109"), 0);
  EXPECT_EQ(pocet("Nast00.txt"), 1);
  EXPECT_NE(Denik().find("SITUACE ULOZENA DO SOUBORU DATA__00\\ZAZN_00\\ZAZ_00A.109"), std::string::npos);
  EXPECT_EQ(pocetKoncu(), 1u);
  UlozZaznam(0);
  UlozZaznam(1);
  EXPECT_EQ(ZapisyCele.size(), 3u) << "the slot, the settings and the remembered area";
  plat::SetBeforeReplaceHook(nullptr);
}

// What a killed whole-file write of one of the program's own files left in
// the folders it writes goes at start, through a folder that is a link as
// well; a user's file of the same shape, a file of another name, and a link
// or a folder of such a name stay.
TEST_F(TelvoTest, StartOdstraniZbytkyPrerusenychZapisu) {
  namespace fs = std::filesystem;
  adresar_.Zapis("venku/autosave/poznamka.txt", "cizi");
  fs::create_directories(adresar_.Cesta() / "DATA__00" / "ZAZN_00");
  fs::create_directory_symlink(adresar_.Cesta() / "venku" / "autosave", adresar_.Cesta() / "DATA__00" / "ZAZN_00" / "00");
  const std::vector<std::string> zbytky = {"~moblast.txt.a1B2c3",
                                           "~gkdat.txt.000000",
                                           "DATA__00/~Nast00.txt.Zz09yY",
                                           "DATA__00/~GVD_00.DAT.abc123",
                                           "DATA__00/ZAZN_00/~ZAZ_00C.109.QWErty",
                                           "venku/autosave/~ZAZ_00_4.109.000000",
                                           "DATA__00/Archiv_obrazu_00/~Obl_00_020326-100107_109.bmp.abcdef"};
  const std::vector<std::string> zustanou = {"~moblast.txt.a1B2c",
                                             "~moblast.txt",
                                             "~poznamky.zaloha",
                                             "~moje poznamky.txt.backup",
                                             "DATA__00/~Nast00.txt.a1B2c3.bak",
                                             "DATA__00/~Nast01.txt.a1B2c3",
                                             "DATA__00/ZAZN_00/ZAZ_00A.109",
                                             "DATA__00/ZAZN_00/~poznamky.zaloha",
                                             "venku/autosave/~poznamky.zaloha",
                                             "DATA__00/Archiv_obrazu_00/~Obl_00_x.bmp.abcdef",
                                             "DATA__00/poznamka.a1B2c3"};
  for (const std::string& z : zbytky) adresar_.Zapis(z, "zbytek");
  for (const std::string& z : zustanou) adresar_.Zapis(z, "cizi");
  adresar_.Zapis("venku/cil.txt", "cil");
  fs::create_symlink(adresar_.Cesta() / "venku" / "cil.txt", adresar_.Cesta() / "DATA__00" / "~Nast00.txt.abcdef");
  fs::create_directories(adresar_.Cesta() / "DATA__00" / "~GVD_00.DAT.abcdef");

  Spust();
  ASSERT_EQ(KodOblasti, "00");
  for (const std::string& z : zbytky) EXPECT_FALSE(fs::exists(adresar_.Cesta() / z)) << z;
  for (const std::string& z : zustanou) EXPECT_EQ(telvotest::Obsah(z), "cizi") << z;
  EXPECT_TRUE(fs::is_symlink(adresar_.Cesta() / "DATA__00" / "~Nast00.txt.abcdef"));
  EXPECT_EQ(telvotest::Obsah("venku/cil.txt"), "cil");
  EXPECT_TRUE(fs::is_directory(adresar_.Cesta() / "DATA__00" / "~GVD_00.DAT.abcdef"));
}

// An edition writes neither the remembered area nor the report of the sums:
// what looks like a killed write of one of them is a file of the user's and
// stays, while the edition's own leftovers go.
TEST(UklidZbytku, EdiceNechaJmenaKtereNepise) {
  for (const ProfilSestaveni* p : kProfilyEdic) {
    SCOPED_TRACE(p->program);
    ProfilVTestu profil(*p);
    DocasnyAdresar adresar;
    KodOblasti = p->kodOblasti;
    NastavAdresareOblasti(KodOblasti);
    const auto host = [](std::string s) {
      std::replace(s.begin(), s.end(), '\\', '/');
      const size_t lomitko = s.find_last_of('/');
      return s.insert(lomitko == std::string::npos ? 0 : lomitko + 1, "~") + ".abc123";
    };
    const std::vector<std::string> zustanou = {"~moblast.txt.abc123", "~gkdat.txt.abc123"};
    const std::vector<std::string> zmizi = {host(SouborNastaveniOblasti()), host(SouborSlotu('A'))};
    for (const std::string& z : zustanou) adresar.Zapis(z, "cizi");
    for (const std::string& z : zmizi) adresar.Zapis(z, "zbytek");
    UklidZbytkyZapisu();
    for (const std::string& z : zustanou) EXPECT_EQ(telvotest::Obsah(z), "cizi") << z;
    for (const std::string& z : zmizi) EXPECT_FALSE(std::filesystem::exists(z)) << z;
  }
  VynulujStavJadra();
}

TEST(UlozeniPriKonci, JenKdyzBehZacal) {
  const struct {
    uint8_t nastaveno, ceka;
    bool uklada;
  } pripady[] = {{1, 1, false}, {1, 0, true}, {0, 0, false}, {0, 1, false}};
  for (const auto& p : pripady) {
    Nastaveni[NastUlozitPriKonci] = p.nastaveno;
    CekaNaStart = p.ceka;
    EXPECT_EQ(UkladatPriKonci(), p.uklada) << int(p.nastaveno) << " " << int(p.ceka);
  }
  VynulujStavJadra();
}

TEST(Cekani, CekejSpiNPlusJednouPoSedesatiMs) {
  plat::app::InitForTests();
  for (const auto& [n, ms] : {std::pair{-1, 0}, std::pair{0, 60}, std::pair{10, 660}}) {
    const int64_t pred = plat::app::TickMs();
    Cekej(n);
    EXPECT_EQ(plat::app::TickMs() - pred, ms) << n;
  }
}

}  // namespace
