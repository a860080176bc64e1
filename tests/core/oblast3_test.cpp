// The sample areas "3U" and "3N" of telvo3u and telvo3n loaded by the
// editions' loader under their own profiles: the window and the track piece
// of the area's fixed set at their numbers with empty records between them
// and the rest, the fixed set written onto them, and "jen2tu" on the real
// area.
#include <gtest/gtest.h>

#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "platform/app.h"
#include "tests/core/denik_zachyceni.h"
#include "tests/docasny_adresar.h"
#include "tests/panel/plan_pomoc.h"
#include "tests/profil_vtestu.h"
#include "tests/spusteni_s_argumentem.h"
#include "tests/stav_vsech.h"
#include "timetable/start.h"

namespace {

const ProfilSestaveni* const kProfily3[] = {&kProfilTelvo3U, &kProfilTelvo3N};

// The sample area's folder of a build: data/telvo3u/ or data/telvo3n/.
std::string SlozkaOblasti(const ProfilSestaveni& p) {
  return std::string(SIM_SOURCE_DIR) + "/data/" + p.program + "/";
}

class Oblast3 : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    PripravCistyPanel();
    Nacti();
  }
  void TearDown() override {
    VynulujStavVsech();
    ::unsetenv("SIM_SCRIPT");
    plat::app::InitForTests();
  }
  void Nacti() {
    VynulujStavJadra();
    KodOblasti = GetParam()->kodOblasti;
    AdresarDat = SlozkaOblasti(*GetParam());
    NastavPromenneOblasti(KodOblasti);
    ASSERT_TRUE(NactiTopologii());
  }
  // Whether a code names one of the empty records between the numbered ones.
  static bool JePrazdny(uint16_t kod) {
    return kod == 7001 || (kod >= 7003 && kod <= 7031) || (kod >= 4030 && kod <= 4206);
  }

  ProfilVTestu profil_{*GetParam()};
  ZachycenyDenik denik_;
};

TEST_P(Oblast3, TheFixedSetsRecordsStandAtTheirNumbersWithEmptyRecordsBetween) {
  // A well-formed area: not a diary line.
  EXPECT_TRUE(denik_.Radky().empty()) << denik_.Radky().front();
  ASSERT_EQ(OknaVlaku.Pocet(), 32);
  ASSERT_EQ(KolejoveDily.Pocet(), 207);
  EXPECT_EQ(OknaVlaku[32].Jmeno, "Bvlečka");
  EXPECT_EQ(OknaVlaku[32].X, 719);
  EXPECT_EQ(KolejoveDily[207].Jmeno, "Bvl");
  EXPECT_EQ(KolejoveDily[207].Delka, 15);
  // The siding's records are linked as window 7001 and piece 4030 are in
  // area 09: the window over the piece, the post's gauge on both.
  EXPECT_EQ(OknaVlaku[32].Sousede[1], 4207);
  EXPECT_EQ(TabulkaG[1].Okno, 32);
  EXPECT_EQ(TabulkaG[1].Prvek, 207);
  // The records between are empty: nothing to draw, no name.
  for (long o : {1L, 3L, 31L}) {
    EXPECT_EQ(OknaVlaku[o].X, 0) << o;
    EXPECT_TRUE(OknaVlaku[o].Jmeno.empty()) << o;
  }
  for (long d = 30; d <= 206; ++d) {
    EXPECT_EQ(KolejoveDily[d].X, 0) << d;
    EXPECT_TRUE(KolejoveDily[d].Tvar.empty()) << d;
  }
  // No record of the area leads into them, so no route passes them.
  const auto zadnyOdkaz = [](const auto& pole, const char* druh) {
    for (long i = 1; i <= pole.Pocet(); ++i)
      for (uint16_t s : pole[i].Sousede) EXPECT_FALSE(JePrazdny(s)) << druh << " " << i << " -> " << s;
  };
  zadnyOdkaz(HlavniNavestidla, "signal");
  zadnyOdkaz(SeradovaciNavestidla, "shunting signal");
  zadnyOdkaz(Useky, "section");
  zadnyOdkaz(KolejoveDily, "piece");
  zadnyOdkaz(StanicniKoleje, "station track");
  zadnyOdkaz(OknaVlaku, "window");
  zadnyOdkaz(VariantniBody, "via-point");
}

// Started without a static situation, the build writes the area's fixed
// set: window 32 waits for a train whose number is not given, piece 207 is
// red.
TEST_P(Oblast3, TheFixedSetGoesIntoWindow32OverPiece207) {
  SimulacniCas = 123456;
  NastavPevneOknaOblasti();
  const TOknoVlaku& o = OknaVlaku[32];
  EXPECT_EQ(o.Popisek, "*=?????");
  EXPECT_EQ(o.CasovaZnacka, 123456);
  EXPECT_EQ(o.Hodnota1, 2);
  EXPECT_EQ(o.Hodnota2, 100);
  EXPECT_EQ(KolejoveDily[207].Barva, 12);
  for (long i = 1; i < 32; ++i) EXPECT_TRUE(OknaVlaku[i].Popisek.empty()) << i;
}

// An area of the build that lacks window 32 or piece 207 (area 09's plan
// has neither; a plan with window 32 but pieces only up to 30) gets neither
// half of the set and starts all the same.
TEST_P(Oblast3, AnAreaWithoutWindow32OrPiece207GetsNeitherHalf) {
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";
  KodOblasti = "09";
  ASSERT_TRUE(NactiTopologii());
  KodOblasti = GetParam()->kodOblasti;
  NastavPevneOknaOblasti();
  for (const TOknoVlaku& o : OknaVlaku) EXPECT_TRUE(o.Popisek.empty());
  for (const TKolejovyDil& d : KolejoveDily) EXPECT_NE(d.Barva, 12);

  NactiTopologiiZTextu("4030,100,100,RC8,0,0,0,X1,0,0,0,0,0,0,20,4,0\n7032,100,90,Xokno\n");
  ASSERT_EQ(OknaVlaku.Pocet(), 32);
  ASSERT_EQ(KolejoveDily.Pocet(), 30);
  NastavPevneOknaOblasti();
  EXPECT_TRUE(OknaVlaku[32].Popisek.empty());
  EXPECT_NE(KolejoveDily[30].Barva, 12);
}

// "jen2tu" on the sample area: telvo3u moves the two of its sections that
// the option lists (2 and 3) and no other; a differing argument, or
// telvo3n, moves none.
TEST_P(Oblast3, Jen2tuMovesTheListedSectionsOfTheArea) {
  const uint16_t x[] = {14, 52, 317, 376, 430, 743, 775};
  const bool u3 = GetParam()->sestaveni == Sestaveni::Telvo3U;
  for (const char* argument : {"jen2tu", "JEN2TU", ""}) {
    SCOPED_TRACE(argument);
    DocasnyAdresar adresar;
    SpustSArgumentem(adresar, GetParam()->program, argument);
    Nacti();
    const bool skryva = u3 && std::string(argument) == "jen2tu";
    ASSERT_EQ(Useky.Pocet(), 7);
    for (long u = 1; u <= 7; ++u)
      EXPECT_EQ(Useky[u].X, x[u - 1] + (skryva && (u == 2 || u == 3) ? 2000 : 0)) << "section " << u;
  }
}

INSTANTIATE_TEST_SUITE_P(Edice3, Oblast3, ::testing::ValuesIn(kProfily3), JmenoProfilu());

}  // namespace
