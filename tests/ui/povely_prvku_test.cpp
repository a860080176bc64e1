// The menus of a turnout, a station and a train on a line track on the
// sample area: the turnout is thrown and its menu stays open, "RV" blocks
// the station's first command and EOV switches its mark, the speed items
// set 100 down to 20 per cent; and ENTER over a station box confirms a
// command whose timetable check failed.
#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "core/stav.h"
#include "interlocking/fronty.h"
#include "panel/menu.h"
#include "panel/prestaveni.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "panel/zasobnik.h"
#include "ui/povely.h"
#include "volba_oblast00.h"

namespace {

class MenuPrvku : public Vstup00 {
 protected:
  // The item highlighted, then a left click on the open menu.
  static void Vyber(int polozka) {
    const int sloupec = polozka > 5 ? 1 : 0;
    ZvyrazniPolozkuMenu(100 + 50 * sloupec, 7 + 11 * (polozka - 5 * sloupec) + 1);
    ASSERT_EQ(VybranaPolozka, polozka);
    ZpracujVolbuCesty(1, 100, 150);
  }
  static TStanice& Modrava() { return Stanice[1]; }
  // Right click on Modrava's name: its menu.
  static void OtevriMenuModravy() {
    ZpracujVolbuCesty(2, Modrava().X + 10, Modrava().Y - 5);
    ASSERT_EQ(OtevreneMenu, 3);
    ASSERT_EQ(StaniceMenu, 1);
  }
  // The entry route from Lesná into track 3 queued at Modrava.
  static void ZaradVjezd() {
    KlikNaHlavni(1);
    KlikNaDil(14, 40);
    ASSERT_EQ(Modrava().PocetPrikazu, 1);
  }
};

TEST_F(MenuPrvku, TheTurnoutIsThrownAndItsMenuStaysOpen) {
  const long r = 1;
  ASSERT_EQ(Prestavniky[r].Poloha & 3, 1);
  OtevreneMenu = 2;
  OtevriMenuPrvku(uint16_t(3000 + r), true);
  Vyber(2);
  EXPECT_EQ(Prestavniky[r].Poloha & 3, 3);  // moving
  EXPECT_EQ(OtevreneMenu, 2);
  EXPECT_EQ(PrvekMenu, 3000 + r);
  DokonciPrestaveniDo(600);
  EXPECT_EQ(Prestavniky[r].Poloha & 3, 2);
  // Back to '+', and an item without a throw changes nothing.
  Vyber(1);
  DokonciPrestaveniDo(600);
  EXPECT_EQ(Prestavniky[r].Poloha & 3, 1);
  Vyber(3);
  EXPECT_EQ(Prestavniky[r].Poloha & 3, 1);
  EXPECT_EQ(OtevreneMenu, 2);
  ZpracujVolbuCesty(2, 600, 150);
  EXPECT_EQ(OtevreneMenu, 0);
}

TEST_F(MenuPrvku, RvBlocksTheFirstCommandSoTheStationNeverBuildsIt) {
  ZaradVjezd();
  OtevriMenuModravy();
  Vyber(1);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(StaniceMenu, 0);
  EXPECT_EQ(Modrava().DruhyPrikazu[0], PrikazVlakovaCesta | kPrikazBlokovan);
  for (int i = 0; i < 5; ++i) ProvedFrontuStanice('A', 0);
  EXPECT_EQ(Modrava().PocetPrikazu, 1);
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 0);
}

TEST_F(MenuPrvku, RvOnACommandBeingBuiltClearsTheEndsNotedInItsSignals) {
  ZaradVjezd();
  Modrava().DruhyPrikazu[0] |= kPrikazPrijat;
  HlavniNavestidla[1].KonecCesty = 5003;
  OtevriMenuModravy();
  Vyber(1);
  EXPECT_EQ(Modrava().DruhyPrikazu[0], PrikazVlakovaCesta | kPrikazPrijat | kPrikazBlokovan);
  EXPECT_EQ(HlavniNavestidla[1].KonecCesty, 0);
}

TEST_F(MenuPrvku, EovSwitchesTheMarkAndOtherItemsAsTheirLabelsSay) {
  OtevriMenuModravy();
  EXPECT_EQ(PopiskyMenu[3][2].view(), " EOV > ");
  Vyber(2);
  EXPECT_EQ(Modrava().Priznaky & kStaniceEOV, kStaniceEOV);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(StaniceMenu, 0);
  OtevriMenuModravy();
  EXPECT_EQ(PopiskyMenu[3][2].view(), " EOV < ");
  Vyber(2);
  EXPECT_EQ(Modrava().Priznaky & kStaniceEOV, 0);

  // An empty queue: RV has nothing to block. Items 4 and 5 close the menu,
  // 6 to 10 leave it open.
  OtevriMenuModravy();
  Vyber(1);
  EXPECT_EQ(Modrava().DruhyPrikazu[0], 0);
  for (int polozka : {4, 5}) {
    OtevriMenuModravy();
    Vyber(polozka);
    EXPECT_EQ(OtevreneMenu, 0) << polozka;
    EXPECT_EQ(StaniceMenu, 0) << polozka;
  }
  OtevriMenuModravy();
  Vyber(7);
  EXPECT_EQ(OtevreneMenu, 3);
  // A station whose box has gone does nothing at all.
  Modrava().Hranice = -1;
  Vyber(2);
  EXPECT_EQ(OtevreneMenu, 3);
  EXPECT_EQ(Modrava().Priznaky & kStaniceEOV, 0);
}

TEST_F(MenuPrvku, TheSpeedItemsSet100DownTo20PerCent) {
  const long v = 7;
  Vlaky[v].RadekVlaku = "  123";
  TratoveKoleje[3].SlotyVlaku[0] = int16_t(v);
  // The middle of the first row, where the train's number stands.
  const TBunkaPopisku b = BunkaPopisku(3, 1);
  const struct {
    int polozka;
    int procento;
  } pripady[] = {{1, 100}, {2, 80}, {3, 60}, {4, 40}, {5, 20}, {6, 55}, {7, 55}, {10, 55}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.polozka);
    Vlaky[v].ProcentoRychlosti = 55;
    ZpracujVolbuCesty(2, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    ASSERT_EQ(OtevreneMenu, 7);
    ASSERT_EQ(PrvekMenu, 7000 + v);
    Vyber(p.polozka);
    EXPECT_EQ(Vlaky[v].ProcentoRychlosti, p.procento);
    EXPECT_EQ(OtevreneMenu, 0);
  }
}

// ENTER over a station box: the station's first command, whose check
// against the timetable failed, is confirmed once, with a diary line.
TEST_F(MenuPrvku, EnterConfirmsTheFirstCommandWhoseCheckFailed) {
  ZaradVjezd();
  TStanice& a = Modrava();
  CasText = "08:15:00";
  const struct {
    const char* popis;
    int dx, dy;
    uint8_t priznaky;
    bool potvrzeno;
  } pripady[] = {
      {"the check failed", 10, 5, kStaniceKontrolaSelhala, true},
      {"the box's left edge", -1, 1, kStaniceKontrolaSelhala, true},
      {"the box's right edge", 39, 11, kStaniceKontrolaSelhala, true},
      {"left of the box", -2, 5, kStaniceKontrolaSelhala, false},
      {"below the box", 10, 12, kStaniceKontrolaSelhala, false},
      {"on the box's top line", 10, 0, kStaniceKontrolaSelhala, false},
      {"no failed check", 10, 5, 0, false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.popis);
    ZachycenyDenik denik;
    a.Priznaky = p.priznaky;
    MysX = a.X + p.dx;
    MysY = a.Y + p.dy;
    PotvrdPovelZasobniku();
    EXPECT_EQ((a.Priznaky & kStanicePotvrzeno) != 0, p.potvrzeno);
    const std::vector<std::string> cekane = {"08:15:00>Zasobnik st.Mod, potvrzen povel S 3K"};
    EXPECT_EQ(denik.Radky(), p.potvrzeno ? cekane : std::vector<std::string>{});
  }
  // Without a command in the queue there is nothing to confirm.
  PosunZasobnik('A', 1, 'P');
  ASSERT_EQ(a.PocetPrikazu, 0);
  a.Priznaky = kStaniceKontrolaSelhala;
  MysX = a.X + 10;
  MysY = a.Y + 5;
  PotvrdPovelZasobniku();
  EXPECT_EQ(a.Priznaky, kStaniceKontrolaSelhala);
}

}  // namespace
