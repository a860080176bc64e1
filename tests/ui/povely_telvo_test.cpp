// The editions' menu commands and commands to trains on the sample area,
// one table of cases run under each edition: the timed signal requests, AS
// and the items past the fourth, POB., ČÍS. by the vehicle groups, the
// possessions without an end text, the direction check cancelled only on a
// red track, VLAK>PD and PD>VLAK, ODV.PK by column 22, no connection command,
// and F3 by the line's state bits.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "../movement/pohyb_pomoc.h"
#include "../profil_vtestu.h"
#include "core/cisla.h"
#include "core/nastaveni.h"
#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/stav.h"
#include "movement/lokomotivy.h"
#include "movement/vlak_posun.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "ui/klavesnice.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"
#include "ui/seznamy.h"
#include "ui/stav.h"
#include "kolej3_oblast00.h"

namespace {

constexpr long kDil3 = 14;  // the piece of track 3

class PovelyEdice : public Kolej3, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};

  void SetUp() override {
    Kolej3::SetUp();
    Skore = 500;
  }
  void Znovu() {
    TearDown();
    SetUp();
  }
  // Train 5101 standing on track 3 with one engine, arrived long ago.
  static long Vlak() {
    const long v = pohyb::Beh(oblastvlaku::Vlak("5101", "0800", "Os ", 'D', 'C', ' ', 'L', "A0302B0400C0600", "22", "30"));
    pohyb::NaKolej(v, kK3, 1000);
    Vlaky[v].PocetLokomotiv = 1;
    return v;
  }
  static void Znak(long v, long sloupec, char c) { Vlaky[v].RadekVlaku.NastavZnak(sloupec, c); }
  static char Sloupec(long v, long sloupec) { return Vlaky[v].RadekVlaku.Znak(sloupec); }
  static void Menu(int cislo, long prvek, int polozka) {
    PrvekMenu = uint16_t(cislo == 1 ? prvek : (cislo == 3 ? 4000 : cislo == 5 ? 5000 : cislo * 1000) + prvek);
    OtevreneMenu = uint8_t(cislo);
    VybranaPolozka = uint8_t(polozka);
    switch (cislo) {
      case 1: ProvedPovelNavestidla(); break;
      case 5: ProvedPovelTratoveKoleje(); break;
      case 6: ProvedPovelVlaku(); break;
      case 9: ProvedDalsiPovelVlaku(); break;
      default: break;
    }
  }
};

TEST_P(PovelyEdice, TimedSignalRequestsTakeTheirSlotOnce) {
  TStanice& a = Stanice[1];
  SimulacniCas = 5000;
  ZaradPozadavekNavestidla(1001, 1);
  ZaradPozadavekNavestidla(1001, 2);  // already waiting: ignored
  ZaradPozadavekNavestidla(1006, 2);
  ZaradPozadavekNavestidla(1002, 3);
  ZaradPozadavekNavestidla(1003, 3);  // the slot is taken
  EXPECT_EQ(a.KodyUvolneni[0], 1001);
  EXPECT_EQ(a.CasyUvolneni[0], 5048);
  EXPECT_EQ(a.KodyUvolneni[1], 1006);
  EXPECT_EQ(a.CasyUvolneni[1], 5600);
  EXPECT_EQ(a.KodyUvolneni[2], 1002);
  EXPECT_EQ(a.CasyUvolneni[2], 6800);
  // RC's margin before a train's arrival at the signal is 12 s in every
  // edition's area.
  NastavPromenneOblasti(GetParam()->kodOblasti);
  EXPECT_EQ(PredstihPriblizeni, 120);
}

TEST_P(PovelyEdice, AutomaticWorkingIgnoresTheKeptRouteBitAndLaterItemsDoNothing) {
  THlavniNavestidlo& n = HlavniNavestidla[1];
  n.Barva = 10;
  n.OdkazCesty = 1001;
  n.Priznaky3 |= 0x08;
  n.Priznaky2 |= 0x08;
  Menu(1, 1001, 4);
  EXPECT_NE(n.Priznaky & 0x8000, 0);
  EXPECT_EQ(n.Barva, 10);
  Menu(1, 1001, 4);  // and off again
  EXPECT_EQ(n.Priznaky & 0x8000, 0);
  for (int polozka : {5, 8, 10}) {
    Menu(1, 1001, polozka);
    EXPECT_EQ(NavestidloVCRP, 0) << polozka;
    EXPECT_EQ(OtevreneMenu, 0) << polozka;
  }
}

TEST_P(PovelyEdice, AStayNeedsTheExitRoute) {
  for (const auto& [cas, barva, pobyt] : {std::tuple{5000, 10, true}, std::tuple{5000, 12, false},
                                          std::tuple{3000, 12, false}}) {
    Znovu();
    Vlak();
    KolejoveDily[kDil3].Barva = uint8_t(barva);
    SimulacniCas = cas;
    Menu(6, kK3, 3);
    EXPECT_EQ((StanicniKoleje[kK3].Priznaky & 0x80) != 0, pobyt) << cas << " " << barva;
  }
}

TEST_P(PovelyEdice, TrainToUnitAndBackByTheVehicleGroups) {
  const long v = Vlak();
  // A train longer than its piece may become a unit; the piece is red.
  KolejoveDily[kDil3].Delka = 1;
  Menu(6, kK3, 6);
  ASSERT_EQ(Popisek(), "#=00001");
  EXPECT_EQ(StanicniKoleje[kK3].Vlak, 0);
  EXPECT_EQ(KolejoveDily[kDil3].Barva, 12);
  EXPECT_TRUE(LogUkazuje({}));

  // ČÍS. without a train: nothing unless two vehicle groups stand there,
  // whatever the label.
  StanicniKoleje[kK3].ObsazenaDelka = 0;
  Menu(6, kK3, 4);
  EXPECT_EQ(Popisek(), "#=00001");
  // With two groups a "#=" anywhere in a longer label turns the unit back.
  StanicniKoleje[kK3].Popisek = "*=?????#=00001";
  StanicniKoleje[kK3].ObsazenaDelka = 2;
  StanicniKoleje[kK3].VlakCesty = 3;
  Menu(6, kK3, 4);
  EXPECT_EQ(Popisek(), "*=?????@");
  EXPECT_EQ(StanicniKoleje[kK3].Vlak, v);
  EXPECT_EQ(Sloupec(v, 28), 'F');
  EXPECT_EQ(Sloupec(v, 29), 'Z');

  // PD>VLAK refuses a track with a train, a locked piece or no marker.
  const std::pair<const char*, void (*)()> odmitnuti[] = {
      {"a train stands there", [] {}},
      {"no marker", [] {
         StanicniKoleje[kK3].Vlak = 0;
         StanicniKoleje[kK3].Popisek = "@";
       }},
      {"a locked piece", [] {
         StanicniKoleje[kK3].Vlak = 0;
         StanicniKoleje[kK3].Popisek = "#=00001";
         KolejoveDily[kDil3].Priznaky |= 0x1000;
       }},
  };
  for (const auto& [popis, priprava] : odmitnuti) {
    SCOPED_TRACE(popis);
    Znovu();
    Vlak();
    priprava();
    Menu(6, kK3, 7);
    EXPECT_TRUE(LogUkazuje({"CHYBNÝ PŘÍKAZ"}));
  }
}

TEST_P(PovelyEdice, APossessionKeepsItsEndInTenthsAlone) {
  Nastaveni[NastVylukyStanicnich] = 2;
  KolejoveDily[kDil3].Barva = 8;
  StanicniKoleje[kK3].TextCasu = "";
  Menu(6, kK3, 5);
  EXPECT_NE(KolejoveDily[kDil3].Priznaky & 0x0800, 0);
  EXPECT_EQ(StanicniKoleje[kK3].CasPrijezdu, SimulacniCas + 18000);
  EXPECT_EQ(StanicniKoleje[kK3].TextCasu.str(), "");

  Nastaveni[NastVylukyTratovych] = 2;
  TTratovaKolej& t = TratoveKoleje[1];
  t.Stav = 0x80 | 0x04;
  t.TextCasu = "";
  Menu(5, 1, 3);
  EXPECT_NE(t.Stav & 0x20, 0);
  EXPECT_EQ(t.CasZmeny, SimulacniCas + 18000);
  EXPECT_EQ(t.TextCasu.str(), "");
}

TEST_P(PovelyEdice, TheDirectionCheckIsCancelledOnARedTrackOnly) {
  for (const auto& [barva, plati] : {std::pair{12, true}, std::pair{10, false}, std::pair{8, false}}) {
    Znovu();
    const long v = Vlak();
    Znak(v, 11, ' ');
    KolejoveDily[kDil3].Barva = uint8_t(barva);
    Menu(9, kK3, 3);
    EXPECT_EQ(Sloupec(v, 11), plati ? '!' : ' ') << barva;
    EXPECT_EQ(Skore, plati ? 480 : 500) << barva;
    EXPECT_TRUE(plati ? LogUkazuje({"ZRUŠENA KONTROLA SMĚRU U VL.5101."}) : LogUkazuje({})) << barva;
  }
  // The sixth item of the second menu is no connection command.
  Menu(9, kK3, 6);
  EXPECT_EQ(StavPripoje, 0);
  EXPECT_EQ(CekajiciVlak, 0);
}

TEST_P(PovelyEdice, TheBankingEngineWaitsForTheMessageWhateverColumn22Holds) {
  for (char c : {' ', '1', '5'}) {
    Znovu();
    const long v = Vlak();
    Znak(v, 22, c);
    Menu(9, kK3, 4);
    EXPECT_TRUE(LogUkazuje({"U VLAKU 5101 ZATÍM NELZE ODVĚSIT POSTRK. VYČKEJTE NA HLÁŠENÍ."})) << c;
    EXPECT_EQ(Popisek(), "@");
  }
  Znovu();
  const long v = Vlak();
  Znak(v, 22, '0');
  Menu(9, kK3, 4);
  EXPECT_EQ(Popisek(), "@*=?????");
  EXPECT_TRUE(LogUkazuje({}));
}

// The shunting signals at the track's ends keep their movements when a
// train becomes a unit: the editions arm only the main signals' routes.
TEST_P(PovelyEdice, AConversionLeavesTheShuntingSignalsAtTheTrackAlone) {
  long j = 0, kolej = 0;
  for (long k = 1; k <= SeradovaciNavestidla.Pocet() && j == 0; ++k) {
    const uint16_t soused = NajdiSouseda1(uint16_t(2000 + k));
    if (soused / 1000 == 5) j = k, kolej = soused % 1000;
  }
  ASSERT_NE(j, 0) << "a shunting signal beside a station track";
  SeradovaciNavestidla[j].Barva = 15;
  SeradovaciNavestidla[j].OdkazCesty = 3001;
  PoziceVCesteP[1] = 5;
  AktualizujNavestidlaUVlaku(kolej, 1, 'P');
  AktualizujNavestidlaUVlaku(kolej, 2, 'P');
  EXPECT_EQ(PoziceVCesteP[1], 5);
  EXPECT_EQ(SeradovaciNavestidla[j].OdkazCesty, 3001);
}

// The engine commands by key act on the window under the cursor: F8 keeps
// a path engine at its last stop for shunting, Ctrl+F8 detaches, Ctrl+F9
// attaches, and a train that is no path engine is refused by F8.
TEST_P(PovelyEdice, EngineKeysOverTheWindow) {
  MysX = StanicniKoleje[kK3].X + 10;
  MysY = StanicniKoleje[kK3].Y;
  const long v = Vlak();
  Vlaky[v].PocetLokomotiv = 2;
  ZpracujKlavesu(plat::vk::kF8, 0);
  EXPECT_TRUE(LogUkazuje({"U VLAKU 5101 NENÍ ZMĚNA MOŽNÁ."}));
  ZpracujKlavesu(plat::vk::kF8, 4);
  EXPECT_EQ(Popisek(), "*=OPER.@");
  ZpracujKlavesu(plat::vk::kF9, 4);
  EXPECT_EQ(Vlaky[v].Priznaky & 0x08, 0x08);

  Znovu();
  MysX = StanicniKoleje[kK3].X + 10;
  MysY = StanicniKoleje[kK3].Y;
  pohyb::NaKolej(pohyb::Beh(oblastvlaku::Vlak("71001", "0800", "Lv ", 'C', 'A', ' ', 'L', "C0302B0400A0600", "22")),
                 kK3, 600);
  ZpracujKlavesu(plat::vk::kF8, 0);
  EXPECT_EQ(Popisek(), "*=?????");
  EXPECT_EQ(KolejoveDily[kDil3].Barva, 12);
}

TEST_P(PovelyEdice, F3OpensTheListOfTheStationTheLineLeadsTo) {
  TTratovaKolej& t = TratoveKoleje[1];
  t.X = 300;
  t.Y = 200;
  t.Stanice = "A1B";
  for (long s = 1; s <= Stanice.Pocet(); ++s) Stanice[s].Spojeni = "";
  const struct {
    uint16_t stav;
    int dx, dy;
    const char* spojeni;  // of station A
    bool seznam;
  } pripady[] = {
      {0x00, 0, 0, "", false},   {0x02, 0, 0, "", true},    {0x10, 0, 0, "", true},
      {0x06, 0, 0, "", false},   {0x06, 0, 0, "S", true},   // the link names the line's first section
      {0x02, -1, -3, "", true},  {0x02, 4, 1, "", true},    // the marker's drawn box
      {0x02, -2, 0, "", false},  {0x02, 5, 0, "", false},   {0x02, 0, 2, "", false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::to_string(p.stav) + " " + std::to_string(p.dx) + "," + std::to_string(p.dy) + p.spojeni);
    t.Priznaky = p.stav;
    Stanice[1].Spojeni = *p.spojeni ? "S" + FormatujCisloSNulami(t.PrvniUsek, 3) : std::string();
    KonecSeznamu = 2147483647;
    MysX = 300 + p.dx;
    MysY = 200 + p.dy;
    ZobrazSeznamVlakuKoleje();
    EXPECT_EQ(KonecSeznamu != 2147483647, p.seznam);
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, PovelyEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
