// Runs, their classes, their points budget and the score; twin station
// tracks.
#include "movement/okna_koleji.h"
#include "movement/vlaky.h"

#include <gtest/gtest.h>

#include <string>

#include "core/vlaky.h"
#include "movement/stav.h"
#include "tests/timetable/oblast_vlaku.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Radek;
using oblastvlaku::Sloupce;

// Builds a timetable row whose category starts at column 12; callers pass it padded to three
// characters, as the class lookup is tried with.
std::string SKategorii(const std::string& k) {
  std::string r = Radek("  123");
  Sloupce(r, 12, k);
  return r;
}

TEST(TridaVlaku, PodleTabulkyKategorii) {
  struct Pripad {
    const char* kategorie;
    uint8_t trida;
  } pripady[] = {{"SC ", 1}, {"Ex ", 2}, {"R  ", 2}, {"Os ", 3}, {"MOs", 3}, {"Sv ", 3}, {"Nex", 4}, {"Rn ", 5},
                 {"Vn ", 6}, {"Mn ", 7}, {"Pn ", 7}, {"Lv ", 8}, {"   ", 8}, {"Xy ", 8},
                 // Found inside an entry, with no class digit before it: 8.
                 {"x  ", 8}, {"n  ", 8}, {"2R ", 8}, {"ex ", 8}};
  for (const Pripad& p : pripady) EXPECT_EQ(UrciTriduVlaku(SKategorii(p.kategorie)), p.trida) << p.kategorie;
}

TEST_F(OblastVlaku, BodyBehuAzPriVyrovnani) {
  Vlaky[2].RadekVlaku = SKategorii("Os ");
  Vlaky[2].Body = 15;
  // The run's points stay between calls: 15 - 4 = 11, then a penalty of 40 stops at 0 instead of
  // going negative, and a negative penalty of -3 gives 3 points back.
  OdectiBodyVlaku(2, 4);
  EXPECT_EQ(Vlaky[2].Body, 11);
  EXPECT_EQ(Skore, 0) << "a penalty reaches the score only when the run is settled";
  OdectiBodyVlaku(2, 40);
  EXPECT_EQ(Vlaky[2].Body, 0);
  OdectiBodyVlaku(2, -3);
  EXPECT_EQ(Vlaky[2].Body, 3);
  // Settling adds the 3 points left to the score and the class's full 15 to the maximum, then
  // refills the run to 15.
  VyrovnejBodyVlaku(2, 3);
  EXPECT_EQ(Skore, 3);
  EXPECT_EQ(SkoreMax, 15);
  EXPECT_EQ(Vlaky[2].Body, 15);
  // The score has a floor of 0, so 3 - 20 gives 0; neither direct change moves the maximum.
  PrictiSkore(-20);
  EXPECT_EQ(Skore, 0);
  PrictiSkore(50);
  EXPECT_EQ(Skore, 50);
  EXPECT_EQ(SkoreMax, 15);
  // Run 0 and runs outside the records do nothing.
  OdectiBodyVlaku(0, 5);
  VyrovnejBodyVlaku(11, 3);
  EXPECT_EQ(SkoreMax, 15);
}

TEST_F(OblastVlaku, DelkaRychlostACisloBehu) {
  std::string r = Radek("  123");
  Sloupce(r, 20, "28");
  Sloupce(r, 25, "01");
  Vlaky[1].RadekVlaku = r.substr(0, 110);
  EXPECT_EQ(CtiRychlostVlaku(1), 28);
  // The length lives in columns 25 and 26 of the row, hence offset 24 here; 1 - 2 is held at 00.
  ZmenDelkuVlaku(1, -2);
  EXPECT_EQ(Vlaky[1].RadekVlaku.view().substr(24, 2), "00");
  ZmenDelkuVlaku(1, 99);
  EXPECT_EQ(Vlaky[1].RadekVlaku.view().substr(24, 2), "99");
  ZmenDelkuVlaku(1, 16);  // 115: hundreds as a letter
  EXPECT_EQ(Vlaky[1].RadekVlaku.view().substr(24, 2), "B5");
  // The letter stands for the tens, with A as 10: 115 is B5, and 115 + 200 is capped at 255,
  // written P5.
  ZmenDelkuVlaku(1, 200);
  EXPECT_EQ(Vlaky[1].RadekVlaku.view().substr(24, 2), "P5");
  ZmenDelkuVlaku(5, 3);
  EXPECT_TRUE(Vlaky[5].RadekVlaku.empty());

  EXPECT_EQ(SestavCisloVlaku(1), "123");
  // The prefix goes before the number filled with zeros to five digits, so 4 and 123 make 400123.
  Vlaky[1].PredcisliVlaku = 4;
  EXPECT_EQ(SestavCisloVlaku(1), "400123");
  EXPECT_EQ(SestavCisloVlaku(0), "");
}

TEST_F(OblastVlaku, DvojceKolejeTamAZpet) {
  StanicniKoleje.Alokuj(3);
  StanicniKoleje[1].X = 120;
  StanicniKoleje[3].KolejDp = 1;
  StanicniKoleje[3].BajtOkna1 = 12;
  StanicniKoleje[3].BajtOkna2 = 8;
  HlavniNavestidla[1].Sousede[0] = 5001;  // end 1 of an S signal
  // Two ends of one piece name the track, so the swap must replace both and not stop at the first
  // match.
  KolejoveDily[2].Sousede[1] = 5001;
  KolejoveDily[2].Sousede[3] = 5001;
  // The twin is found from the other side: track 3 names track 1 in its KolejDp.
  EXPECT_EQ(NajdiKolejPrvku(1), 3);
  EXPECT_EQ(NajdiKolejPrvku(0), 0);
  // Mode 0 moves track 1 aside by 2000 in X, gives it the twin's window byte and turns references
  // from 5001 to 5003; mode 1 puts the position and references back.
  PrenesOknoKoleje(1, 0);
  EXPECT_EQ(StanicniKoleje[1].X, 2120);
  EXPECT_EQ(StanicniKoleje[1].BajtOkna1, 12);
  EXPECT_EQ(HlavniNavestidla[1].Sousede[0], 5003);
  EXPECT_EQ(KolejoveDily[2].Sousede[1], 5003);
  EXPECT_EQ(KolejoveDily[2].Sousede[3], 5003);
  PrenesOknoKoleje(1, 1);
  EXPECT_EQ(StanicniKoleje[1].X, 120);
  EXPECT_EQ(HlavniNavestidla[1].Sousede[0], 5001);
  EXPECT_EQ(KolejoveDily[2].Sousede[1], 5001);
  EXPECT_EQ(KolejoveDily[2].Sousede[3], 5001);
}

}  // namespace
