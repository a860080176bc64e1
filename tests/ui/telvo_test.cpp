// The main form's own handlers: the mouse on the panel, the text window, the
// redraw timer and the keys of the start-up.
#include "ui/telvo.h"

#include <gtest/gtest.h>

#include "core/kontrola.h"
#include "lifecycle/tik.h"
#include "panel/stav.h"
#include "platform/drive.h"
#include "tests/ui/telvo_fixture.h"
#include "ui/info.h"
#include "ui/stav.h"
#include "ui/textove_okno.h"

namespace {

using telvotest::TelvoTest;

TEST_F(TelvoTest, StiskNaPaneluPosuneKonecVariantnichBoduIPresPanely) {
  Vytvor();
  SimulacniCas = 1000;
  NovaSetina = 1;
  plat::drive::Move(300, 500);
  plat::drive::Click(300, 500, plat::MouseButton::Right, plat::kShift);
  plat::drive::Wait(0);
  EXPECT_EQ(KlikX, 300);
  EXPECT_EQ(KlikY, 500);
  EXPECT_EQ(KlikTlacitko, 0);  // only while the press is handled
  EXPECT_EQ(NovaSetina, 0);
  EXPECT_EQ(KonecVariantnichBodu, 1005);
  // A press handled by the panel forgets the mouse position: a key right
  // after it acts at (0, 0) until the mouse moves.
  EXPECT_EQ(MysX, 0);
  EXPECT_EQ(MysY, 0);

  // With the text window open the press still moves the via-point time.
  ZobrazTextoveOkno(300, 200, 100);
  SimulacniCas = 2000;
  plat::drive::Click(10, 590);
  plat::drive::Wait(0);
  EXPECT_EQ(KonecVariantnichBodu, 2005);
}

// The departure countdown below the form shows a train's line through it.
TEST_F(TelvoTest, FormularUkazujeRadekVlakuZaOdpocet) {
  Vytvor();
  EXPECT_EQ(ZobrazInfoVlakuHak, &ZobrazInfoVlaku);
}

TEST_F(TelvoTest, TextoveOknoJenJednouAZavreniZrusiPauzu) {
  Vytvor();
  SirkaKresleni = 800;
  ZobrazTextoveOkno(300, 200, 50);
  EXPECT_TRUE(Telvo->Panel3.Visible());
  EXPECT_EQ(Telvo->Panel3.Left(), 250);
  EXPECT_EQ(Telvo->Panel3.Top(), 50);
  EXPECT_EQ(Telvo->Memo1.Width(), 292);
  EXPECT_EQ(Telvo->Button8.Left(), 278);
  EXPECT_EQ(OtevrenaOkna, 1);
  ZobrazTextoveOkno(100, 100, 0);
  EXPECT_EQ(Telvo->Panel3.Width(), 300);
  EXPECT_EQ(OtevrenaOkna, 1);

  Pauza = 1;
  Klikni(Telvo->Button8);
  plat::drive::Wait(0);
  EXPECT_FALSE(Telvo->Panel3.Visible());
  EXPECT_EQ(OtevrenaOkna, 0);
  EXPECT_EQ(Pauza, 0);

  // Another overlay panel open: the window stays shut.
  OtevrenaOkna = 1;
  ZobrazTextoveOkno(300, 200, 50);
  EXPECT_FALSE(Telvo->Panel3.Visible());
}

TEST_F(TelvoTest, Timer2PrekresliJenVPauzeNaZnacceGrafu) {
  Vytvor();
  SimulacniCas = 700;
  ZnackaGVD = 700;
  Telvo->Timer2Timer();
  EXPECT_EQ(ZnackaGVD, 700);  // the run goes on: nothing
  Pauza = 1;
  SimulacniCas = 701;
  Telvo->Timer2Timer();
  EXPECT_EQ(ZnackaGVD, 700);
  SimulacniCas = 700;
  Telvo->Timer2Timer();
  EXPECT_EQ(ZnackaGVD, 0);
}

TEST_F(TelvoTest, F10PrepinaPauzu) {
  Vytvor();
  plat::drive::Key(plat::vk::kF10);
  plat::drive::Wait(0);
  EXPECT_EQ(Pauza, 1);
  PosledniKlavesa = 255;  // a tick between the keys
  plat::drive::Key(plat::vk::kF10);
  plat::drive::Wait(0);
  EXPECT_EQ(Pauza, 0);
}

TEST_F(TelvoTest, MezernikZkratiKontroluDat) {
  Vytvor();
  KontrolaProbiha = 1;
  plat::drive::Key(plat::vk::kSpace, plat::kShift);
  plat::drive::Wait(0);
  EXPECT_EQ(KontrolaProbiha, 1);
  PosledniKlavesa = 255;  // a tick between the keys
  plat::drive::Key(plat::vk::kSpace);
  plat::drive::Wait(0);
  EXPECT_EQ(KontrolaProbiha, 0);
}

}  // namespace
