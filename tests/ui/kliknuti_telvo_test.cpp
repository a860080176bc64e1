// The editions' clicks and hover on the sample area under each edition: the
// station box as wide as the build draws it, the line of a consent box's
// offer, at most four route points, a queued route without a diary line,
// and the hover over a station track. The rows of a line track's runs are
// tested with the universal program's (vlaky_na_trati_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "../core/denik_zachyceni.h"
#include "../movement/pohyb_pomoc.h"
#include "../profil_vtestu.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "ui/info.h"
#include "ui/info_texty.h"
#include "ui/kliknuti.h"
#include "ui/mys.h"
#include "ui/stav.h"
#include "ui/volba_cesty.h"
#include "volba_oblast00.h"

namespace {

class KliknutiEdice : public Vstup00, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};
  bool Telvo9() const { return GetParam()->sestaveni == Sestaveni::Telvo9; }
};

TEST_P(KliknutiEdice, TheStationBoxIsAsWideAsTheBuildDrawsIt) {
  TStanice& a = Stanice[1];
  a.PocetPrikazu = 1;
  for (int d = 41; d <= 49; ++d) {
    SCOPED_TRACE(d);
    if (d == 45) continue;
    ZpracujVolbuCesty(2, a.X + d, a.Y + 5);
    const bool otevreno = OtevrenyZasobnik == 1;
    EXPECT_EQ(otevreno, d < 45 && Telvo9());
    if (otevreno) ZpracujVolbuCesty(2, 600, 150);  // closes it again
    ASSERT_EQ(OtevrenyZasobnik, 0);
  }
  // Not below the box.
  ZpracujVolbuCesty(2, a.X + 10, a.Y + 10);
  EXPECT_EQ(OtevrenyZasobnik, 0);
}

// The first offered train's text: number " 5101", column 7, kind "Os",
// columns 16-18, speed in m/s (20-21) and length in tens of metres (25-26).
std::string Nabidka(char c7, const char* s16_18, const char* v, const char* delka) {
  return std::string(" 5101 ") + c7 + "    Os  " + s16_18 + " " + v + "   " + delka;
}

TEST_P(KliknutiEdice, AConsentBoxsOfferIsShownByItsOwnLine) {
  TSouhlas& b = Souhlasy[1];
  const std::string a = Jmeno('A'), v = Jmeno('B');
  const struct {
    std::string nabidka, radek;
  } pripady[] = {
      // A leading 0 of the length goes; 22 m/s is 79.2 km/h, shown in tens:
      // 80; the station of column 17 when columns 16 and 18 agree.
      {Nabidka('1', "BAB", "22", "05"), "5101 : 50 m, 80 km/h, " + a + " Os"},
      {Nabidka('9', "BAB", "22", "05"), "Mim.5101 : 50 m, 80 km/h, " + a + " Os"},
      // Column 17 blank, or 16 and 18 apart: column 18's; 20 m/s is 70.
      {Nabidka('1', "A B", "20", "12"), "5101 : 120 m, 70 km/h, " + v + " Os"},
      {Nabidka('1', "AAB", "20", "12"), "5101 : 120 m, 70 km/h, " + v + " Os"},
      // A letter of no station gives no name.
      {Nabidka('1', "AZB", "20", "12"), "5101 : 120 m, 70 km/h, " + v + " Os"},
      {Nabidka('1', "A Z", "20", "12"), "5101 : 120 m, 70 km/h, Os"},
  };
  for (const auto& p : pripady) {
    b.Nabidky[0] = p.nabidka;
    EXPECT_EQ(SestavNabidkuSouhlasuKliknutim(1), p.radek) << p.nabidka;
  }

  // The box is hit strictly inside x .. x + 65, y - 4 .. y + 12, and only
  // while it offers a train.
  b.Nabidky[0] = pripady[0].nabidka;
  b.Priznaky |= 0x01;
  const int x = b.X, y = b.Y;
  for (const auto& [px, py, zasah] : {std::tuple{x + 1, y - 3, true}, std::tuple{x + 64, y + 11, true},
                                      std::tuple{x, y, false}, std::tuple{x + 65, y, false},
                                      std::tuple{x + 10, y - 4, false}, std::tuple{x + 10, y + 12, false}}) {
    SCOPED_TRACE(std::to_string(px - x) + ", " + std::to_string(py - y));
    SmazHlaseni(0);
    ZpracujVolbuCesty(2, px, py);
    EXPECT_EQ(!panel_test::JeCerne(0, 566, 398, 587), zasah);
    if (zasah) {
      EXPECT_TRUE(panel_test::JakoKresba(0, 566, 398, 587, [&] { Hlaseni(pripady[0].radek, 1); }));
    }
  }
  b.Priznaky &= ~0x01;
  SmazHlaseni(0);
  ZpracujVolbuCesty(2, x + 10, y);
  EXPECT_TRUE(panel_test::JeCerne(0, 566, 398, 587));
}

TEST_P(KliknutiEdice, ARequestTakesFourPointsAndIsQueuedWithoutADiaryLine) {
  ZachycenyDenik denik;
  KlikNaHlavni(1);
  EXPECT_EQ(InfoText.view(), "V.CESTA Mod S ");
  EXPECT_EQ(BodyCesty[1], 1001);
  EXPECT_EQ(DejStaniciBoduCesty(11, 1), ' ');  // no request onto an occupied track
  EXPECT_EQ(DejStaniciBoduCesty(1, 1), 'A');
  // A fifth point is refused as a sixth is in the universal program.
  BodyCesty[2] = BodyCesty[3] = BodyCesty[4] = 1006;
  IndexBoduCesty = 5;
  bool pridan = true;
  const THlavniNavestidlo& s1 = HlavniNavestidla[6];
  PridejBodCesty(1, s1.X - 2, s1.Y + 1, pridan, BodyCesty);
  EXPECT_FALSE(pridan);
  EXPECT_EQ(BodyCesty[5], 0);
  IndexBoduCesty = 2;
  BodyCesty[2] = BodyCesty[3] = BodyCesty[4] = 0;

  KlikNaDil(14, 40);  // track A3
  ASSERT_EQ(Stanice[1].PocetPrikazu, 1);
  EXPECT_EQ(Stanice[1].TextyPrikazu[0].str(), "S 3K");
  EXPECT_TRUE(denik.Radky().empty());
}

TEST_P(KliknutiEdice, TheHoverShowsAStationTracksTrainElseTheTrackWhileItIsRed) {
  Nastaveni[NastZobrazNavestidla] = 1;
  SimulacniCas = 1000;
  const auto Najed = [](int x, int y) {
    plat::app::SetCursorPos(x, y);
    for (int o : {1, 1, 3}) {
      SimulacniCas += o;
      ZpracujPohybMysi();
    }
  };
  const TStanicniKolej& k = StanicniKoleje[3];
  const long e = DejPrvekKoleje(3);
  // A free track not red: the message line is cleared.
  Hlaseni("NECO", 1);
  Najed(k.X + 15, k.Y);
  EXPECT_EQ(PosledniOknoKoleje, 3);
  EXPECT_TRUE(panel_test::JeCerne(0, 566, 398, 587));
  // Red: its line.
  Najed(5, 300);
  EXPECT_EQ(PosledniOknoKoleje, 0);
  KolejoveDily[e].Barva = 12;
  Najed(k.X + 15, k.Y);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, 398, 587, [] { ZobrazInfoKoleje(3); }));
  // A standing train: its line alone, the track's not copied below it.
  Najed(5, 300);
  const long v = pohyb::Beh(oblastvlaku::Vlak("5101", "0800", "Os ", 'D', 'C', ' ', 'S', "A0305B0400"));
  pohyb::NaKolej(v, 3);
  SmazHlaseni(0);
  KresliInfoRadek(0);
  Najed(k.X + 15, k.Y);
  EXPECT_TRUE(panel_test::JakoKresba(0, 566, 398, 599, [&] {
    SmazHlaseni(0);
    KresliInfoRadek(0);
    ZobrazInfoVlaku(v, e, 3, 0);
  }));
}

INSTANTIATE_TEST_SUITE_P(Edice, KliknutiEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
