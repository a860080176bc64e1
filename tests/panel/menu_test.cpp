// Element menus: the label table, the labels that follow the element's
// state, titles and the message of a line track, the turnout row, the speed
// row of a run, and the rule that maps the cursor to an item.
#include <gtest/gtest.h>

#include "../interlocking/oblast00_pomoc.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/menu.h"
#include "panel/prestaveni.h"
#include "panel/stav.h"
#include "platno_pomoc.h"

namespace {

class Menu : public Plan00 {
 protected:
  void SetUp() override {
    Plan00::SetUp();
    SirkaRozlozeni = SirkaKresleni = 800;
    ZacatekZprav = 400;
  }
  // Pixels of item i's box that are neither the box's colour nor black:
  // whether a label stands there.
  static bool MaPopisek(int i) {
    const int c = i > 5 ? 1 : 0, r = i - 5 * c;
    for (int y = 8 + 11 * r; y <= 16 + 11 * r; ++y)
      for (int x = 79 + 50 * c; x <= 126 + 50 * c; ++x)
        if (BarvaBodu(x, y) == 0) return true;
    return false;
  }
};

TEST_F(Menu, TheLabelTableAtProgramStart) {
  const TPopiskyMenu& t = PopiskyMenu;
  for (long r = 1; r <= kRadkuMenu; ++r)
    for (long i = 1; i <= kPolozekMenu; ++i) EXPECT_EQ(t[r][i].size(), 7u) << r << " " << i;
  EXPECT_EQ(t[5][4].view(), "  ČÍS. ");
  EXPECT_EQ(t[8][9].view(), " ROZDĚL");
  // The two speed items without an action are blank from the start.
  EXPECT_EQ(t[6][6].view(), kPrazdnaPolozka);
  EXPECT_EQ(t[6][7].view(), kPrazdnaPolozka);
  SmazDynamickePolozky();
  EXPECT_EQ(PopiskyMenu[8][9].view(), kPrazdnaPolozka);
  EXPECT_EQ(PopiskyMenu[8][10].view(), kPrazdnaPolozka);
}

TEST_F(Menu, TheHighlightFollowsTheCursor) {
  const struct {
    int x, y, polozka;
  } pripady[] = {
      {100, 18, 1}, {100, 72, 5}, {100, 80, 6},  // the left column below its boxes selects item 6
      {131, 18, 6}, {130, 18, 1},                // x 128..130 still counts as the left column
      {150, 10, 5},                              // the right column above its boxes selects item 5
      {150, 62, 10}, {100, 87, 0}, {100, 5, 0},  // nothing at y 87 and below, nor for item 0
  };
  OtevriMenuPrvku(1001, true);
  for (const auto& p : pripady) {
    VybranaPolozka = 3;
    ZvyrazniPolozkuMenu(p.x, p.y);
    EXPECT_EQ(VybranaPolozka, p.polozka == 0 ? 3 : p.polozka) << p.x << " " << p.y;
  }
  ZvyrazniPolozkuMenu(100, 20);
  EXPECT_EQ(BarvaBodu(80, 20), 6);
  EXPECT_EQ(BarvaBodu(80, 42), 8);
}

TEST_F(Menu, TheTurnoutMenuOffersTheThrowThatChangesSomething) {
  Prestavniky[2].Poloha = 1;  // A3 lies '+'
  OtevriMenuPrvku(3002, true);
  EXPECT_EQ(CisloMenu, 2);
  EXPECT_FALSE(MaPopisek(1));
  EXPECT_TRUE(MaPopisek(2));
  Prestavniky[2].Poloha = 2;
  KresliMenu(2, VybranaPolozka);
  EXPECT_TRUE(MaPopisek(1));
  EXPECT_FALSE(MaPopisek(2));
  Prestavniky[2].Poloha = 3;  // moving: both
  KresliMenu(2, VybranaPolozka);
  EXPECT_TRUE(MaPopisek(1));
  EXPECT_TRUE(MaPopisek(2));
  // The completed throw redraws the open menu of its turnout.
  OtevreneMenu = 2;
  Prestavniky[2].Poloha = 0x08 | 3;  // moving to '-'
  Prestavniky[2].KonecPrestaveni = SimulacniCas - 1;
  DokonciPrestaveni();
  EXPECT_EQ(Prestavniky[2].Poloha, 2);
  EXPECT_TRUE(MaPopisek(1));
  EXPECT_FALSE(MaPopisek(2));
}

TEST_F(Menu, CrossingTitleReadsItsPositionInKilometres) {
  Prejezdy[2].Jmeno = "A1234";
  OtevriMenuPrvku(8002, true);
  EXPECT_EQ(DetailPrejezduId, 2);
  EXPECT_TRUE(panel_test::JakoKresba(76, 3, 178, 14, [] {
    Obdelnik(74, -1, 181, 77, 8);
    Obrys(76, 2, 178, 75, 0);
    Cara(78, 15, 176, 15, 1);
    Text(129 - 3 * 7, 5, 0, "B 1,234", "spec8");
  }));
  // A short name keeps the comma at its front.
  Prejezdy[2].Jmeno = "A5";
  OtevriMenuPrvku(8002, true);
  EXPECT_TRUE(panel_test::JakoKresba(76, 3, 178, 14, [] {
    Obdelnik(74, -1, 181, 77, 8);
    Obrys(76, 2, 178, 75, 0);
    Cara(78, 15, 176, 15, 1);
    Text(129 - 3 * 4, 5, 0, "B ,5", "spec8");
  }));
}

TEST_F(Menu, TheLineTrackMenuWritesItsPossessionOrItsTrainsOnTheMessageLine) {
  TTratovaKolej& t = TratoveKoleje[3];  // Modrava - Vidly, track 1
  t.Stav |= 0x20 | 0x04;
  OtevriMenuPrvku(5003, true);
  EXPECT_EQ(CisloMenu, 4);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, 399, 587, [] { Hlaseni("Mod-Vid 1: VÝLUKA ", 3); }));
  t.Stav &= uint8_t(~0x04);
  t.TextCasu = "0905";
  OtevriMenuPrvku(5003, true);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, 399, 587, [] { Hlaseni("Mod-Vid 1: VÝLUKA DO 9:05", 3); }));
  // Without a possession the trains on the line, in running order.
  t.Stav = 0x01;
  Vlaky.Alokuj(3);
  Vlaky[1].RadekVlaku = "  456";
  Vlaky[2].RadekVlaku = "  457";
  t.SlotyVlaku[0] = 1;
  t.SlotyVlaku[1] = 2;
  OtevriMenuPrvku(5003, true);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, 399, 587, [] { Hlaseni("Mod-Vid 1:456 457 ", 3); }));
  t.Stav = 0x00;
  OtevriMenuPrvku(5003, true);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, 399, 587, [] { Hlaseni("Mod-Vid 1:457 456 ", 3); }));
  t.Stav |= 0x20;
  // Possessions taken by the user offer their switch.
  Nastaveni[NastVylukyTratovych] = 2;
  OtevriMenuPrvku(5003, true);
  EXPECT_EQ(PopiskyMenu[4][3].view(), "  VÝL <");
}

TEST_F(Menu, StateLabelsOfSignalsStationsAndPosts) {
  HlavniNavestidla[1].Priznaky2 |= 0x08;
  OtevriMenuPrvku(1001, true);
  EXPECT_EQ(PopiskyMenu[1][8].view(), " VCRP  ");
  EXPECT_EQ(VybraneNavestidlo, 1);
  OtevriMenuPrvku(2001, true);
  EXPECT_EQ(PopiskyMenu[1][8].view(), kPrazdnaPolozka);
  EXPECT_EQ(PopiskyMenu[1][4].view(), kPrazdnaPolozka);
  EXPECT_EQ(VybraneNavestidlo, 1001);

  Stanice[2].Priznaky |= 0x01 | 0x02;
  AutomatikaStanice['B'] = 1;
  OtevriMenuPrvku(4000 + 'B', true);
  EXPECT_EQ(PopiskyMenu[3][2].view(), " EOV < ");
  EXPECT_EQ(PopiskyMenu[3][5].view(), " ASC < ");
  EXPECT_EQ(PopiskyMenu[3][3].view(), kPrazdnaPolozka);  // no list file
  OtevriMenuPrvku(4000 + 'A', true);
  EXPECT_EQ(PopiskyMenu[3][2].view(), " EOV > ");
  EXPECT_EQ(PopiskyMenu[3][5].view(), kPrazdnaPolozka);

  Stavedla[1].Priznaky = 0x04;
  OtevriMenuPrvku(10001, true);
  EXPECT_EQ(PopiskyMenu[9][1].view(), "  PST >");
  EXPECT_EQ(PopiskyMenu[9][3].view(), "VÝZVA <");
}

// A station without a box served by a station with one: its menu shows the
// items with the serving station's labels; without that link it has none.
TEST_F(Menu, AStationWithoutABoxShowsTheItemsOfTheStationThatServesIt) {
  ASSERT_LT(Stanice[4].Hranice, 0);
  ASSERT_GE(Stanice[2].Hranice, 0);
  OtevriMenuPrvku(4000 + 'D', true);
  EXPECT_EQ(BarvaBodu(80, 20), 8);  // no highlighted first item
  EXPECT_FALSE(MaPopisek(2));

  Stanice[4].Spojeni = "@B";
  Stanice[2].Priznaky |= 0x01;
  OtevriMenuPrvku(4000 + 'D', true);
  EXPECT_EQ(BarvaBodu(80, 20), 6);
  EXPECT_TRUE(MaPopisek(2));
  EXPECT_EQ(PopiskyMenu[3][2].view(), " EOV < ");
  EXPECT_TRUE(panel_test::JakoKresba(78, 18, 177, 72, [] { KresliMenu(3, 1); }, 8));
}

TEST_F(Menu, TheSpeedMenuHighlightsTheRunsSpeed) {
  Vlaky.Alokuj(3);
  Vlaky[2].RadekVlaku = "  456";
  const struct {
    uint8_t procento;
    uint8_t polozka;
  } pripady[] = {{100, 1}, {60, 3}, {20, 5}, {0, 6}};
  for (const auto& p : pripady) {
    Vlaky[2].ProcentoRychlosti = p.procento;
    OtevriMenuPrvku(7002, true);
    EXPECT_EQ(VybranaPolozka, p.polozka);
    EXPECT_EQ(PolozkaRychlosti, p.polozka);
  }
}

TEST_F(Menu, ClosingClearsTheAreaAndPutsTheCursorBack) {
  PoziceMysiPredMenu = {300, 200};
  OtevriMenuPrvku(1001, true);
  OtevriMenuPrvku(0, false);
  EXPECT_EQ(PrvekMenu, 0);
  EXPECT_TRUE(panel_test::JeCerne(74, 0, 181, 77));
  EXPECT_EQ(PoziceKlidu.X, 300);
  EXPECT_EQ(PoziceKlidu.Y, 200);
  // A code of no kind of element draws the frame only.
  OtevriMenuPrvku(12001, true);
  EXPECT_EQ(BarvaBodu(80, 20), 8);
}

}  // namespace
