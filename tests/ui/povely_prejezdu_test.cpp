// The level-crossing menu on the sample area: "UZ PZZ" and "ZUZ PZZ" of
// crossing B go through the command queue of Modrava, which keeps the
// crossing closed and releases it.
#include <gtest/gtest.h>

#include "core/stav.h"
#include "interlocking/fronty.h"
#include "interlocking/prejezdy.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "volba_oblast00.h"

namespace {

class MenuPrejezdu : public Vstup00 {
 protected:
  // Right click on crossing B, the item highlighted, a left click on the
  // menu.
  static void Vyber(int polozka) {
    ZpracujVolbuCesty(2, Prejezdy[2].X + 1, Prejezdy[2].Y);
    ASSERT_EQ(OtevreneMenu, 8);
    ASSERT_EQ(PrvekMenu, 8002);
    ZvyrazniPolozkuMenu(100, 7 + 11 * polozka + 1);
    ASSERT_EQ(VybranaPolozka, polozka);
    ZpracujVolbuCesty(1, 100, 150);
  }
  static void ObsluzModravu() { ProvedFrontuStanice('A', 0); }
  static const TPrejezd& B() { return Prejezdy[2]; }
  static const TStanice& Modrava() { return Stanice[1]; }
};

TEST_F(MenuPrejezdu, KeepClosedAndReleaseGoThroughTheStationsQueue) {
  Vyber(2);
  EXPECT_EQ(OtevreneMenu, 0);
  ASSERT_EQ(Modrava().PocetPrikazu, 1);
  EXPECT_EQ(Modrava().TextyPrikazu[0].view(), "UZ PZZ B");
  EXPECT_EQ(Modrava().DruhyPrikazu[0], 4);
  EXPECT_EQ(Modrava().CestyPrikazu[0].Cesty[0].view(), "UB");
  EXPECT_EQ(Modrava().CestyPrikazu[0].Cesty[1].view(), "");
  EXPECT_EQ(InfoText.view(), "");
  EXPECT_EQ(KonecVariantnichBodu, SimulacniCas + 60);
  EXPECT_EQ(B().Priznaky, 0);  // nothing until the station step

  ObsluzModravu();
  EXPECT_EQ(Modrava().PocetPrikazu, 0);
  EXPECT_EQ(B().Priznaky, 0x04);
  EXPECT_EQ(B().Barva, 15);
  ++SimulacniCas;
  StavPrejezdu(2);
  EXPECT_EQ(B().Priznaky, 0x06);

  // Released while it closes with nothing counted: open at once.
  Vyber(3);
  EXPECT_EQ(Modrava().TextyPrikazu[0].view(), "ZUZ PZZ B");
  EXPECT_EQ(Modrava().CestyPrikazu[0].Cesty[0].view(), "ZB");
  ObsluzModravu();
  EXPECT_EQ(B().Priznaky, 0);
  EXPECT_EQ(B().Barva, 8);
}

TEST_F(MenuPrejezdu, OtherItemsKeepTheMenuOpenAndFileNothing) {
  Vyber(1);
  EXPECT_EQ(OtevreneMenu, 8);
  EXPECT_EQ(Modrava().PocetPrikazu, 0);
}

}  // namespace
