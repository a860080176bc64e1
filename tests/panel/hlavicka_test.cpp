// The header's board: entries added, replaced, dropped and removed; the
// train list page and the message page.
#include "panel/hlavicka.h"

#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "plan_pomoc.h"
#include "tests/timetable/oblast_vlaku.h"
#include "tests/profil_vtestu.h"
#include "timetable/index.h"

namespace {

using oblastvlaku::OblastVlaku;

// A board entry of train n: "Os " + blank flag + the number + the rest.
std::string Popis(int n) { return "Os  " + DoplnZleva(std::to_string(n), ' ', 5) + " 080,Bre  8  "; }

std::string Sloupec(long k) { return SeznamyVlaku[k].str(); }
long Zaznamu(long k) { return long(SeznamyVlaku[k].size()) / 22; }

class Tabule : public OblastVlaku {};

TEST_F(Tabule, DevatenactyVlakVytlaciNejstarsi) {
  for (int n = 1; n <= 18; ++n) PridejNaTabuli(Popis(n));
  EXPECT_EQ(Zaznamu(1), 6);
  EXPECT_EQ(Zaznamu(3), 6);
  PridejNaTabuli(Popis(19));
  EXPECT_EQ(Sloupec(1).substr(0, 22), Popis(2).replace(10, 1, " "));
  EXPECT_EQ(Sloupec(1).substr(110, 22), Popis(7).replace(10, 1, " "));
  EXPECT_EQ(Sloupec(3).substr(110, 22), Popis(19).replace(10, 1, " "));
  EXPECT_EQ(Zaznamu(3), 6);
}

TEST_F(Tabule, StejnyKlicSeNahradiNaMiste) {
  for (int n = 1; n <= 3; ++n) PridejNaTabuli(Popis(n));
  std::string novy = Popis(2);
  novy.replace(14, 3, "Cvk");
  PridejNaTabuli(novy);
  EXPECT_EQ(Zaznamu(1), 3);
  EXPECT_EQ(Sloupec(1).substr(22, 22), novy.replace(10, 1, " "));
  // Not a train number: never added.
  PridejNaTabuli("Os  POSUN 080,Bre  8  ");
  PridejNaTabuli("Os   5101 080,Bre  8  ");
  EXPECT_EQ(Zaznamu(1), 4);
  // The NULs that a saved situation leaves after the entries are cut off.
  SeznamyVlaku[2] = std::string(30, '\0');
  PridejNaTabuli(Popis(9));
  EXPECT_EQ(Zaznamu(1), 5);
  EXPECT_EQ(Sloupec(2), "");
}

TEST_F(Tabule, OdebraniPritahneDalsiSloupce) {
  for (int n = 1; n <= 15; ++n) PridejNaTabuli(Popis(n));
  SmazZTabule(1, 2);
  EXPECT_EQ(Zaznamu(1), 6);
  EXPECT_EQ(Sloupec(1).substr(110, 22).substr(4, 5), "    7");
  EXPECT_EQ(Sloupec(2).substr(110, 22).substr(4, 5), "   13");
  EXPECT_EQ(Zaznamu(3), 2);
  // In a board of four columns a gap in column 3 stays.
  PocetSeznamuVlaku = 4;
  for (int n = 16; n <= 24; ++n) PridejNaTabuli(Popis(n));
  ASSERT_EQ(Zaznamu(3), 6);
  SmazZTabule(3, 1);
  EXPECT_EQ(Zaznamu(3), 5);
  EXPECT_EQ(Zaznamu(4), 5) << "nothing pulled into column 3";
}

TEST_F(Tabule, ProcisteniOdVlakuMimoOblast) {
  Vlaky[1].RadekVlaku = oblastvlaku::Radek("    2");
  StanicniKoleje[1].Vlak = 1;
  Vlaky[2].RadekVlaku = oblastvlaku::Radek("    3");
  TratoveKoleje[1].SlotyVlaku[0] = 2;
  for (int n = 1; n <= 4; ++n) PridejNaTabuli(Popis(n));
  ProcistiTabuli("");
  EXPECT_EQ(Zaznamu(1), 2);
  EXPECT_EQ(Sloupec(1).substr(4, 5), "    2");
  ProcistiTabuli("    3");
  EXPECT_EQ(Zaznamu(1), 1);
  EXPECT_EQ(Sloupec(1).substr(4, 5), "    2");
}

TEST_F(Tabule, StrankaZpravAVlakuNaVyzadani) {
  PocetRadkuLisy = 0;
  ZpravyObsluze[2] = "10:00:00 ZPRAVA";
  NovaZprava = 1;
  VybranaZalozka = 7;
  KresliHlavicku();
  EXPECT_EQ(NovaZprava, 0);
  EXPECT_EQ(BarvaBodu(402, 10), 1);
  int azurove = 0;
  for (int y = 13; y < 23; ++y)
    for (int x = 405; x < 500; ++x) azurove += BarvaBodu(x, y) == 3;
  EXPECT_GT(azurove, 30);

  // The on-demand trains of tab 3 from the start record, due from now on.
  const auto v = [](const char* c, const char* t, char den) {
    return oblastvlaku::Vlak(c, t, "Mn", 'A', 'B', den, 'S', "A0301");
  };
  ZapisGVD({v("81101", "0900", 'P'), v("81103", "1000", ' '), v("81105", "1100", 'P'), v("81107", "1200", 'P'),
            oblastvlaku::Vlak("9", "9999", "Os", 'A', 'B', ' ', 'S', "A")});
  Ted("0930");
  Nastaveni[NastMaxZpozdeni] = 0;
  NactiGVD();
  for (long i = 0; i < 4; ++i) VlakyDne[i].JedeDnes = 1;
  VlakyDne[3].JedeDnes = 0;
  VybranaZalozka = 3;
  KresliHlavicku();
  SeznamVlaku();
  // Only 81105: 81101 is past, 81103 is not on demand, 81107 not today.
  const auto azurovaVRadku = [](int y) {
    int n = 0;
    for (int x = 410; x < 530; ++x) n += BarvaBodu(x, y + 4) == 3;
    return n;
  };
  EXPECT_GT(azurovaVRadku(4), 0) << "the heading";
  EXPECT_GT(azurovaVRadku(14), 0) << "81105";
  EXPECT_EQ(azurovaVRadku(24), 0);
}

// An entry whose tenth character is 0xF9 shows characters 17-19 in a column
// of its own only in the areas "04" and "05"; the editions draw the board as
// the other areas do.
class TabuleEdice : public Tabule, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  // The board with one such entry as the area draws it.
  static plat::Canvas Kresba(const std::string& kod) {
    KodOblasti = kod;
    std::string e = Popis(2);
    e[9] = '\xF9';
    SeznamyVlaku[1] = e;
    PaintBox1().Fill(0);
    KresliTabuli();
    return PaintBox1();
  }
};

TEST_P(TabuleEdice, SloupecJenVOblastech04A05) {
  const plat::Canvas bezSloupce = Kresba("03");
  EXPECT_FALSE(Kresba("04") == bezSloupce);
  EXPECT_FALSE(Kresba("05") == bezSloupce);
  ProfilVTestu profil(*GetParam());
  EXPECT_TRUE(Kresba(GetParam()->kodOblasti) == bezSloupce);
}

INSTANTIATE_TEST_SUITE_P(Edice, TabuleEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
