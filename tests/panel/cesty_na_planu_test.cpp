// Route lighting as bookkeeping: turnout lock counts, the end of a VCRP
// route, partial release, the lock bits of a shunting route ending on an
// occupied piece, a long route released whole, and the windows of the
// station tracks beside a route.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../interlocking/oblast00_pomoc.h"
#include "../interlocking/zarad_cestu.h"
#include "../obsah_souboru.h"
#include "../profil_vtestu.h"
#include "core/rozvrzeni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "panel/cesty_na_planu.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "platno_pomoc.h"

namespace {

TEST_F(Plan00, ABranchCountedTwiceInOneWalkIsMarked) {
  // Pieces 5 and 6 both name the double drive A1/2, whose branches are
  // links 1 and 2.
  ZapocteneVazby.clear();
  ZapocitejVetveVyhybek(5, 10);
  EXPECT_EQ(VazbyPrestavniku[1].Zamky, 1);
  ZapocitejVetveVyhybek(6, 10);
  EXPECT_EQ(VazbyPrestavniku[1].Zamky, 0x82);
  EXPECT_EQ(ZapocteneVazby, "001002001002");
  ZapocitejVetveVyhybek(6, 8);
  EXPECT_EQ(VazbyPrestavniku[1].Zamky, 0x81);
  ZapocitejVetveVyhybek(5, 8);
  EXPECT_EQ(VazbyPrestavniku[1].Zamky, 0);
  // Only whole three-digit entries count: 012 is not in "101234".
  ZapocteneVazby = "101234";
  ZapocitejVetveVyhybek(44, 10);  // B7: link 15
  EXPECT_EQ(VazbyPrestavniku[15].Zamky, 1);
  // A piece already lit adds no count.
  KolejoveDily[44].Barva = 10;
  ZapocitejVetveVyhybek(44, 10);
  EXPECT_EQ(VazbyPrestavniku[15].Zamky, 1);
}

TEST_F(Plan00, TheEndOfAVcrpRouteMovesToThePartnerTrack) {
  std::string kratka = "4013500";
  PresmerujKonecCesty(kratka, 10);
  EXPECT_EQ(kratka, "4013500");
  const std::string konec = std::string("\x01\x16") + "2";
  std::string cesta = "300240014005400740135001" + konec;
  // Track 1 has no partner: the route keeps its end.
  PresmerujKonecCesty(cesta, 10);
  EXPECT_EQ(cesta, "300240014005400740135001" + konec);
  StanicniKoleje[1].KolejDp = 3;
  PresmerujKonecCesty(cesta, 10);
  EXPECT_EQ(cesta, "300240014005400740135003" + konec);
  PresmerujKonecCesty(cesta, 8);
  EXPECT_EQ(cesta, "300240014005400740135001" + konec);
  // Not a piece and a station track at the end: unchanged.
  std::string naTrat = "40184021402430056003" + konec;
  PresmerujKonecCesty(naTrat, 10);
  EXPECT_EQ(naTrat, "40184021402430056003" + konec);
}

TEST_F(Plan00, APartialReleaseStopsAtTheFirstOccupiedPiece) {
  const std::string cesta = std::string("300240014005400740135001") + char(1) + char(22) + '2';
  SeznamCestV[4] = cesta;
  HlavniNavestidla[1].OdkazCesty = 1004;
  const std::string dily = cesta.substr(4);
  RozsvitVlakovouCestu(1, "1001" + dily, 1, 10, 0, 0);
  for (long d : {1, 5, 7, 13}) ASSERT_EQ(KolejoveDily[d].Barva, 10) << d;
  KolejoveDily[7].Barva = 12;
  PoziceVCesteV[4] = 3;
  RozsvitVlakovouCestu(1, dily, 1, 8, 1, 4);
  EXPECT_EQ(KolejoveDily[1].Barva, 8);
  EXPECT_EQ(KolejoveDily[5].Barva, 8);
  EXPECT_EQ(KolejoveDily[7].Barva, 12);
  EXPECT_EQ(KolejoveDily[13].Barva, 10);
  EXPECT_NE(SeznamCestV[4].view(), "*");  // the movement is still in it
  EXPECT_EQ(ZruseniCesty, 1);
}

// The editions have plain train routes only: whatever the kind, the route is
// lit as a plain one, over an occupied piece at its end too, and the mark of
// a route onto an occupied track is neither set nor cleared. The route's end
// stays the station track it names.
TEST_F(Plan00, TheEditionsLightEveryPieceOfATrainRoute) {
  const struct {
    const ProfilSestaveni* profil;
    uint8_t typ;
    int konec;          // the colour of the occupied last piece once lit
    bool okno;          // the end track's window cleared
    uint16_t znacka;    // the signal's mark 0x10 once lit
  } pripady[] = {
      {&kProfilDorvik, 1, 12, true, 0},       {&kProfilDorvik, 11, 12, false, 0x10},
      {&kProfilTelvo9, 1, 10, true, 0},       {&kProfilTelvo9, 11, 10, true, 0},
      {&kProfilTelvo3U, 11, 10, true, 0},     {&kProfilTelvo3N, 11, 10, true, 0},
  };
  const std::string dily = std::string("40014005400740135001") + char(1) + char(22) + '2';
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::string(p.profil->program) + " type " + std::to_string(p.typ));
    NactiOblast00();
    ProfilVTestu profil(*p.profil);
    StanicniKoleje[1].KolejDp = 3;
    SeznamCestV[4] = "3002" + dily;
    HlavniNavestidla[1].OdkazCesty = 1004;
    KolejoveDily[13].Barva = 12;
    const TStanicniKolej& k = StanicniKoleje[1];
    Obdelnik(k.X, k.Y - 3, k.X + 30, k.Y + 5, 13);
    RozsvitVlakovouCestu(1, "1001" + dily, p.typ, 10, 0, 0);
    EXPECT_EQ(KolejoveDily[7].Barva, 10);
    EXPECT_EQ(KolejoveDily[13].Barva, p.konec);
    EXPECT_EQ(BarvaBodu(k.X + 15, k.Y) == 0, p.okno);
    EXPECT_EQ(HlavniNavestidla[1].Priznaky3 & 0x10, p.znacka);
    EXPECT_EQ(HlavniNavestidla[1].KonecCesty, 5001);
    EXPECT_EQ(Kopiruj(SeznamCestV[4].view(), 1, 24), "300240014005400740135001");

    // Released whole: the end is given up as the route names it.
    HlavniNavestidla[1].Priznaky3 |= 0x10;
    RozsvitVlakovouCestu(1, dily, p.typ, 8, 0, 0);
    EXPECT_EQ(KolejoveDily[7].Barva, 8);
    EXPECT_EQ(HlavniNavestidla[1].KonecCesty, 0);
    EXPECT_EQ(HlavniNavestidla[1].Priznaky3 & 0x10, p.profil->edice ? 0x10 : 0);
  }
}

TEST_F(Plan00, AShuntingRouteEndingOnAnOccupiedPieceLocksIt) {
  const std::string s = "1019404240444047404870";
  KolejoveDily[48].Barva = 12;
  HlavniNavestidla[19].OdkazCesty = 2001;
  RozsvitPosunovouCestu(19, 'H', s + "01", 15);
  EXPECT_EQ(KolejoveDily[48].Barva, 12);
  EXPECT_EQ(KolejoveDily[48].Priznaky & 0x3000, 0x2000);
  RozsvitPosunovouCestu(19, 'H', s + "01", 8);
  EXPECT_EQ(KolejoveDily[48].Priznaky & 0x3000, 0);
  // With the piece's flag 0x20 the second lock bit is taken.
  KolejoveDily[48].PriznakyDilu |= 0x20;
  RozsvitPosunovouCestu(19, 'H', s + "01", 15);
  EXPECT_EQ(KolejoveDily[48].Priznaky & 0x3000, 0x1000);
}

TEST_F(Plan00, TheStartSignalIsReadFromEitherFormOfARoute) {
  const std::string fronta = std::string("1001400140054007401350") + "01" + char(1) + char(22);
  EXPECT_EQ(NavestidloCesty(fronta), 1);
  EXPECT_EQ(KonecCesty(fronta), 5001);
  const std::string ulozena = std::string("300240014005400740135001") + char(1) + char(22) + '2';
  EXPECT_EQ(NavestidloCesty(ulozena), 1);
  EXPECT_EQ(KonecCesty(ulozena), 5001);
}

TEST_F(Plan00, TheRouteEndIsNotedAsItsCode) {
  const std::string cesta = std::string("100140014005400740135001") + char(1) + char(22);
  Vlaky[3].RadekVlaku = "10101";
  StanicniKoleje[1].Vlak = 3;
  ZapisKonecCesty(cesta, 2);
  EXPECT_EQ(HlavniNavestidla[1].KonecCesty, 5001);
  ZapisKonecCesty(cesta, 0);
  EXPECT_EQ(HlavniNavestidla[1].KonecCesty, 0);
  EXPECT_EQ(StanicniKoleje[1].VlakCesty, 0);
  // From AS1 the train behind it on A1 is expected at the route's end.
  const std::string dale = std::string("1006401740214024300560") + "03" + char(6) + char(22);
  ZapisKonecCesty(dale, 2);
  EXPECT_EQ(HlavniNavestidla[6].KonecCesty, 6003);
  EXPECT_EQ(TratoveKoleje[3].VlakCesty, 3);
}

// A route of 30 pieces in a row: longer than 100 characters once filed.
class DlouhaCesta : public ::testing::Test {
 protected:
  void SetUp() override {
    PripravCistyPanel();
    Nastaveni[NastMaxPrestavovanych] = 5;
    HlavniNavestidla.Alokuj(2);
    UlozCtyriSlova(0, 3001, 4001, 0, HlavniNavestidla[1]);
    Useky.Alokuj(1);
    StanicniKoleje.Alokuj(1);
    UlozCtyriSlova(0, 4030, 0, 1002, StanicniKoleje[1]);
    KolejoveDily.Alokuj(30);
    for (long i = 1; i <= 30; ++i) {
      KolejoveDily[i].Barva = 8;
      KolejoveDily[i].Delka = 10;
      KolejoveDily[i].Tvar = "R10";
    }
    // A turnout on the far end of the route: its lock must come back.
    Prestavniky.Alokuj(1);
    Prestavniky[1].Vazby[0] = 1;
    Prestavniky[1].Poloha = 1;
    VazbyPrestavniku.Alokuj(1);
    VazbyPrestavniku[1].Dil = 29;
    KolejoveDily[29].Prestavniky[0] = 1;
  }
  void TearDown() override { VynulujStavVsech(); }
};

TEST_F(DlouhaCesta, IsReleasedWhole) {
  std::string cesta = "1001";
  for (int i = 1; i <= 30; ++i) cesta += "40" + std::string(i < 10 ? "0" : "") + std::to_string(i);
  cesta += "5001";
  cesta += char(1);
  cesta += char(22);
  ASSERT_TRUE(JeCestaPostavitelna(cesta, 1, 1));
  StavCestuZFronty(cesta, 1);
  ASSERT_EQ(HlavniNavestidla[1].OdkazCesty, 1001);
  ASSERT_GT(SeznamCestV[1].size(), 100u);
  EXPECT_EQ(KolejoveDily[30].Barva, 10);
  EXPECT_EQ(VazbyPrestavniku[1].Zamky, 1);
  ZrusCestu(1001);
  for (long i = 1; i <= 30; ++i) {
    EXPECT_EQ(KolejoveDily[i].Barva, 8) << i;
    EXPECT_EQ(KolejoveDily[i].Priznaky & 0x4000, 0) << i;
  }
  EXPECT_EQ(VazbyPrestavniku[1].Zamky, 0);
}

// Vidly's track 1 and 1a lie end to end, cut in two by the route signals
// Sc1 and Lc1a, and the piece of each names the other track as its
// neighbour. A train route into one of them, set and cancelled, leaves the
// window of a train standing on the other as it was: its number stays, and
// the empty track's name is never drawn over it. The route's own track gets
// its name back when the route is cancelled. In both layouts of the area.
class KolejeVidel : public ::testing::TestWithParam<int> {
 protected:
  // The area in the layout of the width, on a black panel.
  static void Nacti() {
    NactiOblast00();
    const int sirka = GetParam();
    const std::string rozvrzeni = ObsahSouboru(std::filesystem::path(SIM_SOURCE_DIR) / "data" / "dorvik" /
                                               "DATA__00" / ("SO" + std::to_string(sirka) + "_00.DAT"));
    SirkaRozlozeni = SirkaKresleni = uint16_t(sirka);
    plat::app::MainWindow().SetClientSize(sirka, 600);
    PaintBox1().Fill(0);
    NactiPosunyZTextu(rozvrzeni);
    PosunVsechnyObjekty();
    NactiSouradniceZTextu(rozvrzeni);
  }
  void TearDown() override {
    VynulujStavVsech();
    plat::app::MainWindow().SetClientSize(800, 600);
  }
  static std::vector<std::string> Okno(long k) { return Obraz(StanicniKoleje[k].X, StanicniKoleje[k].Y - 3, 31, 9); }
};

TEST_P(KolejeVidel, ACestaNaJednuNechaOknoVlakuNaDruhe) {
  const long b1 = 5, b1a = 6;
  const struct {
    const char* popis;
    uint16_t start, cil;  // the route's start signal and the signal at its end
    long stoji, konec;    // the track the train stands on, the route's track
  } pripady[] = {
      {"L -> 1a, 1201 on 1", 1023, 1018, b1, b1a},
      {"S -> 1, 1201 on 1a", 1011, 1017, b1a, b1},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.popis);
    Nacti();
    ASSERT_EQ(StanicniKoleje[b1].Jmeno.view(), "B1");
    ASSERT_EQ(StanicniKoleje[b1a].Jmeno.view(), "B1a");
    const long v = 3;
    Vlaky[v].RadekVlaku = " 1201";
    TStanicniKolej& k = StanicniKoleje[p.stoji];
    k.Vlak = v;
    k.Popisek = "@";
    KresliPrvek(DejPrvekKoleje(p.stoji), 12);
    KresliCisloVlaku(p.stoji, 12, 0);
    KresliPopisKoleje(p.konec);
    const std::vector<std::string> vlak = Okno(p.stoji);
    ASSERT_NE(vlak, std::vector<std::string>(9, std::string(31, '.')));

    const std::string cesta = HledejCestuKZarazeni(p.start, p.cil);
    ASSERT_FALSE(cesta.empty());
    ASSERT_TRUE(JeCestaPostavitelna(cesta, 1, 1));
    StavCestuZFronty(cesta, 1);
    ASSERT_GT(HlavniNavestidla[p.start - 1000].OdkazCesty, 0);
    EXPECT_EQ(KolejoveDily[DejPrvekKoleje(p.konec)].Barva, 10);
    EXPECT_EQ(Okno(p.stoji), vlak) << "route set";
    ZrusCestu(p.start);
    EXPECT_EQ(HlavniNavestidla[p.start - 1000].OdkazCesty, 0);
    EXPECT_EQ(Okno(p.stoji), vlak) << "route cancelled";
    const TStanicniKolej& e = StanicniKoleje[p.konec];
    EXPECT_TRUE(panel_test::JakoKresba(e.X, e.Y - 3, e.X + 30, e.Y + 5, [&] { KresliPopisKoleje(p.konec); }));
  }
}

INSTANTIATE_TEST_SUITE_P(Rozlozeni, KolejeVidel, ::testing::Values(800, 960),
                         [](const ::testing::TestParamInfo<int>& i) { return "Sirka" + std::to_string(i.param); });

}  // namespace
