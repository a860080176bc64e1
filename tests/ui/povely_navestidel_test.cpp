// The signal menu on a train route of the sample area (AS into track A3):
// opened by a right click, an item chosen by the highlight, and its
// commands: the timed release by RC with its three delays, stop, proceed
// again, automatic working and the calling-on request.
#include <gtest/gtest.h>

#include "core/stav.h"
#include "interlocking/fronty.h"
#include "interlocking/kroky.h"
#include "interlocking/stav.h"
#include "panel/menu.h"
#include "panel/prestaveni.h"
#include "panel/stav.h"
#include "ui/mys.h"
#include "ui/povely_navestidel.h"
#include "ui/stav.h"
#include "volba_oblast00.h"

namespace {

class MenuNavestidla : public Vstup00 {
 protected:
  void SetUp() override {
    Vstup00::SetUp();
    KlikNaHlavni(1);
    KlikNaDil(14, 40);
    Tiky(31);
    ASSERT_EQ(HlavniNavestidla[1].OdkazCesty, 1001);
  }
  static void Tiky(int n) {
    for (int i = 0; i < n; ++i) {
      ++SimulacniCas;
      DokonciPrestaveni();
      FrontyStanicTik();
    }
  }
  // Right click on AS, the item highlighted, a left click on the menu.
  static void Vyber(int polozka) {
    KlikNaHlavni(1, 2);
    ASSERT_EQ(OtevreneMenu, 1);
    ASSERT_EQ(PrvekMenu, 1001);
    const int sloupec = polozka > 5 ? 1 : 0;
    ZvyrazniPolozkuMenu(100 + 50 * sloupec, 7 + 11 * (polozka - 5 * sloupec) + 1);
    ASSERT_EQ(VybranaPolozka, polozka);
    ZpracujVolbuCesty(1, 100, 150);
  }
  static const THlavniNavestidlo& AS() { return HlavniNavestidla[1]; }
};

TEST_F(MenuNavestidla, TheMenuShowsTheSignalsLabelsAndCancelReleasesTheRoute) {
  KlikNaHlavni(1, 2);
  EXPECT_EQ(OtevreneMenu, 1);
  EXPECT_EQ(CisloMenu, 1);
  EXPECT_EQ(VybranaPolozka, 1);
  EXPECT_EQ(PopiskyMenu[1][1].view(), "  STŮJ ");
  EXPECT_EQ(PopiskyMenu[1][2].view(), "   RC  ");
  EXPECT_EQ(PopiskyMenu[1][4].view(), "  AS > ");
  EXPECT_EQ(PopiskyMenu[1][8].view(), kPrazdnaPolozka);
  EXPECT_EQ(PoziceMysiPredMenu.X, HlavniNavestidla[1].X - 3);
  // The title and the highlighted first item stand in the header.
  EXPECT_FALSE(panel_test::JeCerne(76, 2, 178, 75));
  EXPECT_EQ(BarvaBodu(80, 20), 6);
  // A right click while it is open closes it, wherever it lies.
  ZpracujVolbuCesty(2, 600, 150);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(PrvekMenu, 0);
  EXPECT_TRUE(panel_test::JeCerne(74, 0, 181, 77));

  // RC with nothing in front of the signal: stop at once, release in 4.8 s.
  Vyber(2);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(AS().OdkazCesty, -1001);
  EXPECT_EQ(AS().Barva, 8);
  EXPECT_EQ(AS().Navest.view(), "00");
  EXPECT_EQ(Stanice[1].KodyUvolneni[0], 1001);
  EXPECT_EQ(Stanice[1].CasyUvolneni[0], SimulacniCas + 48);
  EXPECT_NE(SeznamCestV[1].view(), "*");
  Tiky(49);
  EXPECT_EQ(SeznamCestV[1].view(), "*");
  EXPECT_EQ(AS().OdkazCesty, 0);
  EXPECT_EQ(KolejoveDily[14].Barva, 8);
  EXPECT_EQ(Stanice[1].KodyUvolneni[0], 0);
}

TEST_F(MenuNavestidla, ATrainInFrontMakesTheReleaseWaitThreeMinutes) {
  Useky[2].Barva = 12;  // the section before AS is occupied
  Vyber(2);
  EXPECT_EQ(Stanice[1].KodyUvolneni[2], 1001);
  EXPECT_EQ(Stanice[1].CasyUvolneni[2], SimulacniCas + 1800);
  EXPECT_EQ(Stanice[1].KodyUvolneni[0], 0);
  // The train on the line is held by the signal.
  EXPECT_TRUE(Useky[2].Priznaky & 0x02);
  EXPECT_TRUE(TratoveKoleje[1].Stav & 0x08);
  // A second release of the same class finds the slot in use.
  ZaradPozadavekNavestidla(1009, 3);
  EXPECT_EQ(Stanice[1].KodyUvolneni[2], 1001);
}

TEST_F(MenuNavestidla, ReleaseIsRefusedOnceTheMovementIsPastTheSecondElement) {
  PoziceVCesteV[1] = 3;
  Vyber(2);
  EXPECT_EQ(OtevreneMenu, 1);  // the menu stays open
  EXPECT_EQ(AS().OdkazCesty, 1001);
  EXPECT_EQ(AS().Barva, 10);
}

TEST_F(MenuNavestidla, StopKeepsTheRouteAndProceedAgainNeedsAnEnteredTrain) {
  Vyber(1);
  EXPECT_EQ(AS().OdkazCesty, -1001);
  EXPECT_EQ(AS().Barva, 8);
  EXPECT_EQ(Stanice[1].KodyUvolneni[0], 0);
  Tiky(100);
  EXPECT_NE(SeznamCestV[1].view(), "*");  // still reserved
  EXPECT_EQ(KolejoveDily[14].Barva, 10);

  // Without a train entered into the route (the entry bit the setting
  // raised, cleared here) nothing happens.
  HlavniNavestidla[1].Priznaky3 &= uint16_t(~0x01);
  Vyber(3);
  EXPECT_EQ(AS().OdkazCesty, -1001);
  HlavniNavestidla[1].Priznaky3 |= 0x01;
  Vyber(3);
  EXPECT_EQ(AS().OdkazCesty, 1001);
  EXPECT_EQ(AS().Barva, 10);
}

TEST_F(MenuNavestidla, AutomaticWorkingMarksTheRouteAndKeepsTheSignalGreen) {
  Vyber(4);
  EXPECT_TRUE(AS().Priznaky & 0x8000);
  EXPECT_EQ(AS().Barva, 10);
  EXPECT_TRUE(KolejoveDily[14].Priznaky & 0x8000);
  KlikNaHlavni(1, 2);
  EXPECT_EQ(PopiskyMenu[1][4].view(), "  AS < ");
  ZpracujVolbuCesty(2, 600, 150);
  Vyber(4);
  EXPECT_FALSE(AS().Priznaky & 0x8000);
  EXPECT_FALSE(KolejoveDily[14].Priznaky & 0x8000);
  // On a signal at stop it does nothing.
  Vyber(1);
  Vyber(4);
  EXPECT_FALSE(AS().Priznaky & 0x8000);
}

TEST_F(MenuNavestidla, CallingOnStartsARequestOnTheNextTick) {
  Vyber(8);  // without the capability: nothing
  EXPECT_EQ(NavestidloVCRP, 0);
  HlavniNavestidla[1].Priznaky2 |= 0x08;
  KlikNaHlavni(1, 2);
  EXPECT_EQ(PopiskyMenu[1][8].view(), " VCRP  ");
  ZpracujVolbuCesty(2, 600, 150);
  Vyber(8);
  EXPECT_EQ(NavestidloVCRP, 1);
  OpakujVolbuNavestidla();
  EXPECT_EQ(NavestidloVCRP, 1001);
  EXPECT_EQ(BodyCesty[1], 11001);
  EXPECT_EQ(DruhCesty, 11);
  EXPECT_EQ(InfoText.view(), "VCRP  Mod S ");
  // A right click ends it.
  ZpracujVolbuCesty(2, 600, 150);
  EXPECT_EQ(NavestidloVCRP, 0);
  EXPECT_TRUE(InfoText.empty());
}

TEST_F(MenuNavestidla, AResetWithoutARouteSlotTouchesNothing) {
  HlavniNavestidla[2].OdkazCesty = 0;
  HlavniNavestidla[2].Navest = "40";
  ZrusVlakovouCestuNavestidla(2);
  ZrusPosunovouCestuNavestidla(2);
  EXPECT_EQ(HlavniNavestidla[2].Navest.view(), "40");
  SeradovaciNavestidla[1].OdkazCesty = 3041;  // beyond the 40 slots
  SeradovaciNavestidla[1].Stav = 'K';
  ZrusCestuSeradovacihoNavestidla(1);
  EXPECT_EQ(SeradovaciNavestidla[1].Stav, 'K');
}

}  // namespace
