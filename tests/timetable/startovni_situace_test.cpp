// The start-situation files: the wanted section of the hour or static file
// placed on the small test area (trains, waiting sets, delays, lengths),
// the rest left alone.
#include <gtest/gtest.h>

#include <string>

#include "core/vlaky.h"
#include "oblast_vlaku.h"
#include "panel/stav.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Vlak;

class StartovniSituace : public OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    for (long k = 1; k <= 2; ++k) KolejoveDily[k].Delka = 30;
    OknaVlaku.Alokuj(1);
    OknaVlaku[1].Jmeno = "Bsklad";
    OknaVlaku[1].Sousede[1] = 4002;
    ZapisGVD({Vlak("5101", "0620", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600"),
              Vlak("5103", "0630", "Os", 'A', 'C', ' ', 'S', "A0301B0420C0600", "22", "40"),
              Vlak("5105", "0650", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600"),
              Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310B0405", "17", "35"), "; konec"});
    // A start at 07:00 that lies past every entry, so that the start from
    // the timetable (which the hour file's presence switches off) is not in
    // the way.
    adresar_.Zapis("DATA__00/situ00.txt", "");
    Ted("0700", 40000);
    NactiGVD();
  }
  void Situace(const std::string& soubor, const std::string& text) { adresar_.Zapis("DATA__00/" + soubor, text); }
  static std::string Cislo(long k) {
    const long v = StanicniKoleje[k].Vlak;
    return v == 0 ? "" : std::string(Vlaky[v].RadekVlaku.view().substr(0, 5));
  }
};

TEST_F(StartovniSituace, HodinovySouborUmistiJenSvouSekci) {
  Situace("situ00.txt",
          "@06\nA1,5105\n@07\nA1,*5101\nB1,5103,L\nBsklad,*5105\n\nA1,5105\n@08\nB1,5105\n");
  NactiStartovniSituaci(7, " ");
  EXPECT_EQ(ReferencniHodina, 24);
  EXPECT_EQ(BezTrestuZpozdeni, 0);

  // The waiting set on A1.
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "*= 5101");
  EXPECT_EQ(StanicniKoleje[1].ObsazenaDelka, 2);
  EXPECT_EQ(StanicniKoleje[1].Pobyt, 100);
  EXPECT_EQ(StanicniKoleje[1].Vlak, 0);
  EXPECT_EQ(KolejoveDily[1].Barva, 12);

  // The train on B1, its length cut to the piece, its direction as given,
  // late by the minutes its departure from B lies before 07:00.
  ASSERT_EQ(Cislo(2), " 5103");
  const TVlak& v = Vlaky[StanicniKoleje[2].Vlak];
  EXPECT_EQ(StanicniKoleje[2].Popisek.view(), "@");
  EXPECT_EQ(StanicniKoleje[2].ObsazenaDelka, 28);
  EXPECT_EQ(v.RadekVlaku.view().substr(24, 2), "28");
  EXPECT_EQ(v.RadekVlaku.view()[22], 'L');
  EXPECT_EQ(v.Poloha, 5002);
  EXPECT_EQ(v.PismenoStanice, 'B');
  // Departure from B 06:30 + 3 + 1 + 4 + 20 = 06:58: still standing at
  // 07:00, it is two minutes late.
  EXPECT_EQ(v.Zpozdeni, 2);
  EXPECT_EQ(v.HlaseneZpozdeni, 2);

  // The waiting set in the window; the record after the empty line is not
  // placed.
  EXPECT_EQ(OknaVlaku[1].Popisek.view(), "*= 5105");
  EXPECT_EQ(OknaVlaku[1].Hodnota1, 2);
  EXPECT_EQ(OknaVlaku[1].Hodnota2, 250);
}

// Each track has a level crossing on its piece: a train placed there closes
// its crossing, a waiting set leaves the other open.
TEST_F(StartovniSituace, PrejezdUzavreJenVlak) {
  Nastaveni[NastPrejezdy] = 1;
  Prejezdy.Alokuj(2);
  for (long k = 1; k <= 2; ++k) KolejoveDily[k].Prestavniky[1] = int32_t(k);
  Situace("situ00.txt", "@07\nA1,*5101\nB1,5103\n");
  NactiStartovniSituaci(7, " ");
  ASSERT_EQ(StanicniKoleje[1].Popisek.view(), "*= 5101");
  ASSERT_EQ(Cislo(2), " 5103");
  EXPECT_EQ(Prejezdy[1].Priznaky, 0);
  EXPECT_EQ(Prejezdy[1].Pocet, 0);
  EXPECT_NE(Prejezdy[2].Priznaky, 0);
  EXPECT_EQ(Prejezdy[2].Pocet, 1);
}

TEST_F(StartovniSituace, VlakUzVOblastiANeznameJmenoNicNeumisti) {
  Situace("situ00.txt", "@07\nA1,5103\nB1,5103\nX9,5105\nA1B1,5105\n");
  NactiStartovniSituaci(7, " ");
  EXPECT_EQ(Cislo(1), " 5103");
  EXPECT_EQ(Cislo(2), "") << "the train stands on A1 already";
  for (long i = 2; i <= PocetZaznamuVlaku(); ++i) EXPECT_TRUE(Vlaky[i].RadekVlaku.empty()) << i;
}

TEST_F(StartovniSituace, StatickaSituaceMeriZpozdeniOdStartu) {
  // Situation 3 of the static file; the hour file's section @03 is not read.
  Situace("situ00.txt", "@03\nB1,5105\n");
  Situace("stsitu00.txt", "@3\nB1,5101\n@03\nA1,5101\n");
  NactiStartovniSituaci(3, "stat");
  EXPECT_EQ(ReferencniHodina, 24);
  ASSERT_EQ(Cislo(1), " 5101");
  EXPECT_EQ(Cislo(2), "");
  // Departure from A 06:24, measured against the start 07:00 (not against
  // an empty time read as 00:00).
  EXPECT_EQ(Vlaky[StanicniKoleje[1].Vlak].Zpozdeni, 36);
}

TEST_F(StartovniSituace, ChybejiciSouborNicNemeni) {
  NactiStartovniSituaci(5, "stat");
  EXPECT_EQ(ReferencniHodina, 24);
  EXPECT_TRUE(StanicniKoleje[1].Popisek.empty());
  EXPECT_EQ(BezTrestuZpozdeni, 0);
}

}  // namespace
