// The board entry of a train, the category shown and the series letters.
#include "timetable/popis.h"

#include <gtest/gtest.h>

#include "oblast_vlaku.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

TEST_F(OblastVlaku, PopisNaTabuliPoZnacich) {
  std::string r = Vlak("5101", "0420", "Os", 'A', 'C', 'A', 'S', "A0301B0401C0600", "22", "08");
  EXPECT_EQ(SestavPopisVlaku(r, 0, 0), "Os   5101 080,Cvk  8  ");
  // Banking, a reversal at B toward its entry side, prefix 3.
  Sloupce(r, 22, "B");
  Sloupce(r, 17, "B");
  Sloupce(r, 37, "L");
  Sloupce(r, 27, "<");
  std::string e = SestavPopisVlaku(r, 0, 3);
  EXPECT_EQ(e, "Os \xF9 5101 080\xF9" "Bre\xF9 8 3");
  // Column 38 'o' takes the reversal back and adds its flag.
  Sloupce(r, 38, "o");
  EXPECT_EQ(SestavPopisVlaku(r, 0, 0).substr(0, 17), "Os \xD5 5101 080,Cvk");
}

TEST_F(OblastVlaku, CilovaStanicePodleRezimuAObratu) {
  // A train that ends where it entered names its reversal station in mode
  // 0 and itself in mode 1.
  std::string r = Vlak("5101", "0420", "Os", 'A', 'A', ' ', 'S', "A0301");
  Sloupce(r, 17, "B");
  EXPECT_EQ(SestavPopisVlaku(r, 0, 0).substr(14, 3), "Bre");
  EXPECT_EQ(SestavPopisVlaku(r, 1, 0).substr(14, 3), "Alf");
  // A destination letter that names no station shows blanks.
  EXPECT_EQ(SestavPopisVlaku(Vlak("1", "0420", "Os", 'A', 'X', ' ', 'S', "A0301"), 0, 0).substr(14, 3), "   ");
  // The reversal mark stays only where the station does not turn trains.
  Sloupce(r, 37, "L");
  EXPECT_EQ(uint8_t(SestavPopisVlaku(r, 0, 0)[13]), 0xF9);
  Stanice[1].Priznaky = 0x10;
  EXPECT_EQ(SestavPopisVlaku(r, 0, 0)[13], ' ');
}

TEST_F(OblastVlaku, ZnakPrvniStranyARychlost) {
  struct Pripad {
    char c22;
    char c38;
    uint8_t znak;
  } pripady[] = {{' ', ' ', ' '}, {'B', ' ', 0xF9}, {'1', ' ', 0xF9}, {'?', ' ', ' '}, {'b', ' ', 0xFA},
                 {'!', ' ', 0xFB}, {' ', 'o', 0xFC}, {'#', ' ', 0xFD}, {'B', 'o', 0xD5}};
  for (const Pripad& p : pripady) {
    std::string r = Vlak("5101", "0420", "Os", 'A', 'C', ' ', 'S', "A0301");
    Sloupce(r, 22, std::string(1, p.c22));
    Sloupce(r, 38, std::string(1, p.c38));
    EXPECT_EQ(uint8_t(SestavPopisVlaku(r, 0, 0)[3]), p.znak) << p.c22 << p.c38;
  }
  for (const auto& [v, text] : std::vector<std::pair<std::string, std::string>>{
           {"44", "16"}, {"11", " 4"}, {"00", " 0"}, {"  ", " 0"}, {"28", "10"}})
    EXPECT_EQ(SestavPopisVlaku(Vlak("1", "0420", "Os", 'A', 'C', ' ', 'S', "A0301", v), 0, 0).substr(18, 2), text) << v;
}

TEST(ZobrazenaKategorie, SluzebniVlakyJakoSv) {
  struct Pripad {
    const char* oblast;
    const char* cislo;
    const char* kategorie;
    char c27;
    const char* vysledek;
  } pripady[] = {{"01", "29123", "Os", ' ', "Sv "}, {"01", "24123", "Os", ' ', "Os "}, {"04", "24123", "Os", ' ', "Sv "},
                 {"04", "29123", "Os", ' ', "Os "}, {"00", " 2912", "Os", ' ', "Os "}, {"00", "81117", "Mn", '>', "Sv "},
                 {"00", "81117", "MPn", '>', "MSv"}, {"00", "81117", "Mn", ' ', "Mn "}};
  for (const Pripad& p : pripady) {
    KodOblasti = p.oblast;
    std::string r = Vlak("", "0420", p.kategorie, 'A', 'C', ' ', 'S', "A0301");
    Sloupce(r, 1, p.cislo);
    Sloupce(r, 27, std::string(1, p.c27));
    EXPECT_EQ(UrciZobrazenouKategorii(r), p.vysledek) << p.oblast << " " << p.cislo;
  }
  KodOblasti.clear();
}

TEST(PismenaRad, SudaALichaCislaKazdaSvouRadou) {
  VynulujStavJizdnihoRadu();
  EXPECT_EQ(PridelPismenoVlaku(" 5102"), 'A');
  EXPECT_EQ(PridelPismenoVlaku(" 5104"), 'B');
  EXPECT_EQ(PridelPismenoVlaku(" 5101"), 'a');
  EXPECT_EQ(PridelPismenoVlaku("  120"), 'C');
  PismenoSudych = 'Z';
  PismenoLichych = 'z';
  EXPECT_EQ(PridelPismenoVlaku("    2"), 'Z');
  EXPECT_EQ(PridelPismenoVlaku("    4"), 'A');
  EXPECT_EQ(PridelPismenoVlaku("    3"), 'z');
  EXPECT_EQ(PridelPismenoVlaku("    5"), 'a');
  VynulujStavJizdnihoRadu();
}

}  // namespace
