// A run's direction of running turned.
#include "movement/smer_vlaku.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "../stav_vsech.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "movement/stav.h"

namespace {

class SmerVlaku : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavVsech();
    Vlaky.Alokuj(2);
    VynulujVlak(1);
    Skore = 100;
  }
  void TearDown() override { VynulujStavVsech(); }
  // A run line: number, columns 6, 12, 20-21, 22, 23, 24.
  static void Radek(const std::string& cislo, char s6, const std::string& kategorie, const std::string& rychlost,
                    char s22, char s23, char s24) {
    std::string r(110, ' ');
    r.replace(0, 5, cislo);
    r[5] = s6;
    r.replace(11, kategorie.size(), kategorie);
    r.replace(19, 2, rychlost);
    r[21] = s22;
    r[22] = s23;
    r[23] = s24;
    Vlaky[1].RadekVlaku = r;
  }
  static std::string Sloupce(long od, long pocet) { return Vlaky[1].RadekVlaku.str().substr(size_t(od - 1), size_t(pocet)); }
};

TEST_F(SmerVlaku, NakladniVlakTamAZpetSRychlostiATrestem) {
  ZachycenyDenik denik;
  Radek("45107", ' ', "Pn", "14", ' ', 'S', ' ');
  ZmenSmerVlaku(1, false, false);
  EXPECT_EQ(Sloupce(23, 2), "L1");
  EXPECT_EQ(Sloupce(20, 2), "08");
  EXPECT_EQ(Sloupce(6, 1), std::string(1, char(14)));
  EXPECT_EQ(Skore, 75);
  EXPECT_TRUE(denik.Obsahuje(">ZMENA SMERU U VL.45107. (-25 b.)"));
  ZmenSmerVlaku(1, false, false);
  EXPECT_EQ(Sloupce(20, 5), "14 S ");
  EXPECT_EQ(Sloupce(6, 1), " ");
  EXPECT_EQ(Skore, 50);
}

TEST_F(SmerVlaku, PripadyBezZmenyRychlosti) {
  struct Pripad {
    const char* nazev;
    std::string cislo, kategorie;
    char s6, s22, s24;
    bool ponechat;
    std::string sloupce6, sloupce20az24;
  };
  const Pripad pripady[] = {
      // A banking engine attached: the direction turns, the limit stays.
      {"postrk", " 5101", "Os", ' ', '1', ' ', false, " ", "221L "},
      // Column 24 '1' from the timetable with nothing kept in column 6: the
      // limit stays (never "32" from the blank).
      {"znacka z GVD", " 5101", "Os", ' ', ' ', '1', false, " ", "22 L "},
      // 'M' categories and paths keep their limit and get no mark.
      {"M", "81101", "Mn", ' ', ' ', ' ', false, " ", "22 L "},
      {"trasa", "72001", "Lv", ' ', ' ', ' ', false, " ", "22 L "},
      // Kept direction: the letter stays, the mark is '2'.
      {"ponechany", " 5101", "Os", ' ', ' ', ' ', true, std::string(1, char(22)), "08 S2"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Radek(p.cislo, p.s6, p.kategorie, "22", p.s22, 'S', p.s24);
    ZmenSmerVlaku(1, p.ponechat, true);
    EXPECT_EQ(Sloupce(6, 1), p.sloupce6);
    EXPECT_EQ(Sloupce(20, 5), p.sloupce20az24);
  }
  EXPECT_EQ(Skore, 100) << "without penalty";
  ZmenSmerVlaku(0, false, false);
  ZmenSmerVlaku(3, false, false);
  EXPECT_EQ(Skore, 100);
}

}  // namespace
