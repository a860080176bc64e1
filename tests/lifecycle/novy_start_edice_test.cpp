// An edition's "Nový start" shows the start panel as the program's start
// does, and its Start does what the panel shows chosen: the slot just saved
// continued, or the start time and the day typed there; "Ukončení programu"
// from it saves nothing, as no run was started. Each edition's form runs in
// the test's own process on its sample area, driven as a user drives it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/edice.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/obsah_souboru.h"
#include "timetable/situace.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

class NovyStartEdice : public ::testing::TestWithParam<const ProfilSestaveni*>, protected behedice::BehEdice {
 protected:
  void SetUp() override {
    ::setenv("SIM_SEED", "7", 1);
    // A Tuesday.
    ::setenv("SIM_START", "2026-03-10 09:00:00", 1);
    behedice::RozlozSlozku(*GetParam(), adresar_.Cesta());
    Priprav(*GetParam());
  }
  void TearDown() override { Ukonci(); }

  // A check box of the panel ticked by a click.
  static void Zaskrtni(const plat::CheckBox& c) {
    if (!c.Checked()) Klikni(c);
    ASSERT_TRUE(c.Checked());
  }
  // A run of `ms`, the settings panel from the header's tab (the clock
  // stands), then "Nový start"; the time of day the run had reached.
  static std::string NovyStartPo(int ms) {
    plat::drive::Wait(ms);
    plat::drive::Click(int(PolozkyLisy[2].X) + int(PolozkyLisy[2].Sirka) / 2, 72);
    plat::drive::Wait(500);
    EXPECT_EQ(PanelNastaveniOtevren, 1);
    const std::string dosazeno = CasText;
    Klikni(Telvo->Button5);
    plat::drive::Wait(1000);
    return dosazeno;
  }
  // The slots of the program folder.
  std::set<std::string> Sloty() const {
    std::set<std::string> sloty;
    for (const auto& e : fs::directory_iterator(adresar_.Cesta() / "ZAZN")) {
      const std::string jmeno = e.path().filename().string();
      if (jmeno.rfind("ZAZ_", 0) == 0 && jmeno.find('_', 4) == std::string::npos) sloty.insert(jmeno);
    }
    return sloty;
  }

  DocasnyAdresar adresar_;
};

// After "Nový start" the new run waits on the start panel, its time in the
// window's title. "Nahrát stav ze záznamu" there continues the slot the new
// start saved, at its time; the start time and the day set there are where
// the next new run starts; "Ukončení programu" from the panel ends the
// program without a slot.
TEST_P(NovyStartEdice, StartovniPanelPlatiJakoPriStartuProgramu) {
  const ProfilSestaveni& p = *GetParam();
  Spust();
  if (HasFatalFailure()) return;
  Zaskrtni(Telvo->CheckBox8);  // "Uložit stav při ukončení / novém startu"
  Start();
  if (HasFatalFailure()) return;

  // The first new start: the slot saved, the panel standing in its start
  // mode, nothing running.
  const std::string ulozeno = NovyStartPo(3000);
  ASSERT_EQ(Sloty().size(), 1u);
  EXPECT_EQ(CekaNaStart, 1);
  EXPECT_EQ(PanelNastaveniOtevren, 1);
  EXPECT_FALSE(Telvo->Timer6.Enabled());
  EXPECT_EQ(plat::app::MainWindow().Title(), std::string(p.predponaTitulku) + CasText);
  EXPECT_NE(CasText, ulozeno);

  // "Nahrát" and Start: the slot continued at the time it was saved.
  ASSERT_TRUE(Telvo->CheckBox9.Enabled());
  Klikni(Telvo->CheckBox9);
  ASSERT_EQ(Telvo->ComboBox1.Items()[0], "Nejnovější (A)");
  StiskniStart();
  if (HasFatalFailure()) return;
  EXPECT_EQ(CasText, ulozeno);
  const std::string slotA = SouborSlotu('A');
  EXPECT_NE(ObsahSouboru(adresar_.Cesta() / "denik.txt").find("SITUACE NACTENA ZE SOUBORU " + slotA + "\r\n"),
            std::string::npos);

  // The second: hour 12 (its minute 11 where the area has minutes) and
  // Friday, and Start starts the new run there. The settings file keeps no
  // save box: it is ticked again.
  NovyStartPo(2000);
  EXPECT_EQ(Sloty().size(), 2u);
  Zaskrtni(Telvo->CheckBox8);
  const bool minuty = Telvo->SpinEdit5.Enabled();
  Telvo->SpinEdit4.SetValue(12);
  if (minuty) Telvo->SpinEdit5.SetValue(11);
  Telvo->SpinEdit1.SetValue(5);
  StiskniStart();
  if (HasFatalFailure()) return;
  EXPECT_EQ(CasText, minuty ? "12:11:00" : "12:00:00");
  EXPECT_EQ(Nastaveni[NastDen], 5);
  EXPECT_EQ(ObsahSouboru(adresar_.Cesta() / "denik.txt").find("SITUACE NACTENA"), std::string::npos);

  // The third, and "Uložit" ticked with "Ukončení programu" on its panel:
  // the end saves nothing more.
  NovyStartPo(2000);
  const std::set<std::string> sloty = Sloty();
  EXPECT_EQ(sloty.size(), 3u);
  Zaskrtni(Telvo->CheckBox8);
  Klikni(Telvo->Button4);
  EXPECT_TRUE(plat::app::Terminated());
  EXPECT_EQ(plat::app::ExitStatus(), 0);
  EXPECT_EQ(Sloty(), sloty);
}

// Enter on the new start's panel starts the new run, as it does on the
// panel of the program's start: "Start / Pokračování" has the focus.
TEST_P(NovyStartEdice, EnterSpustiNovyBeh) {
  Spust();
  if (HasFatalFailure()) return;
  Start();
  if (HasFatalFailure()) return;
  NovyStartPo(2000);
  ASSERT_EQ(CekaNaStart, 1);
  plat::drive::Key(plat::vk::kReturn);
  plat::drive::Wait(1000);
  EXPECT_EQ(CekaNaStart, 0);
  EXPECT_EQ(PanelNastaveniOtevren, 0);
  EXPECT_TRUE(Telvo->Timer6.Enabled());
}

PRO_KAZDOU_EDICI(NovyStartEdice);

}  // namespace
