// Element codes, numeric fields, times and searches in route strings and
// labels, as every subsystem uses them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/texty.h"

namespace {

struct Pripad {
  const char* popis;
  std::function<int64_t()> vypocet;
  int64_t ocekavano;
};

int64_t Druh(uint16_t kod) {
  uint16_t d = 0, i = 0;
  const uint16_t vysledek = RozlozKod(kod, d, i);
  EXPECT_EQ(vysledek, d);
  return d;
}
int64_t Index(uint16_t kod) {
  uint16_t d = 0, i = 0;
  RozlozKod(kod, d, i);
  return i;
}

TEST(PomocnikyJadra, TabulkaOkrajovychPripadu) {
  const Pripad pripady[] = {
      {"RozlozKod 5023 kind", [] { return Druh(5023); }, 5},
      {"RozlozKod 5023 index", [] { return Index(5023); }, 23},
      {"RozlozKod 999 kind", [] { return Druh(999); }, 0},
      {"RozlozKod 999 index", [] { return Index(999); }, 999},
      {"RozlozKod 11005 kind", [] { return Druh(11005); }, 11},
      {"RozlozKod 11005 index", [] { return Index(11005); }, 5},
      {"CtiCislo ' 42'", [] { return CtiCislo(" 42"); }, 42},
      {"CtiCislo '42 '", [] { return CtiCislo("42 "); }, 42},
      {"CtiCislo A0", [] { return CtiCislo("A0"); }, 100},
      {"CtiCislo AB", [] { return CtiCislo("AB"); }, 118},
      {"CtiCislo 1A", [] { return CtiCislo("1A"); }, 1},
      {"CtiCislo ABC", [] { return CtiCislo("ABC"); }, 0},
      {"CtiCislo empty", [] { return CtiCislo(""); }, 0},
      {"CtiCislo $1F", [] { return CtiCislo("$1F"); }, 31},
      {"CtiDlouheCislo 123456", [] { return CtiDlouheCislo("123456"); }, 123456},
      {"CtiDlouheCislo 12345", [] { return CtiDlouheCislo("12345"); }, 12345},
      {"CtiDlouheCislo 1234", [] { return CtiDlouheCislo("1234"); }, 1234},
      {"CtiDlouheCislo 12", [] { return CtiDlouheCislo("12"); }, 12},
      {"CtiDlouheCislo empty", [] { return CtiDlouheCislo(""); }, 0},
      {"PrevedCasNaMinuty 0000", [] { return PrevedCasNaMinuty("0000"); }, 0},
      {"PrevedCasNaMinuty 2359", [] { return PrevedCasNaMinuty("2359"); }, 1439},
      {"PrevedCasNaMinuty 2400", [] { return PrevedCasNaMinuty("2400"); }, 0},
      {"PrevedCasNaMinuty 0730x", [] { return PrevedCasNaMinuty("0730x"); }, 450},
      {"NajdiKodVCeste 4023", [] { return NajdiKodVCeste("4023", "10054023"); }, 5},
      {"NajdiKodVCeste across groups", [] { return NajdiKodVCeste("0540", "10054023"); }, 0},
      {"NajdiKodVCeste short route", [] { return NajdiKodVCeste("100", "100"); }, 0},
      {"NajdiZnakVeSkupine xBxB", [] { return NajdiZnakVeSkupine('B', "xBxB"); }, 4},
      {"NajdiZnakVeSkupine xBxxB", [] { return NajdiZnakVeSkupine('B', "xBxxB"); }, 0},
      {"DoplnZleva 7", [] { return int64_t(DoplnZleva("7", '0', 3) == "007"); }, 1},
      {"DoplnZleva 1234", [] { return int64_t(DoplnZleva("1234", '0', 3) == "1234"); }, 1},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(p.vypocet(), p.ocekavano) << p.popis;
}

TEST(PomocnikyJadra, CtiCisloPravidla) {
  struct {
    const char* text;
    int32_t hodnota;
  } const pripady[] = {
      {"X5", 5},        // hexadecimal prefixes are tried before the letter rule
      {"0x1f", 31},
      {"X", 0},
      {"a0", 420},      // the letter rule takes any code above '9'
      {"B3", 113},
      {"C0", 120},
      {"12a", 12},      // failure: the digits before the failing character
      {"-5x", 5},       // ... without their sign
      {"-5", -5},
      {"+7", 7},
      {"\t5", 0},       // only character 32 is a blank
      {"  -2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"2147483648", 214748364},      // the digit that overflows fails
      {"99999999999999999999", 999999999},
      {"-21474836480", 214748364},
      {"$FFFFFFFFF", 0x0FFFFFFF},
  };
  for (const auto& p : pripady) EXPECT_EQ(CtiCislo(p.text), p.hodnota) << p.text;
}

TEST(PomocnikyJadra, StandardniPrevodHlasiUspech) {
  int32_t v = -1;
  EXPECT_TRUE(PrevedNaCislo("  12", v));
  EXPECT_EQ(v, 12);
  EXPECT_FALSE(PrevedNaCislo("12 ", v));  // trailing blanks are not skipped
  EXPECT_EQ(v, 12);
  EXPECT_FALSE(PrevedNaCislo("", v));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(PrevedNaCislo("-", v));
  EXPECT_FALSE(PrevedNaCislo("$", v));
  EXPECT_TRUE(PrevedNaCislo("-$10", v));
  EXPECT_EQ(v, -16);
}

TEST(PomocnikyJadra, CtiDlouheCisloCteObeCastiZvlast) {
  EXPECT_EQ(CtiDlouheCislo(" 12 0034"), 120034);   // parts are not trimmed: " 12 " fails after 12
  EXPECT_EQ(CtiDlouheCislo("-30007"), -29993);      // -3 x 10000 + 7
  EXPECT_EQ(CtiDlouheCislo("-3 0007"), 30007);      // "-3 " fails: its digits without the sign
  EXPECT_EQ(CtiDlouheCislo("12ab"), 12);            // failure value of the low part
  EXPECT_EQ(CtiDlouheCislo("A01234"), 1234);        // no letter rule
  // An overlong field stays defined: the high part stops at its overflowing
  // digit (999999999) and the sum wraps in 32 bits.
  EXPECT_EQ(CtiDlouheCislo("999999999999999999999999"), 1316134911);
}

TEST(PomocnikyJadra, CasyPrevadiPrvniCtyriZnaky) {
  EXPECT_EQ(PrevedCasNaMinuty("12"), 720);
  EXPECT_EQ(PrevedCasNaMinuty(" 9 5"), 545);
  EXPECT_EQ(PrevedCasNaMinuty("2500"), 60);
  EXPECT_EQ(PrevedCasNaMinuty("-100"), 1380);  // a minute of the day is never negative
  EXPECT_EQ(PrevedCasNaMinuty("****"), 0);
}

TEST(PomocnikyJadra, CislaJakoText) {
  EXPECT_EQ(PrevedCisloNaText(-12), "-12");
  EXPECT_EQ(PrevedCisloNaText(0), "0");
  EXPECT_EQ(PrevedCisloNaText(4711), "4711");
  EXPECT_EQ(FormatujCisloSNulami(5, 3), "005");
  EXPECT_EQ(FormatujCisloSNulami(12345, 3), "12345");
  EXPECT_EQ(FormatujCisloSNulami(-5, 3), "0-5");
  EXPECT_EQ(DejZnamenko(-7), -1);
  EXPECT_EQ(DejZnamenko(0), 0);
  EXPECT_EQ(DejZnamenko(INT32_MIN), -1);
  EXPECT_EQ(DejZnamenko(3), 1);
}

TEST(PomocnikyJadra, OrientaceACesty) {
  EXPECT_EQ(DejBitOrientace(0x80), 1);
  EXPECT_EQ(DejBitOrientace(0xFF7F), 0);
  // Only the first 64 groups of a route string are compared.
  std::string cesta;
  for (int i = 0; i < 64; ++i) cesta += "4001";
  EXPECT_EQ(NajdiKodVCeste("4001", cesta), 1);
  EXPECT_EQ(NajdiKodVCeste("4023", cesta + "4023"), 0);
  EXPECT_EQ(NajdiKodVCeste("4023", "1005402"), 0);  // a partial last group is not a group
}

}  // namespace
