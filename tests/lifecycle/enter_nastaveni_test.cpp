// Enter on the settings panel, as a dialog takes it: "Start / Pokračování"
// is the panel's default button, so Enter in any field of the panel (a
// spin field, a check box, a closed list, the panel itself) presses it; an
// open list takes Enter for its row first; a button with the focus (Tab
// brings it there) is pressed itself. Each program runs in the test's own
// process on its sample area, driven by the mouse and keys as a user drives
// it: at its start, during its run, and after "Nový start".
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/stav.h"
#include "edition/profil.h"
#include "panel/stav.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

namespace vk = plat::vk;

class EnterNastaveni : public ::testing::TestWithParam<const ProfilSestaveni*>, protected behedice::BehEdice {
 protected:
  // A Tuesday.
  void SetUp() override { PripravProgram(*GetParam(), "2026-03-10 08:00:00", adresar_.Cesta()); }
  void TearDown() override { Ukonci(); }

  static void Klavesa(uint16_t k, unsigned shift = 0) {
    plat::drive::Key(k, shift);
    plat::drive::Wait(0);
  }
  // The settings panel from the header's tab during the run.
  static void PanelZHlavicky() {
    plat::drive::Click(int(PolozkyLisy[2].X) + int(PolozkyLisy[2].Sirka) / 2, 72);
    plat::drive::Wait(500);
  }
  static bool BehJede() { return CekaNaStart == 0 && PanelNastaveniOtevren == 0 && Telvo->Timer6.Enabled(); }

  DocasnyAdresar adresar_;
};

TEST_P(EnterNastaveni, EnterZKazdehoPoleStiskneStart) {
  Spust();
  if (HasFatalFailure()) return;
  TTelvo& f = *Telvo;
  ASSERT_TRUE(f.Button1.Focused());

  // Every field of the start panel, clicked as a user clicks it, then
  // Enter; the start counted here instead of made.
  const std::function<void()> start = f.Button1.OnClick;
  int stisky = 0;
  f.Button1.OnClick = [&stisky] { ++stisky; };
  std::vector<plat::Control*> pole;
  for (plat::Control* c : f.Panel1.Controls())
    if (c->IsWindowed() && !dynamic_cast<plat::Button*>(c)) pole.push_back(c);
  int zkousenych = 0;
  for (plat::Control* c : pole) {
    // Shown and enabled when its turn comes (a click before may have
    // changed the panel).
    if (!c->Showing() || !c->EnabledChain()) continue;
    ++zkousenych;
    const int pred = stisky;
    Klikni(*c);
    if (auto* seznam = dynamic_cast<plat::ComboBox*>(c); seznam && seznam->DroppedDown()) {
      // The open list takes the first Enter for its row.
      Klavesa(vk::kReturn);
      EXPECT_FALSE(seznam->DroppedDown()) << zkousenych;
      EXPECT_EQ(stisky, pred) << zkousenych;
    }
    EXPECT_EQ(f.ReturnButton(), &f.Button1) << zkousenych;
    Klavesa(vk::kReturn);
    EXPECT_EQ(stisky, pred + 1) << "field " << zkousenych << " at " << c->Left() << "," << c->Top();
  }
  EXPECT_GE(zkousenych, 12);
  // Tab from Start reaches "Ukončení programu" (the buttons between are
  // disabled before a run): Enter would end the program there.
  f.Button1.SetFocus();
  Klavesa(vk::kTab);
  EXPECT_EQ(f.ActiveControl(), &f.Button4);
  EXPECT_EQ(f.ReturnButton(), &f.Button4);
  Klavesa(vk::kTab, plat::kShift);
  EXPECT_EQ(f.ActiveControl(), &f.Button1);
  f.Button1.OnClick = start;
  EXPECT_EQ(CekaNaStart, 1);

  // Enter in the speed field starts the run at the speed stepped there.
  Klikni(f.SpinEdit2);
  ASSERT_EQ(f.SpinEdit2.Value(), 1);
  Klavesa(vk::kUp);
  Klavesa(vk::kUp);
  Klavesa(vk::kReturn);
  EXPECT_TRUE(BehJede());
  EXPECT_EQ(Nastaveni[NastRychlost], 3);
  plat::drive::Wait(2000);

  // During the run, Enter on the panel goes on with the run.
  PanelZHlavicky();
  ASSERT_EQ(PanelNastaveniOtevren, 1);
  Klavesa(vk::kReturn);
  EXPECT_TRUE(BehJede());

  // After "Nový start", Enter starts the new run.
  PanelZHlavicky();
  Klikni(f.Button5);
  plat::drive::Wait(1000);
  ASSERT_EQ(CekaNaStart, 1);
  Klavesa(vk::kReturn);
  plat::drive::Wait(500);
  EXPECT_TRUE(BehJede());
}

INSTANTIATE_TEST_SUITE_P(Programy, EnterNastaveni,
                         ::testing::Values(&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N),
                         [](const ::testing::TestParamInfo<const ProfilSestaveni*>& i) { return i.param->program; });

}  // namespace
