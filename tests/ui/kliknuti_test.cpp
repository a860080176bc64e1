// The click dispatcher and its hit tests: the boxes by which signals,
// crossings and windows are hit, and what a right, left or Ctrl click on
// each element of the sample area opens.
#include <gtest/gtest.h>

#include "core/nastaveni.h"
#include "core/stav.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "ui/mys.h"
#include "ui/stav.h"
#include "ui/volba_cesty.h"
#include "volba_oblast00.h"

namespace {

using Kliknuti = Vstup00;

TEST_F(Kliknuti, AMainSignalIsHitBesideItsAnchorOnTheSideOfItsOrientation) {
  THlavniNavestidlo& n = HlavniNavestidla[1];
  n.X = 100;
  n.Y = 200;
  const struct {
    uint16_t priznaky;
    int x1, x2;  // the columns hit
  } pripady[] = {{0x0000, 95, 101}, {0x0180, 95, 101}, {0x0080, 99, 105}, {0x0100, 99, 105}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.priznaky);
    n.Priznaky = p.priznaky;
    EXPECT_EQ(NajdiNavestidloNaPozici(p.x1 - 1, 200), 0);
    EXPECT_EQ(NajdiNavestidloNaPozici(p.x1, 200), 1);
    EXPECT_EQ(NajdiNavestidloNaPozici(p.x2, 200), 1);
    EXPECT_EQ(NajdiNavestidloNaPozici(p.x2 + 1, 200), 0);
  }
  EXPECT_EQ(NajdiNavestidloNaPozici(100, 196), 0);
  EXPECT_EQ(NajdiNavestidloNaPozici(100, 197), 1);
  EXPECT_EQ(NajdiNavestidloNaPozici(100, 205), 1);
  EXPECT_EQ(NajdiNavestidloNaPozici(100, 206), 0);
}

TEST_F(Kliknuti, SmallerElementsAreHitWithinTheirBoxes) {
  const TSeradovaciNavestidlo& s = SeradovaciNavestidla[1];
  EXPECT_EQ(NajdiSeradovaciNavestidloNaPozici(s.X + 4, s.Y), 1);
  EXPECT_EQ(NajdiSeradovaciNavestidloNaPozici(s.X + 5, s.Y), 0);
  const TPrejezd& p = Prejezdy[1];
  EXPECT_EQ(NajdiPrejezdNaPozici(p.X + 5, p.Y), 1);
  EXPECT_EQ(NajdiPrejezdNaPozici(p.X - 4, p.Y), 0);
  Nastaveni[NastPrejezdy] = 0;
  EXPECT_EQ(NajdiPrejezdNaPozici(p.X + 1, p.Y), 0);
  const TStanicniKolej& k = StanicniKoleje[3];
  EXPECT_EQ(NajdiOknoKolejeNaPozici(k.X, k.Y), 3);
  EXPECT_EQ(NajdiOknoKolejeNaPozici(k.X - 1, k.Y), 0);
  EXPECT_EQ(NajdiOknoKolejeProNajeti(k.X - 2, k.Y), 3);
  EXPECT_EQ(NajdiOknoKolejeNaPozici(k.X + 30, k.Y + 5), 3);
  EXPECT_EQ(NajdiOknoKolejeNaPozici(k.X + 31, k.Y), 0);
}

TEST_F(Kliknuti, RightClicksOpenTheMenuOfTheElement) {
  const struct {
    int x, y;
    uint8_t menu;
    uint16_t prvek;
  } pripady[] = {
      {HlavniNavestidla[6].X - 2, HlavniNavestidla[6].Y, 1, 1006},
      {SeradovaciNavestidla[8].X, SeradovaciNavestidla[8].Y, 1, 2008},
      {Prejezdy[2].X + 1, Prejezdy[2].Y, 8, 8002},
      {TratoveKoleje[3].X + 2, TratoveKoleje[3].Y, 5, 5003},
      {StanicniKoleje[3].X + 10, StanicniKoleje[3].Y, 6, 6003},
      {Stavedla[1].X, Stavedla[1].Y - 5, 10, 10001},
      {Stanice[1].X + 10, Stanice[1].Y - 5, 3, 4065},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.prvek);
    ZpracujVolbuCesty(2, p.x, p.y);
    EXPECT_EQ(OtevreneMenu, p.menu);
    EXPECT_EQ(PrvekMenu, p.prvek);
    EXPECT_TRUE(InfoText.empty());
    ZpracujVolbuCesty(2, 600, 150);  // closes it
    EXPECT_EQ(OtevreneMenu, 0);
    EXPECT_EQ(PrvekMenu, 0);
    EXPECT_EQ(StaniceMenu, 0);
  }
  // The middle button (Ctrl) on a window opens its second menu.
  ZpracujVolbuCesty(4, StanicniKoleje[3].X + 10, StanicniKoleje[3].Y);
  EXPECT_EQ(OtevreneMenu, 9);
  EXPECT_EQ(PrvekMenu, 9003);
  // A left click on a menu carries out its item, here one that later work
  // fills: the menu closes.
  ZpracujVolbuCesty(1, 100, 30);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_TRUE(panel_test::JeCerne(74, 0, 181, 77));
}

TEST_F(Kliknuti, ASignalOfAStationWithoutABoxIsIgnored) {
  Stanice[1].Hranice = -1;
  KlikNaHlavni(1);
  EXPECT_TRUE(InfoText.empty());
  EXPECT_EQ(BodyCesty[1], 0);
  EXPECT_EQ(StaniceNavestidla, 'A');
  KlikNaHlavni(1, 2);
  EXPECT_EQ(OtevreneMenu, 0);
  // A crossing with level crossings switched off opens nothing either.
  Nastaveni[NastPrejezdy] = 0;
  ZpracujVolbuCesty(2, Prejezdy[2].X + 1, Prejezdy[2].Y);
  EXPECT_EQ(OtevreneMenu, 0);
}

TEST_F(Kliknuti, TheStationBoxOpensItsQueueAndItsModeFieldStepsTheMode) {
  TStanice& a = Stanice[1];
  // A right click on a box with no command opens no window.
  ZpracujVolbuCesty(2, a.X + 10, a.Y + 5);
  EXPECT_EQ(OtevrenyZasobnik, 0);
  KlikNaHlavni(1);
  KlikNaDil(14, 40);
  ASSERT_EQ(a.PocetPrikazu, 1);
  ZpracujVolbuCesty(2, a.X + 10, a.Y + 5);
  EXPECT_EQ(OtevrenyZasobnik, 1);
  ZpracujVolbuCesty(2, 600, 150);
  EXPECT_EQ(OtevrenyZasobnik, 0);

  const char rezim = a.Rezim;
  ZpracujVolbuCesty(1, a.X - 10, a.Y + 5);
  EXPECT_NE(a.Rezim, rezim);
}

}  // namespace
