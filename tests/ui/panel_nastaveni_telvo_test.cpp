// The editions' settings panel under each edition: the form as the editions
// design it, no route-setting mode control, the start time open in the start
// mode on the area's hours (even hours 0..22 with minute 0 in TELVO-9), and
// the maximum entry delay handed to the run instead of the settings record.
#include <gtest/gtest.h>

#include <memory>

#include "../docasny_adresar.h"
#include "../profil_vtestu.h"
#include "../stav_vsech.h"
#include "core/oblast.h"
#include "core/stav.h"
#include "platform/app.h"
#include "timetable/stav.h"
#include "ui/panel_nastaveni.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

class PanelEdice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};

  void SetUp() override {
    plat::app::InitForTests();
    VynulujStavVsech();
    KodOblasti = GetParam()->kodOblasti;
    NastavPromenneOblasti(KodOblasti);
    forma_ = std::make_unique<TTelvo>();
    Telvo = forma_.get();
    CekaNaStart = 1;
    StartHodina = 8;
    StartMinuta = 17;
  }
  void TearDown() override {
    Telvo = nullptr;
    forma_.reset();
    VynulujStavVsech();
    plat::app::InitForTests();
  }
  bool Telvo9() const { return GetParam()->sestaveni == Sestaveni::Telvo9; }

  DocasnyAdresar adresar_;
  std::unique_ptr<TTelvo> forma_;
};

TEST_P(PanelEdice, FormularEdice) {
  TTelvo& f = *Telvo;
  EXPECT_EQ(f.Label14.Caption(), "Nastavení simulace, řízení chodu");
  ASSERT_EQ(f.ComboBox4.Items().size(), 3u);
  EXPECT_EQ(f.ComboBox4.Items()[0], "bez kontroly");
  for (plat::SpinEdit* s : {&f.SpinEdit2, &f.SpinEdit3, &f.SpinEdit4, &f.SpinEdit5, &f.SpinEdit7, &f.SpinEdit9})
    EXPECT_TRUE(s->EditorEnabled());
  EXPECT_FALSE(f.SpinEdit1.EditorEnabled());
  EXPECT_FALSE(f.SpinEdit8.EditorEnabled());
  EXPECT_EQ(f.Timer6.Interval(), 25u);
}

TEST_P(PanelEdice, StartovniCasPodleOblastiAZadneStaveniCest) {
  TTelvo& f = *Telvo;
  // Mode 1 opens the start time also when no run waits (after the start of
  // a new run, which comes with the panel open).
  for (uint8_t ceka : {1, 0}) {
    SCOPED_TRACE(int(ceka));
    CekaNaStart = ceka;
    StartMinuta = 17;
    PrepniPanelNastaveni(1);
    EXPECT_TRUE(f.Panel1.Visible());
    EXPECT_FALSE(f.Label19.Visible());
    EXPECT_FALSE(f.ComboBox4.Visible());
    EXPECT_FALSE(f.ComboBox4.Enabled());
    EXPECT_TRUE(f.SpinEdit4.Enabled());
    EXPECT_EQ(f.SpinEdit4.MaxValue(), Telvo9() ? 22 : 23);
    EXPECT_EQ(f.SpinEdit4.Increment(), Telvo9() ? 2 : 1);
    EXPECT_EQ(f.SpinEdit5.Enabled(), !Telvo9());
    EXPECT_EQ(f.SpinEdit5.Value(), Telvo9() ? 0 : 17);
    PrepniPanelNastaveni(3);
  }
  // The hours step by the area's step and stop at its highest.
  PrepniPanelNastaveni(1);
  f.SpinEdit4.SetValue(18);
  f.SpinEdit4.StepUp();
  f.SpinEdit4.StepUp();
  EXPECT_EQ(f.SpinEdit4.Value(), Telvo9() ? 22 : 20);
  f.SpinEdit4.StepUp();
  EXPECT_EQ(f.SpinEdit4.Value(), Telvo9() ? 22 : 21);
  EXPECT_EQ(StartHodina, f.SpinEdit4.Value());
  PrepniPanelNastaveni(3);

  // During a run the start time is closed.
  CekaNaStart = 0;
  PrepniPanelNastaveni(2);
  EXPECT_FALSE(f.SpinEdit4.Enabled());
  EXPECT_FALSE(f.SpinEdit5.Enabled());
  EXPECT_EQ(f.Label04.Font().color, plat::RgbOf(128, 128, 128));
}

TEST_P(PanelEdice, MaxZpozdeniJdeDoBehuNeDoNastaveni) {
  TTelvo& f = *Telvo;
  PrepniPanelNastaveni(1);
  f.SpinEdit8.SetValue(45);
  f.SpinEdit3.SetValue(5);
  PrepniPanelNastaveni(0);
  EXPECT_EQ(MaxZpozdeniVstupu, 45);
  EXPECT_EQ(Nastaveni[NastMaxZpozdeni], 0);
  EXPECT_EQ(Nastaveni[NastCetnostMimoradnych], 5);
  EXPECT_FALSE(f.Panel1.Visible());
}

TEST_P(PanelEdice, ZaznamBezSlotuNechaStartovniCas) {
  TTelvo& f = *Telvo;
  PrepniPanelNastaveni(1);
  const bool hodina = f.SpinEdit4.Enabled(), minuta = f.SpinEdit5.Enabled();
  f.CheckBox9.SetChecked(true);
  f.CheckBox9Click();
  EXPECT_FALSE(f.CheckBox9.Checked());
  EXPECT_FALSE(f.CheckBox9.Enabled());
  EXPECT_EQ(f.ComboBox1.Items()[0], "Záznamy chybí");
  EXPECT_EQ(f.SpinEdit4.Enabled(), hodina);
  EXPECT_EQ(f.SpinEdit5.Enabled(), minuta);
  EXPECT_EQ(f.SpinEdit5.Enabled(), !Telvo9());
}

TEST_P(PanelEdice, KliknutiNaFormularMuVratiFokus) {
  TTelvo& f = *Telvo;
  f.Show();
  PrepniPanelNastaveni(1);
  ASSERT_TRUE(f.SpinEdit2.SetFocus());
  f.FormClick();
  EXPECT_EQ(f.ActiveControl(), nullptr);
  EXPECT_FALSE(f.SpinEdit2.Focused());
}

INSTANTIATE_TEST_SUITE_P(Edice, PanelEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
