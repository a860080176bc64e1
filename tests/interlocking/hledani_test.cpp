// Route search over the element graph: the candidates found on the sample
// area, the requests that find none, and the bounds of a branch (a loop in
// the data, a route too long to be filed whole).
#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "edition/profil.h"
#include "interlocking/hledani.h"
#include "interlocking/stav.h"
#include "movement/prijezd.h"
#include "oblast00_pomoc.h"
#include "tests/profil_vtestu.h"

namespace {

// The candidate without its start-index character.
std::string Kody(int k = 1) {
  std::string c = KandidatniCesty[k].str();
  EXPECT_FALSE(c.empty());
  if (!c.empty()) c.pop_back();
  return c;
}

struct Pripad {
  uint16_t start;      // request code
  uint16_t cil;        // destination signal (its end 2 is the end code)
  const char* cesta;   // codes of the candidate
};

TEST_F(Plan00, CandidatesOfTheSampleArea) {
  const Pripad pripady[] = {
      // Entry from Lesná onto tracks 1 and 3 (turnout A3 straight and diverging).
      {1001, 1006, "100140014005400740135001"},
      {1001, 1008, "100140014005400840145003"},
      // Entry from Vidly on line track 2 onto track 4: the preferred straight
      // branch at the crossover leads to track 2 and back out, the other one
      // is tried after it.
      {1009, 1005, "100940234019401640115004"},
      // Exit onto a line track, and over the crossover onto the wrong one.
      {1006, 1010, "100640174021402430056003"},
      {1007, 1010, "1007401540204022402430056003"},
      // Through Vidly track 1 and 1a onto the single line with its crossing.
      {1017, 1023, "10174038404240444046404930116005"},
      // Shunting into the siding: the via-point on the way is not kept.
      {2019, 2002, "101940424044404740487001"},
      // Shunting from a shunting signal.
      {3001, 1010, "2001401640204022402430056003"},
      {3002, 1013, "2002404740444042403840375005"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.start);
    ASSERT_TRUE(HledejCestu(p.start, NajdiSouseda2(p.cil), 2, 0));
    EXPECT_EQ(Kody(2), p.cesta);
    // The start signal's index closes the candidate.
    EXPECT_EQ(KandidatniCesty[2].view().back(), char(p.start % 1000));
  }
  // A train route request named 11000 + i searches as a train route.
  ASSERT_TRUE(HledejCestu(11001, NajdiSouseda2(1006), 1, 0));
  EXPECT_EQ(Kody(), "100140014005400740135001");
}

TEST_F(Plan00, RequestsWithoutARoute) {
  // A train-number window ends only a shunting route.
  EXPECT_FALSE(HledejCestu(1019, NajdiSouseda2(2002), 1, 0));
  EXPECT_TRUE(KandidatniCesty[1].empty());
  EXPECT_TRUE(HledejCestu(2019, NajdiSouseda2(2002), 1, 0));
  // The siding's via-point lies on no path to track 1a: the route that
  // exists without it is not taken.
  EXPECT_TRUE(HledejCestu(1011, NajdiSouseda2(1019), 1, 0));
  EXPECT_FALSE(HledejCestu(1011, NajdiSouseda2(1019), 1, 8001));
  EXPECT_TRUE(KandidatniCesty[1].empty());
  // Against the direction of the start signal nothing is reached.
  EXPECT_FALSE(HledejCestu(1006, NajdiSouseda2(1002), 1, 0));
  // Signals and candidate numbers the area does not have.
  EXPECT_FALSE(HledejCestu(1099, NajdiSouseda2(1006), 1, 0));
  EXPECT_FALSE(HledejCestu(1001, NajdiSouseda2(1006), 6, 0));
}

TEST_F(Plan00, AViaPointOnThePathIsMet) {
  ASSERT_TRUE(HledejCestu(2019, NajdiSouseda2(2002), 1, 8001));
  EXPECT_EQ(Kody(), "101940424044404740487001");
}

// The paths the sample area is laid out for (filed form: the element in
// front of the start signal first): the search finds each of them, the
// chained shunting routes through their intermediate shunting signals and
// the routes over both level crossings among them.
TEST_F(Plan00, TheAreasPathsAreFound) {
  const struct {
    uint16_t start;  // request: 1000 + i train route, 2000 + i / 3000 + j shunting
    const char* ulozena;
  } cesty[] = {
      {1001, "300240014005400740135001"},       {1001, "300240014005400840145003"},
      {1024, "300440024003400940125002"},       {1010, "300540244021401740135001"},
      {1009, "300840234019401640115004"},       {1011, "300740264029403140375005"},
      {1011, "300740264029403240395008"},       {1012, "301040254027403440355009"},
      {1023, "3011404940464044404240385006"},   {1023, "3011404940464045404040365007"},
      {1006, "401340174021402430056003"},       {1007, "401240154019402330086004"},
      {1020, "4036404040454046404930116005"},   {1003, "401240094003400230046002"},
      {2004, "401440084005405040517003"},       {3005, "405140527004"},
      {2021, "403940434044404740487001"},       {3003, "404840537002"},
      {3006, "405240517003"},                   {3007, "405140504005400740135001"},
      {3004, "405340487001"},                   {3002, "404840474045404040365007"},
  };
  for (const auto& c : cesty) {
    const std::string u = c.ulozena;
    const uint16_t konec = uint16_t(std::stoi(u.substr(u.size() - 8, 4)));
    const uint16_t navestidlo = uint16_t(c.start % 10000 > 2000 ? c.start - 1000 : c.start);
    SCOPED_TRACE(u);
    ASSERT_TRUE(HledejCestu(c.start, konec, 1, 0));
    EXPECT_EQ(Kody(), std::to_string(navestidlo) + u.substr(4));
  }
}

// A straight line of n pieces from signal 1 (facing S) to the track of
// signal 2: pieces 1..n, the track behind the last one.
class Linka : public ::testing::Test {
 protected:
  void SetUp() override { VynulujStavVsech(); }
  void TearDown() override { VynulujStavVsech(); }
  static void Postav(long n) {
    HlavniNavestidla.Alokuj(2);
    UlozCtyriSlova(0, 0, 4001, 0, HlavniNavestidla[1]);
    UlozCtyriSlova(5001, uint16_t(4000 + n), 0, 0, HlavniNavestidla[2]);
    StanicniKoleje.Alokuj(1);
    UlozCtyriSlova(0, uint16_t(4000 + n), 0, 1002, StanicniKoleje[1]);
    KolejoveDily.Alokuj(size_t(n));
    for (long i = 1; i <= n; ++i) {
      KolejoveDily[i].Tvar = "R10";
      const uint16_t dalsi = i < n ? uint16_t(4000 + i + 1) : 5001;
      UlozCtyriSlova(uint16_t(i == 1 ? 1001 : 4000 + i - 1), 0, i < n ? dalsi : 0, i == n - 1 ? 5001 : 0, KolejoveDily[i]);
    }
    // The last piece but one leads on to the end piece and the track.
    UlozCtyriSlova(n > 2 ? uint16_t(4000 + n - 2) : 1001, 0, uint16_t(4000 + n), 5001, KolejoveDily[n - 1]);
  }
};

// A branch ends where the route could not be filed with its three tail
// characters: 41 groups in a route of 170 characters, 39 in 160, 24 in 100.
// The line of n pieces makes a path of n + 2 codes.
TEST_F(Linka, ABranchEndsWhereTheFiledRouteWouldNotHoldItsTail) {
  const struct {
    const ProfilSestaveni* profil;
    long kodu;  // the longest path found
  } pripady[] = {{&kProfilDorvik, 41}, {&kProfilTelvo9, 39}, {&kProfilTelvo3U, 24}, {&kProfilTelvo3N, 24}};
  for (const auto& p : pripady) {
    ProfilVTestu profil(*p.profil);
    SCOPED_TRACE(p.profil->program);
    Postav(p.kodu - 2);
    ASSERT_TRUE(HledejCestu(1001, uint16_t(4000 + p.kodu - 2), 1, 0));
    EXPECT_EQ(KandidatniCesty[1].size(), size_t(p.kodu) * 4 + 1);
    Postav(p.kodu - 1);
    EXPECT_FALSE(HledejCestu(1001, uint16_t(4000 + p.kodu - 1), 1, 0));
    EXPECT_TRUE(KandidatniCesty[1].empty());
  }
}

// The request's start and candidate: the editions have four candidates and
// read the start code as it is, so 11000 + i (a calling-on route of the
// universal program) names nothing there, and 2000 + i is a shunting route.
TEST_F(Linka, RequestsOfTheEditions) {
  Postav(3);
  const std::string cesta = std::string("1001400140024003") + "5001" + char(1);
  const struct {
    uint16_t start;
    int kandidat;
    bool dorvik, edice;
    char rezim;
  } pripady[] = {{1001, 4, true, true, 'V'},   {2001, 1, true, true, 'P'}, {1001, 5, true, false, 'V'},
                 {11001, 1, true, false, 'V'}, {1001, 0, false, false, 'V'}};
  for (const ProfilSestaveni* profil : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    ProfilVTestu aktivni(*profil);
    for (const auto& p : pripady) {
      SCOPED_TRACE(std::string(profil->program) + " " + std::to_string(p.start) + " " + std::to_string(p.kandidat));
      const bool nalezena = profil->edice ? p.edice : p.dorvik;
      EXPECT_EQ(HledejCestu(p.start, 4003, p.kandidat, 0), nalezena);
      if (!nalezena) continue;
      EXPECT_EQ(KandidatniCesty[p.kandidat].view(), cesta);
      EXPECT_EQ(StavHledani.Rezim, p.rezim);
    }
  }
}

// Coordinates by code: the editions have no code 11000 + i.
TEST_F(Linka, CoordinatesOfCodesAbove11000InTheEditions) {
  Postav(3);
  HlavniNavestidla[1].X = 40;
  HlavniNavestidla[1].Y = 300;
  for (const ProfilSestaveni* profil : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    ProfilVTestu aktivni(*profil);
    SCOPED_TRACE(profil->program);
    EXPECT_EQ(SouradniceXPrvku(1001), 40);
    EXPECT_EQ(SouradniceYPrvku(1001), 300);
    EXPECT_EQ(SouradniceXPrvku(11001), profil->edice ? 0 : 40);
    EXPECT_EQ(SouradniceYPrvku(11001), profil->edice ? 0 : 300);
  }
}

TEST_F(Linka, ALoopInTheDataEndsTheSearch) {
  Postav(10);
  // Piece 6 leads back to piece 3 in both onward slots: the walk would
  // circle for ever.
  UlozCtyriSlova(4005, 0, 4003, 4004, KolejoveDily[6]);
  EXPECT_FALSE(HledejCestu(1001, 4010, 1, 0));
  EXPECT_TRUE(StavHledani.Cesta.empty());
}

// An area of 300 main signals: signal i (facing S, x = 20 i) leads over its
// own piece onto a line; signal 300 faces L beside signal 10. A route's
// tail names its start in one byte, so the signals above 255 start none.
TEST(MnohoNavestidel, NavestidlaNad255NezacinajiCestu) {
  VynulujStavVsech();
  ZachycenyDenik denik;
  std::string text;
  for (int i = 1; i <= 299; ++i) {
    const std::string n = std::to_string(i);
    text += std::to_string(1000 + i) + "," + std::to_string(20 * i) + ",100,S,S--,A" + n + ",0,0," +
            std::to_string(4000 + i) + ",0,0\n";
    text += std::to_string(4000 + i) + "," + std::to_string(20 * i + 5) + ",100,R,0,0,0,A," + std::to_string(1000 + i) +
            ",0,3001,6001,0,0,10,0,0\n";
  }
  text += "1300,205,100,L,---,AL,0,0,0,0,0\n";
  NactiTopologiiZTextu(text);
  ASSERT_EQ(HlavniNavestidla.Pocet(), 300);
  EXPECT_TRUE(denik.Obsahuje("TOPOLOGIE: NAVESTIDLA S CISLEM NAD 255 NEMOHOU ZACINAT CESTU, POCET 45"));

  for (uint16_t start : {1001, 1255, 2255}) {
    SCOPED_TRACE(start);
    ASSERT_TRUE(HledejCestu(start, 3001, 1, 0));
    EXPECT_EQ(KandidatniCesty[1].view(), std::to_string(1000 + start % 1000) + std::to_string(4000 + start % 1000) +
                                             "30016001" + char(uint8_t(start % 1000)));
  }
  for (uint16_t start : {1256, 1299, 2299}) {
    SCOPED_TRACE(start);
    EXPECT_FALSE(HledejCestu(start, 3001, 1, 0));
    EXPECT_TRUE(KandidatniCesty[1].empty());
  }

  // Signal 300 faces signal 10 but cannot be named: a route from 10
  // reversed keeps its start.
  std::string cesta = "4010" + std::string(1, char(10)) + "x2";
  NajdiProtilehleNavestidlo(cesta, 7);
  EXPECT_EQ(cesta, "4010" + std::string(1, char(10)) + "x2");
  EXPECT_EQ(HlavniNavestidla[300].OdkazCesty, 0);
  VynulujStavVsech();
}

}  // namespace
