// Display modes, the window layout, fonts, the file test and the PC clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../docasny_adresar.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "panel/obrazovka.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/profil_vtestu.h"

namespace {

// Checks which display mode and window size result from a given layout, along with the font, file
// and clock helpers. The mode cases set globals such as KodOblasti, AdresarDat or SirkaRozlozeni,
// call the function under test and read the outcome from the main window's client size. That
// window and the globals outlive a test, so the fixture resets both before and after each case;
// the clock test has no fixture and restores the clock itself.
class Obrazovka : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    VynulujStavPanelu();
    plat::app::MainWindow().SetClientSize(800, 600);
  }
  void TearDown() override {
    VynulujStavJadra();
    VynulujStavPanelu();
    plat::app::MainWindow().SetClientSize(800, 600);
  }
  static int Sirka() { return plat::app::MainWindow().ClientWidth(); }
  static int Vyska() { return plat::app::MainWindow().ClientHeight(); }
};

TEST_F(Obrazovka, RezimyDavajiVyskuObrazovky) {
  ZjistiRezimyObrazovky();
  EXPECT_EQ(SirkaPrvnihoRezimu, 800);
  EXPECT_EQ(VyskaObrazovky, 600);
  EXPECT_GE(SirkaNejvetsihoRezimu, 960);
  EXPECT_GE(VyskaNejvetsihoRezimu, 600);
}

// The requested 960 x 600 takes effect only once SO960_05.DAT, named by width and area code, lies
// in AdresarDat. Before that the call leaves the window at 800 and RozlozeniPovoleno at 0.
TEST_F(Obrazovka, SirokeRozlozeniJenSeSouboremRozvrzeni) {
  DocasnyAdresar adresar;
  KodOblasti = "05";
  AdresarDat = "DATA__05\\";
  NastavRezimPodleRozvrzeni(960, 600);
  EXPECT_EQ(RozlozeniPovoleno, 0);
  EXPECT_EQ(Sirka(), 800);

  adresar.Zapis("DATA__05/SO960_05.DAT");
  NastavRezimPodleRozvrzeni(960, 600);
  EXPECT_EQ(RozlozeniPovoleno, 1);
  EXPECT_EQ(HloubkaRozlozeni, BarevnaHloubka());
  EXPECT_EQ(Sirka(), 960);
  EXPECT_EQ(Vyska(), 600);
}

TEST_F(Obrazovka, ZmenaRezimuNastaviVelikostOkna) {
  // Here -1 means success, while NastavRezimObrazovky reports through both its return value and
  // the reference argument.
  EXPECT_EQ(ZmenRezimObrazovky(960, 600), -1);
  EXPECT_EQ(Sirka(), 960);
  bool uspech = false;
  EXPECT_TRUE(NastavRezimObrazovky(800, 600, uspech));
  EXPECT_TRUE(uspech);
  EXPECT_EQ(Sirka(), 800);
  const uint16_t hloubka = BarevnaHloubka();
  EXPECT_TRUE(hloubka == 8 || hloubka == 16 || hloubka == 24 || hloubka == 32) << hloubka;
}

TEST_F(Obrazovka, RozvrzeniOknaDrziSirokouSirku) {
  NastavOkno800x600();
  EXPECT_EQ(Sirka(), 800);
  EXPECT_EQ(Vyska(), 600);

  SirkaKresleni = 960;
  VyskaObrazovky = 600;
  RozvrhniOkno();
  EXPECT_EQ(Sirka(), 960);
  EXPECT_EQ(Vyska(), 600);
  // The size fixed by the layout keeps the wide window at its width.
  NastavOkno800x600();
  EXPECT_EQ(Sirka(), 960);
  EXPECT_EQ(Vyska(), 600);
}

TEST_F(Obrazovka, FontyNaInstalovanyBezZnameniChyby) {
  plat::Window& okno = plat::app::MainWindow();
  okno.SetColor(0);
  const int64_t pred = plat::app::TickMs();
  InstalujFonty();
  OdinstalujFont("spec8.fon");
  EXPECT_EQ(okno.Color(), 0u);
  EXPECT_EQ(plat::app::TickMs(), pred);  // no one-second wait
}

TEST_F(Obrazovka, ExistujeSouborNajdeSouborISlozku) {
  DocasnyAdresar adresar;
  adresar.Zapis("DATA__00/SO800_00.DAT");
  EXPECT_TRUE(ExistujeSoubor("DATA__00\\SO800_00.DAT"));
  EXPECT_TRUE(ExistujeSoubor("DATA__00"));
  EXPECT_FALSE(ExistujeSoubor("DATA__00\\SO960_00.DAT"));
  EXPECT_FALSE(ExistujeSoubor("zv9.wav"));
}

// The null backend's virtual clock starts at SIM_START and moves as the
// program sleeps.
TEST_F(Obrazovka, EdiceNejdrivPrepneAPakHledaRozvrzeni) {
  // The folder is shared by all passes, so a layout file written for one profile is still there
  // for the next. The first check of each pass therefore relies on the profiles having different
  // area codes.
  DocasnyAdresar adresar;
  for (const ProfilSestaveni* profil : kProfilyEdic) {
    SCOPED_TRACE(profil->program);
    ProfilVTestu vTestu(*profil);
    KodOblasti = profil->kodOblasti;
    AdresarDat.clear();  // the program folder
    // The previous pass leaves the flag at 1 and the window at 960, which would hide a missing
    // switch.
    RozlozeniPovoleno = 0;
    plat::app::MainWindow().SetClientSize(800, 600);
    // Without the layout file the display is switched all the same.
    NastavRezimPodleRozvrzeni(960, 600);
    EXPECT_EQ(RozlozeniPovoleno, 0);
    EXPECT_EQ(Sirka(), 960);
    adresar.Zapis("SO960_" + KodOblasti + ".DAT");
    NastavRezimPodleRozvrzeni(960, 600);
    EXPECT_EQ(RozlozeniPovoleno, 1);
    EXPECT_EQ(HloubkaRozlozeni, 32);
  }
}

TEST_F(Obrazovka, EdiceHlasiJenNepanelovyRezim) {
  ProfilVTestu vTestu(kProfilTelvo9);
  SirkaRozlozeni = 800;
  const struct {
    int sirka, vyska;
    bool uspech, hlaseni;
  } pripady[] = {
      {800, 600, true, false},
      {960, 600, true, false},
      {1920, 1080, true, false},  // the desktop given back
      {1024, 768, false, true},   // no such mode: said in a box
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::to_string(p.sirka) + "x" + std::to_string(p.vyska));
    // Starts as the opposite of the expected value, so a call that does not write its reference
    // argument fails the check.
    bool uspech = !p.uspech;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(NastavRezimObrazovky(p.sirka, p.vyska, uspech), p.uspech);
    const std::string hlaseni = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(uspech, p.uspech);
    EXPECT_EQ(hlaseni.find("[Test grafiky] Chyba v nastaven\xC3\xAD obrazovky") != std::string::npos, p.hlaseni) << hlaseni;
  }
  // The panel's own mode that cannot be set says nothing.
  SirkaRozlozeni = 1024;
  bool uspech = true;
  ::testing::internal::CaptureStderr();
  // The width 1024 was refused with a message above; now it equals SirkaRozlozeni, so the failure
  // shows in uspech alone.
  NastavRezimObrazovky(1024, 600, uspech);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(uspech);
}

TEST(HodinyPC, DenVTydnuOdPondeliDoNedele) {
  setenv("SIM_START", "2024-03-10 23:59:59", 1);
  // Has to follow setenv, because the clock takes its start from SIM_START here.
  plat::app::InitForTests();
  CtiHodinyPC();
  EXPECT_EQ(CasPC.denVTydnu, 7);  // a Sunday
  EXPECT_EQ(CasPC.rok, 2024);
  EXPECT_EQ(CasPC.mesic, 3);
  EXPECT_EQ(CasPC.den, 10);
  EXPECT_EQ(CasPC.hodina, 23);
  EXPECT_EQ(CasPC.minuta, 59);
  EXPECT_EQ(CasPC.sekunda, 59);

  // 1250 ms after 23:59:59 is 00:00:00.250 of the next day, so one step crosses minute, hour, day
  // and week. CasPC is a snapshot, hence the second CtiHodinyPC.
  plat::app::Sleep(1250);
  CtiHodinyPC();
  EXPECT_EQ(CasPC.denVTydnu, 1);  // a Monday
  EXPECT_EQ(CasPC.den, 11);
  EXPECT_EQ(CasPC.hodina, 0);
  EXPECT_EQ(CasPC.sekunda, 0);
  EXPECT_EQ(CasPC.milisekunda, 250);
  // datumCas counts days from 30 December 1899: 11 March 2024 is 45362, and the quarter second
  // adds 0.25 / 86400.
  EXPECT_NEAR(CasPC.datumCas, 45362 + 0.25 / 86400, 1e-9);

  plat::app::Sleep(5 * 86400 * 1000u);
  CtiHodinyPC();
  EXPECT_EQ(CasPC.denVTydnu, 6);  // the Saturday after

  // Without this reset, later tests in the process could start at the March 2024 date.
  unsetenv("SIM_START");
  plat::app::InitForTests();
}

}  // namespace
