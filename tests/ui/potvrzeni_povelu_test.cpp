// What a command chosen from an element's menu says on the information line
// stands there as long as the command says, in each program on its sample
// area: "UZ PZZ" of the level crossing and "PSt" of the auxiliary post for
// six seconds, the destination prompt of ČÍS. for ten. The click that chose
// the item does not cut it short; any other click clears the line half a
// second on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/sousede.h"
#include "core/stav.h"
#include "edition/profil.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platform/drive.h"
#include "tests/docasny_adresar.h"
#include "tests/lifecycle/beh_edice.h"
#include "tests/profil_vtestu.h"
#include "timetable/stav.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

class PotvrzeniPovelu : public ::testing::TestWithParam<const ProfilSestaveni*>, protected behedice::BehEdice {
 protected:
  void SetUp() override { PripravProgram(*GetParam(), "2026-03-10 08:00:00", adresar_.Cesta()); }
  void TearDown() override { Ukonci(); }

  // The program started with the level crossings worked by the user.
  void SpustSPrejezdy() {
    Spust();
    if (::testing::Test::HasFatalFailure()) return;
    Telvo->CheckBox10.SetChecked(true);
    Start();
  }
  // The pointer resting on the element, a right click there, the pointer
  // onto item `polozka` of the menu that opens in the header, and a click
  // there; each step is taken before the next. (The menu puts the pointer
  // back where it was, and what rests there has shown its line already.)
  static void Vyber(int x, int y, uint8_t menu, int polozka) {
    plat::drive::Move(x, y);
    plat::drive::Wait(500);
    plat::drive::Click(x, y, plat::MouseButton::Right);
    plat::drive::Wait(200);
    ASSERT_EQ(OtevreneMenu, menu);
    plat::drive::Move(100, 7 + 11 * polozka + 1);
    plat::drive::Wait(200);
    plat::drive::Click(100, 7 + 11 * polozka + 1);
    plat::drive::Wait(0);
    ASSERT_EQ(OtevreneMenu, 0);
  }
  // Lets the run's clock reach `cas`.
  static void CekejDo(int32_t cas) {
    for (int i = 0; i < 400 && SimulacniCas < cas; ++i) plat::drive::Wait(50);
    ASSERT_GE(SimulacniCas, cas);
  }
  // The pixels of the information line that are not black: its grey strip
  // and the text on it while it shows a text; none once it is cleared.
  static int BodyInfoRadku() {
    int n = 0;
    for (int y = 589; y <= 599; ++y)
      for (int x = 0; x < int(ZacatekZprav) - 1; ++x) n += BarvaBodu(x, y) != 0;
    return n;
  }
  // The line after a choice made at `od` that keeps it `drzi` tenths of
  // simulated time: shown two seconds on (and seven, when it is kept
  // longer), gone a second after its time.
  static void RadekStoji(int32_t od, int32_t drzi) {
    CekejDo(od + 20);
    EXPECT_GT(BodyInfoRadku(), 0) << "two seconds on";
    if (drzi > 70) {
      CekejDo(od + 70);
      EXPECT_GT(BodyInfoRadku(), 0) << "seven seconds on";
    }
    CekejDo(od + drzi + 10);
    EXPECT_EQ(BodyInfoRadku(), 0) << "past its time";
  }

  DocasnyAdresar adresar_;
};

TEST_P(PotvrzeniPovelu, PrikazZMenuDrziSvujRadek) {
  SpustSPrejezdy();
  if (HasFatalFailure()) return;
  // The area's crossing: the 00 area's is the second, each edition's the
  // first.
  const TPrejezd& prejezd = Prejezdy[GetParam()->edice ? 1 : 2];
  {
    SCOPED_TRACE("UZ PZZ");
    Vyber(prejezd.X + 1, prejezd.Y, 8, 2);
    if (HasFatalFailure()) return;
    EXPECT_GT(BodyInfoRadku(), 0);
    RadekStoji(SimulacniCas, 60);
  }
  {
    // Any other click on the drawing clears the line half a second on.
    SCOPED_TRACE("ZUZ PZZ, then a click on blank space");
    Vyber(prejezd.X + 1, prejezd.Y, 8, 3);
    if (HasFatalFailure()) return;
    CekejDo(SimulacniCas + 10);
    EXPECT_GT(BodyInfoRadku(), 0);
    plat::drive::Move(300, 450);
    plat::drive::Click(300, 450);
    plat::drive::Wait(0);
    CekejDo(SimulacniCas + 10);
    EXPECT_EQ(BodyInfoRadku(), 0);
  }
  {
    SCOPED_TRACE("PSt");
    Vyber(Stavedla[1].X, Stavedla[1].Y - 5, 10, 1);
    if (HasFatalFailure()) return;
    EXPECT_GT(BodyInfoRadku(), 0);
    RadekStoji(SimulacniCas, 60);
  }
  {
    // An engine waiting on a station track that has no train: its label,
    // its red piece and the length its group takes.
    SCOPED_TRACE("ČÍS.");
    long kolej = 0;
    for (long k = 1; k <= StanicniKoleje.Pocet() && kolej == 0; ++k) {
      const TStanicniKolej& s = StanicniKoleje[k];
      const long e = DejPrvekKoleje(k);
      if (s.Vlak == 0 && s.Popisek.empty() && e != 0 && (KolejoveDily[e].Priznaky & 0x3000) == 0) kolej = k;
    }
    ASSERT_NE(kolej, 0);
    TStanicniKolej& s = StanicniKoleje[kolej];
    s.Popisek = "*=?????";
    s.VlakCesty = 0;
    s.ObsazenaDelka = 2;
    KolejoveDily[DejPrvekKoleje(kolej)].Barva = 12;
    Vyber(s.X + 10, s.Y, 6, 4);
    if (HasFatalFailure()) return;
    EXPECT_EQ(CekaNaCilTrasy, 1);
    RadekStoji(SimulacniCas, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Programy, PotvrzeniPovelu, ::testing::ValuesIn(kProfilySestaveni), JmenoProfilu());

}  // namespace
