// The settings panel: the controls that write their value at once, the
// apply, "Storno", the enabling by mode, and the round trip of the settings
// file through the panel.
#include "ui/panel_nastaveni.h"

#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "lifecycle/tik.h"
#include "platform/drive.h"
#include "tests/ui/telvo_fixture.h"
#include "ui/telvo.h"

namespace {

using telvotest::TelvoTest;

TEST_F(TelvoTest, BezSouboruNastaveniSmiPrestavovatPetVyhybek) {
  Spust();
  EXPECT_EQ(Nastaveni[NastMaxPrestavovanych], 5);
  EXPECT_EQ(Telvo->SpinEdit7.Value(), 5);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 3);
  EXPECT_EQ(Nastaveni[NastMaxZpozdeni], 20);
}

TEST_F(TelvoTest, SouborNastaveniProjdePanelemTamAZpet) {
  adresar_.Zapis("DATA__00/Nast00.txt", "ry=2\r\nfr=0\r\nzv=1\r\ndi=0\r\npv=0\r\nvh=1\r\npr=1\r\npj=0\r\nnp=3\r\nhp=1\r\nzp=35\r\n");
  Spust();
  // The file shows in the panel.
  EXPECT_EQ(Telvo->SpinEdit2.Value(), 2);
  EXPECT_EQ(Telvo->SpinEdit3.Value(), 0);
  EXPECT_TRUE(Telvo->CheckBox1.Checked());
  EXPECT_FALSE(Telvo->CheckBox4.Checked());
  EXPECT_EQ(Telvo->SpinEdit7.Value(), 3);
  EXPECT_TRUE(Telvo->CheckBox5.Checked());
  EXPECT_EQ(Telvo->SpinEdit8.Value(), 35);

  // Changed on the panel, applied by the start, written when the window closes.
  Telvo->SpinEdit2.StepUp();
  Telvo->CheckBox2.SetChecked(true);
  Telvo->SpinEdit8.SetValue(7);
  Klikni(Telvo->Button1);
  plat::drive::Wait(500);
  plat::drive::Close();
  plat::drive::Wait(100);  // the next tick ends the run, as after Alt+F4
  ASSERT_TRUE(plat::app::Terminated());
  Telvo->FormDestroy();
  EXPECT_EQ(telvotest::Obsah("DATA__00/Nast00.txt"),
            "ry=3\r\nfr=0\r\nzv=1\r\ndi=1\r\npv=0\r\nvh=1\r\npr=1\r\npj=0\r\nnp=3\r\nhp=1\r\nzp=7\r\n");
  EXPECT_EQ(telvotest::Obsah("moblast.txt"), "00\r\n");
  EXPECT_NE(Denik().find("KONEC PROGRAMU"), std::string::npos);
}

TEST_F(TelvoTest, ZmenyOkamzitychOvladacuPrezijiStorno) {
  Spust();
  Klikni(Telvo->Button1);
  plat::drive::Wait(200);
  PrepniPanelNastaveni(2);
  ASSERT_TRUE(Telvo->Button2.Enabled());
  // Written at once: speed, frequency, turnouts; applied only by the start:
  // sound, warnings.
  Telvo->SpinEdit2.StepUp();
  Telvo->SpinEdit3.StepDown();
  Telvo->SpinEdit7.StepDown();
  Telvo->CheckBox1.SetChecked(true);
  Telvo->CheckBox7.SetChecked(false);
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  Klikni(Telvo->Button2);
  plat::drive::Wait(100);
  EXPECT_FALSE(JePanelNastaveniZobrazen());
  EXPECT_EQ(PanelNastaveniOtevren, 0);
  EXPECT_EQ(Nastaveni[NastRychlost], 2);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 2);
  EXPECT_EQ(Nastaveni[NastMaxPrestavovanych], 4);
  EXPECT_EQ(Nastaveni[NastZvuk], 0);
  EXPECT_EQ(Nastaveni[NastVystrahy], 1);

  // The panel shows the record again, the lost changes are gone.
  PrepniPanelNastaveni(2);
  EXPECT_FALSE(Telvo->CheckBox1.Checked());
  EXPECT_TRUE(Telvo->CheckBox7.Checked());
  // During a run the day and the crossings are fixed, their captions grey.
  EXPECT_FALSE(Telvo->SpinEdit1.Enabled());
  EXPECT_FALSE(Telvo->CheckBox10.Enabled());
  EXPECT_EQ(Telvo->Label01.Font().color, plat::RgbOf(128, 128, 128));
  EXPECT_EQ(Telvo->Label02.Font().color, plat::RgbOf(0, 0, 0));
}

TEST_F(TelvoTest, DnyAMinutyDokolaAPrejezdySeSvymLimitem) {
  Spust();
  Telvo->SpinEdit1.SetValue(7);
  Telvo->SpinEdit1.StepUp();
  EXPECT_EQ(Telvo->SpinEdit1.Value(), 1);
  EXPECT_EQ(Nastaveni[NastDen], 1);
  Telvo->SpinEdit1.StepDown();
  EXPECT_EQ(Telvo->SpinEdit1.Value(), 7);
  EXPECT_EQ(Nastaveni[NastDen], 7);
  Telvo->SpinEdit5.SetValue(60);
  EXPECT_EQ(Telvo->SpinEdit5.Value(), 0);
  EXPECT_EQ(StartMinuta, 0);

  // The economical crossings and their limit show only with the crossings.
  Telvo->CheckBox5.SetChecked(true);
  EXPECT_EQ(Nastaveni[NastHospodarnePrejezdy], 1);
  EXPECT_TRUE(Telvo->SpinEdit9.Visible());
  Telvo->CheckBox10.SetChecked(false);
  EXPECT_FALSE(Telvo->CheckBox5.Visible());
  EXPECT_FALSE(Telvo->Label33.Visible());
  EXPECT_FALSE(Telvo->SpinEdit9.Visible());
  Telvo->CheckBox10.SetChecked(true);
  EXPECT_TRUE(Telvo->CheckBox5.Visible());
  EXPECT_TRUE(Telvo->CheckBox5.Checked());
  EXPECT_TRUE(Telvo->SpinEdit9.Visible());
}

TEST_F(TelvoTest, PouzitiPaneluSRychlostiDvaSrovnaLichyCas) {
  Spust();
  SimulacniCas = 651;
  Telvo->SpinEdit2.SetValue(2);
  PrepniPanelNastaveni(0);
  EXPECT_EQ(SimulacniCas, 652);
  EXPECT_EQ(Nastaveni[NastBeh], 1);
}

TEST_F(TelvoTest, SOtevrenymZadanimVlakuSePanelNastaveniNehne) {
  Spust();
  PrepniPanelNastaveni(3);
  Telvo->Panel2.Show();
  PrepniPanelNastaveni(1);
  EXPECT_FALSE(JePanelNastaveniZobrazen());
  Telvo->Panel2.Hide();
  PrepniPanelNastaveni(1);
  Telvo->Panel2.Show();
  PrepniPanelNastaveni(0);
  EXPECT_TRUE(JePanelNastaveniZobrazen());
}

}  // namespace
