// The line descrambler: worked examples scrambled by hand with the project's
// table, the position carried across scrambled lines, and the round trip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/sifra.h"
#include "core/stav.h"

namespace {

std::string Zpracuj(const std::string& radek, int mode, int32_t od, int32_t* po = nullptr) {
  PoziceSifry = od;
  std::string v = RozsifrujRadek(radek, mode);
  if (po) *po = PoziceSifry;
  return v;
}

class Sifra : public ::testing::Test {
 protected:
  void SetUp() override { VynulujStavJadra(); }
  void TearDown() override { VynulujStavJadra(); }
};

TEST_F(Sifra, TableStaysWithinOneCorrectionStep) {
  for (int i = 1; i <= kDelkaTabulkySifry; ++i) EXPECT_LE(TabulkaSifry[i], 10) << i;
}

// Worked by hand: "/1A,b" from position 1.
//   '/' no ring, key 47 -> position 8;  '1' + T[8]=6 -> '7', key 49 -> 17;
//   'A' + T[17]=4 -> 'E', key 65 -> 22-19 = 3;  ',' no ring, key 44 -> 7;
//   'b' + T[7]=2 -> 'd', key 98 -> 15.
TEST_F(Sifra, WorkedExampleBothWays) {
  int32_t po = 0;
  EXPECT_EQ(Zpracuj("/1A,b", kZasifrovat, 1, &po), "/7E,d");
  EXPECT_EQ(po, 15);
  EXPECT_EQ(Zpracuj("/7E,d", kRozsifrovat, 1, &po), "/1A,b");
  EXPECT_EQ(po, 15);
}

// Shifts that leave a ring come back from its other end, in both directions.
TEST_F(Sifra, RingsWrapAround) {
  struct Pripad {
    char plain;
    int32_t pozice;
    char zasifrovany;
  };
  // T[8] = 6, T[6] = 10, T[3] = 1.
  const Pripad pripady[] = {
      {'9', 8, '5'},                   // 57 + 6 = 63 -> 53
      {'Z', 8, 'F'},                   // 90 + 6 = 96 -> 70
      {'z', 6, 'j'},                   // 122 + 10 = 132 -> 106
      {'0', 6, '0'},                   // a full turn of the digits
      {'\xFD', 8, '\x83'},             // 253 + 6 = 259 -> 131
      {'\xE8', 8, '\xEE'},             // 'č' stays in the upper ring
      {'\x80', 3, '\x81'},
  };
  for (const Pripad& p : pripady) {
    PoziceSifry = p.pozice;
    EXPECT_EQ(PosunZnak(p.plain, kZasifrovat), p.zasifrovany) << int(uint8_t(p.plain));
    PoziceSifry = p.pozice;
    EXPECT_EQ(PosunZnak(p.zasifrovany, kRozsifrovat), p.plain) << int(uint8_t(p.plain));
  }
}

TEST_F(Sifra, CharactersOutsideTheRingsNeverChange) {
  for (int32_t p = 1; p <= kDelkaTabulkySifry; ++p) {
    PoziceSifry = p;
    for (char c : std::string(",. -/|~#@;:\t")) {
      EXPECT_EQ(PosunZnak(c, kZasifrovat), c);
      EXPECT_EQ(PosunZnak(c, kRozsifrovat), c);
    }
  }
  // So the field separators of a scrambled topology line survive.
  const std::string plain = "/1001,50,100,S,---,AL,5001,4004,4010,0,11";
  const std::string z = Zpracuj(plain, kZasifrovat, 4);
  ASSERT_EQ(z.size(), plain.size());
  for (size_t i = 0; i < z.size(); ++i) {
    if (plain[i] == ',' || plain[i] == '-') {
      EXPECT_EQ(z[i], plain[i]) << i;
    }
  }
  EXPECT_NE(z, plain);
}

TEST_F(Sifra, PlainLinesPassUnchangedAndKeepThePosition) {
  int32_t po = 0;
  EXPECT_EQ(Zpracuj("1001,50,100,S", kRozsifrovat, 11, &po), "1001,50,100,S");
  EXPECT_EQ(po, 11);
  EXPECT_EQ(Zpracuj("|1001,50,100,S", kRozsifrovat, 11, &po), "|1001,50,100,S");
  EXPECT_EQ(po, 11);
  EXPECT_EQ(Zpracuj("", kRozsifrovat, 11, &po), "");
  EXPECT_EQ(po, 11);
}

// A '/' line of one character: nothing after the '/' is read, and the '/'
// itself moves the position by 47 mod 10 = 7.
TEST_F(Sifra, SlashAloneMovesThePositionBySeven) {
  int32_t po = 0;
  EXPECT_EQ(Zpracuj("/", kRozsifrovat, 1, &po), "/");
  EXPECT_EQ(po, 8);
  EXPECT_EQ(Zpracuj("/", kZasifrovat, 15, &po), "/");
  EXPECT_EQ(po, 3);
}

// Within one pass the second scrambled line starts where the first ended; a
// plain line between them does not move the position; a new pass restarts.
TEST_F(Sifra, PositionCarriesOverAndRestartsEachPass) {
  const std::vector<std::string> soubor = {"/7E,d", "T001,10,20,Modrava", "/0e"};
  // "/9z" scrambled from position 15 (by hand): '/' -> 3; '9' + T[3]=1 -> '0',
  // key 57 -> 10; 'z' + T[10]=5 -> 'e', key 122 -> 12.
  const std::vector<std::string> plain = {"/1A,b", "T001,10,20,Modrava", "/9z"};
  for (int pass = 0; pass < 2; ++pass) {
    PoziceSifry = 1;
    for (size_t i = 0; i < soubor.size(); ++i)
      EXPECT_EQ(RozsifrujRadek(soubor[i], kRozsifrovat), plain[i]) << "pass " << pass << " line " << i;
    EXPECT_EQ(PoziceSifry, 12);
  }
  // Read from position 1 instead of 15, the same line gives something else.
  EXPECT_NE(Zpracuj("/0e", kRozsifrovat, 1), "/9z");
}

// Scrambling from any position p and descrambling from p gives the line back
// and leaves the same position; lines of up to 255 characters, any bytes.
TEST_F(Sifra, RoundTripFromEveryPosition) {
  uint32_t seed = 12345;
  auto dalsi = [&seed] {
    seed = seed * 134775813u + 1u;
    return seed >> 16;
  };
  for (int n = 0; n < 200; ++n) {
    std::string radek = "/";
    const size_t delka = dalsi() % 255;
    for (size_t i = 0; i < delka; ++i) radek += char(1 + dalsi() % 255);
    const int32_t p = int32_t(1 + dalsi() % kDelkaTabulkySifry);
    int32_t po1 = 0, po2 = 0;
    const std::string z = Zpracuj(radek, kZasifrovat, p, &po1);
    ASSERT_EQ(z.size(), radek.size());
    EXPECT_EQ(Zpracuj(z, kRozsifrovat, p, &po2), radek);
    EXPECT_EQ(po1, po2);
    EXPECT_GE(po1, 1);
    EXPECT_LE(po1, kDelkaTabulkySifry);
  }
}

TEST_F(Sifra, LinesAreCutAtTheReadersLimit) {
  const std::string dlouhy = "/" + std::string(300, 'a');
  EXPECT_EQ(Zpracuj(dlouhy, kZasifrovat, 1).size(), kMaxDelkaRadku);
}

// The scrambler tool's file forms: marked lines scrambled in order, line ends
// kept, and the stored file read back to the same plain form.
TEST_F(Sifra, WholeFileRoundTrip) {
  const std::string plain =
      "; comment\r\n"
      ">/1A,b\r\n"
      "T001,10,20,Modrava\r\n"
      ">/9z\n"
      ">/\r\n"
      "last";
  const std::string ulozeny = ZasifrujText(plain);
  EXPECT_EQ(ulozeny,
            "; comment\r\n"
            "/7E,d\r\n"
            "T001,10,20,Modrava\r\n"
            "/0e\n"
            "/\r\n"
            "last");
  EXPECT_EQ(RozsifrujText(ulozeny), plain);
  // A file that already holds scrambled lines keeps them, and later marked
  // lines continue from the position those lines leave.
  EXPECT_EQ(ZasifrujText("/7E,d\r\n>/9z\r\n"), "/7E,d\r\n/0e\r\n");
}

TEST_F(Sifra, CountersOfTheKeyboardCommands) {
  uint8_t c = 3;
  ZvysCitac(c, 3, false);  // speed 3 -> 1
  EXPECT_EQ(c, 1);
  ZvysCitac(c, 3, false);
  EXPECT_EQ(c, 2);
  c = 8;
  ZvysCitac(c, 8, true);  // frequency 8 -> 0
  EXPECT_EQ(c, 0);
  c = 255;
  ZvysCitac(c, 8, true);
  EXPECT_EQ(c, 0);

  c = 1;
  SnizCitac(c, 1, 3);  // speed 1 -> 3
  EXPECT_EQ(c, 3);
  SnizCitac(c, 1, 3);
  EXPECT_EQ(c, 2);
  c = 0;
  SnizCitac(c, 0, 8);  // frequency stays at 0
  EXPECT_EQ(c, 0);
}

}  // namespace
