// The hover step on the sample area: the element shows once the cursor has
// rested more than 2 tenths of simulated time, a station track's lines are
// not written again until the cursor has left the station tracks, and a
// move restarts the rest.
#include <gtest/gtest.h>

#include "../movement/pohyb_pomoc.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "ui/mys.h"
#include "ui/stav.h"
#include "volba_oblast00.h"

namespace {

class Najeti : public Vstup00 {
 protected:
  void SetUp() override {
    Vstup00::SetUp();
    Nastaveni[NastZobrazNavestidla] = 1;
    SimulacniCas = 1000;
  }
  // One tick of the hover step with the clock `o` tenths further.
  static void Krok(int o = 1) {
    SimulacniCas += o;
    ZpracujPohybMysi();
  }
};

TEST_F(Najeti, NavestidloAzPoKlidu) {
  const THlavniNavestidlo& n = HlavniNavestidla[6];
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  plat::app::SetCursorPos(n.X + (posun ? 2 : -2), n.Y + 1);
  Krok(0);  // the move: the rest starts on the next tick
  Krok(0);  // the clock stands (a pause): nothing
  EXPECT_EQ(ZacatekKlidu, 1000);
  Krok(2);  // 2 tenths: not yet
  EXPECT_EQ(VybraneNavestidlo, 0);
  EXPECT_TRUE(panel_test::JeCerne(316, 0, 395, 80));
  Krok(1);  // 3 tenths
  EXPECT_EQ(VybraneNavestidlo, 6);
  EXPECT_EQ(KonecDetailu, 1303);
  EXPECT_FALSE(panel_test::JeCerne(316, 0, 395, 80));
  // Resting on, the view is kept alive without being drawn again.
  Krok(100);
  EXPECT_EQ(KonecDetailu, 1403);
  // A move restarts the rest.
  plat::app::SetCursorPos(5, 300);
  Krok();
  EXPECT_EQ(ZacatekKlidu, 0);
}

TEST_F(Najeti, KolejJenJednouDokudKurzorNeodejde) {
  const long v = pohyb::Beh(oblastvlaku::Vlak("5101", "0800", "Os ", 'D', 'C', ' ', 'S', "A0305B0400"));
  pohyb::NaKolej(v, 3);
  plat::app::SetCursorPos(StanicniKoleje[3].X + 15, StanicniKoleje[3].Y);
  Krok();
  Krok();
  Krok(3);
  EXPECT_EQ(PosledniOknoKoleje, 3);
  EXPECT_EQ(PosledniVlakInfo, v);
  EXPECT_EQ(KonecVariantnichBodu, 1105);
  EXPECT_FALSE(panel_test::JeCerne(0, 566, 398, 576));
  EXPECT_FALSE(panel_test::JeCerne(0, 589, 398, 599));
  // Cleared, it is not written again while the cursor stays.
  SmazHlaseni(0);
  KresliInfoRadek(0);
  Krok(3);
  EXPECT_TRUE(panel_test::JeCerne(0, 566, 398, 576));
  // Off the station tracks and back: the track's lines again.
  plat::app::SetCursorPos(5, 300);
  Krok();
  Krok();
  Krok(3);
  EXPECT_EQ(PosledniOknoKoleje, 0);
  plat::app::SetCursorPos(StanicniKoleje[3].X + 15, StanicniKoleje[3].Y);
  Krok();
  Krok();
  Krok(3);
  EXPECT_FALSE(panel_test::JeCerne(0, 566, 398, 576));
}

}  // namespace
