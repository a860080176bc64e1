// The 1-based text helpers: their clamping at both ends is what the callers
// count on.
#include "core/texty.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Texty, KopirujOmezujeZacatekIPocet) {
  // A start below 1 is moved to 1 without shortening the count, so {0, 2} gives "ab" and not "a";
  // a count that runs past the end is cut there, and a start past the end gives "".
  struct {
    long od, pocet;
    const char* vysledek;
  } const pripady[] = {
      {1, 3, "abc"}, {2, 2, "bc"},  {5, 1, "e"},   {5, 9, "e"},  {6, 1, ""},    {99, 1, ""},
      {0, 2, "ab"},  {-3, 2, "ab"}, {2, 0, ""},    {2, -1, ""},  {1, 1000, "abcde"},
  };
  for (const auto& p : pripady) EXPECT_EQ(Kopiruj("abcde", p.od, p.pocet), p.vysledek) << p.od << "," << p.pocet;
  EXPECT_EQ(Kopiruj("", 1, 1), "");
}

TEST(Texty, PoziceNajdePrvniVyskyt) {
  EXPECT_EQ(Pozice("@", "123@45@"), 4);
  EXPECT_EQ(Pozice("45", "123@45@"), 5);
  EXPECT_EQ(Pozice("x", "123"), 0);
  // An empty needle counts as not found, unlike std::string::find, which would report a match at
  // the start.
  EXPECT_EQ(Pozice("", "123"), 0);
  EXPECT_EQ(Pozice("1234", "123"), 0);
  EXPECT_EQ(Pozice("\xE8", "ko\xE8ka"), 3);  // one byte a character
}

TEST(Texty, SmazAVlozPodlePozice) {
  // Unlike Kopiruj, a start of 0 is not moved to 1: {0, 2} deletes nothing. A count that is too
  // large deletes to the end, so {4, 10} leaves "abc".
  struct {
    long od, pocet;
    const char* vysledek;
  } const mazani[] = {
      {2, 2, "ade"}, {4, 10, "abc"}, {1, 5, ""}, {0, 2, "abcde"}, {6, 1, "abcde"}, {3, 0, "abcde"}, {3, -2, "abcde"},
  };
  for (const auto& p : mazani) {
    std::string s = "abcde";
    Smaz(s, p.od, p.pocet);
    EXPECT_EQ(s, p.vysledek) << p.od << "," << p.pocet;
  }
  // Here the position is clamped at both ends: 9 on a text of three appends, and 0 or -5 inserts
  // at the front.
  struct {
    long pozice;
    const char* vysledek;
  } const vkladani[] = {{1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {9, "abcXY"}, {0, "XYabc"}, {-5, "XYabc"}};
  for (const auto& p : vkladani) {
    std::string s = "abc";
    Vloz("XY", s, p.pozice);
    EXPECT_EQ(s, p.vysledek) << p.pozice;
  }
}

TEST(Texty, ZnakyPodlePozice) {
  EXPECT_EQ(Znak("abc", 1), 'a');
  EXPECT_EQ(Znak("abc", 3), 'c');
  EXPECT_EQ(Znak("abc", 0), '\0');
  EXPECT_EQ(Znak("abc", 4), '\0');
  std::string s = "abc";
  NastavZnak(s, 2, 'X');
  // Position 4 is just past the end; the write is dropped and the text does not grow.
  NastavZnak(s, 4, 'Y');
  NastavZnak(s, 0, 'Y');
  EXPECT_EQ(s, "aXc");
  EXPECT_EQ(OpakujZnak('*', 3), "***");
  EXPECT_EQ(OpakujZnak('*', 0), "");
  EXPECT_EQ(OpakujZnak('*', -1), "");
}

TEST(Texty, DoplnovaniAOrezavani) {
  EXPECT_EQ(DoplnZprava("ab", ' ', 5), "ab   ");
  // The width is a minimum, so a longer text comes back uncut.
  EXPECT_EQ(DoplnZprava("abcdef", ' ', 5), "abcdef");
  EXPECT_EQ(DoplnZleva("", '0', 2), "00");
  EXPECT_EQ(DoplnZleva("ab", '0', 0), "ab");
  EXPECT_EQ(OrizniZprava("  a b  "), "  a b");
  EXPECT_EQ(OrizniZleva("  a b  "), "a b  ");
  EXPECT_EQ(OrizniMezery("  a b  "), "a b");
  EXPECT_EQ(OrizniMezery("\ta\t"), "\ta\t");  // only character 32 is a blank
  EXPECT_EQ(OrizniMezery("    "), "");
}

TEST(Texty, HledaniZnaku) {
  EXPECT_EQ(NajdiPosledniZnak('#', "12#34#5"), 6);
  EXPECT_EQ(NajdiPosledniZnak('#', "12345"), 0);
  EXPECT_EQ(NajdiPosledniZnak('#', ""), 0);
  EXPECT_EQ(NajdiZnakVeSkupine('A', "xxxxxxA"), 7);
  EXPECT_EQ(NajdiZnakVeSkupine('A', "A"), 1);
  // The 'A' at position 3 is not reported, though those at 1 and 7 are: being present is not
  // enough, the position matters too.
  EXPECT_EQ(NajdiZnakVeSkupine('A', "xxA"), 0);
}

TEST(Texty, DenikBezDiakritiky) {
  EXPECT_EQ(BezDiakritiky("Příliš žluťoučký kůň úpěl ďábelské ódy"), "Prilis zlutoucky kun upel dabelske ody");
  EXPECT_EQ(BezDiakritiky("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž"), "ACDEEINORSTUUYZ acdeeinorstuuyz");
  // Umlauts lose their marks and become one letter, 'Ä' to "A" and not "Ae".
  EXPECT_EQ(BezDiakritiky("ĽĹŔÔÄÖÜ ľĺŕôäöü"), "LLROAOU llroaou");
  EXPECT_EQ(BezDiakritiky("VL.903 (-3 b.)"), "VL.903 (-3 b.)");
}

}  // namespace
