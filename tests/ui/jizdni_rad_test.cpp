// The train timetable view's rows and the run-schedule list of a consent
// box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "timetable/stav.h"
#include "info_pomoc.h"
#include "ui/jizdni_rad.h"
#include "ui/seznamy.h"

namespace {

using infotest::Info;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

// Os 5103 entering at A at 08:00, dwell 1 at A, 5 minutes to B, dwell 2,
// 4 minutes to C, its destination.
std::string Trasa() { return Vlak("5103", "0800", "Os", 'A', 'C', ' ', 'S', "A0001B0502C0400"); }

TEST_F(Info, JizdniRadVlaku) {
  // The rows have fixed columns: name, arrival, departure. The blank after the departure belongs
  // to the row, because the three-character marks PK, NTP and OSA are appended behind it.
  const std::string alf = "Alf        8.01 ", bre = "Bre  8.06  8.08 ", cvk = "Cvk  8.12";
  struct Pripad {
    const char* popis;
    std::function<void(std::string&, TVlak&)> uprav;
    // The result has seven rows, the heading and six stations, filled up with empty strings. A
    // passed station is left out and the rest move up, but a station without a box keeps its empty
    // row. Where B is passed without a stop, columns 52 and 53 are its dwell; its only time stands
    // in the departure column and C is reached two minutes earlier, at 8.10.
    std::vector<std::string> radky;
  } pripady[] = {
      // Starting at its first stop: no arrival there; the destination
      // shows its arrival only.
      {"the whole run", [](std::string&, TVlak&) {}, {"Os 5103", alf, bre, cvk, "", "", ""}},
      {"standing at B", [](std::string&, TVlak& v) { v.PismenoStanice = 'B'; }, {"Os 5103", bre, cvk, "", "", "", ""}},
      {"at its last stop", [](std::string&, TVlak& v) { v.PismenoStanice = 'C'; }, {"Os 5103", cvk, "", "", "", "", ""}},
      {"A passed already", [](std::string& l, TVlak&) { Sloupce(l, 44, "a0001"); }, {"Os 5103", bre, cvk, "", "", "", ""}},
      {"coming from outside",
       [](std::string& l, TVlak&) { Sloupce(l, 16, "D"); },
       {"Os 5103", "Alf  8.00  8.01 ", bre, cvk, "", "", ""}},
      {"passing B without a stop", [](std::string& l, TVlak&) { Sloupce(l, 52, "00"); },
       {"Os 5103", alf, "Bre        8.06 ", "Cvk  8.10", "", "", ""}},
      {"B without a box", [](std::string&, TVlak&) { Stanice[2].X = 0; }, {"Os 5103", alf, "", cvk, "", "", ""}},
      {"banking at B", [](std::string& l, TVlak&) { Sloupce(l, 22, "B"); },
       {"Os 5103", alf, bre + " PK", cvk, "", "", ""}},
      {"an extra engine at B", [](std::string& l, TVlak&) { Sloupce(l, 22, "b"); },
       {"Os 5103", alf, bre + "NTP", cvk, "", "", ""}},
      {"through B with 'o'",
       [](std::string& l, TVlak&) {
         Sloupce(l, 17, "B");
         Sloupce(l, 38, "o");
       },
       {"Os 5103", alf, bre + "OSA", cvk, "", "", ""}},
      {"untimed, continuing as 5104",
       [](std::string& l, TVlak&) {
         Sloupce(l, 7, "9999");
         // The following number joins the heading after a slash. Untimed rows keep the name and
         // its padding but carry no times.
         Sloupce(l, 39, " 5104");
       },
       {"Mim.Os 5103/5104", "Alf       ", "Bre       ", "Cvk       ", "", "", ""}},
  };
  for (const Pripad& p : pripady) {
    std::string l = Trasa();
    TVlak& v = Beh(1, l);
    // One row sets this to 0 to take B's box away, so it is restored before each change.
    Stanice[2].X = 200;
    p.uprav(l, v);
    v.RadekVlaku = ZhustiRadekGVD(l);
    // The copy is taken after compressing, so it is the very line SestavJizdniRadVlaku works from,
    // and any change it left in the record would show.
    const std::string pred = v.RadekVlaku.str();
    EXPECT_EQ(SestavJizdniRadVlaku(1), p.radky) << p.popis;
    EXPECT_EQ(v.RadekVlaku.str(), pred) << p.popis;
  }
}

// A train that reverses at B: the rows after B come from the itinerary
// after it, and the run's line is the same byte for byte afterwards.
TEST_F(Info, JizdniRadPoObratuANezmenenyRadek) {
  std::string l = Vlak("5103", "0800", "Os", 'A', 'A', ' ', 'S', "A0001B0502A0400");
  // The train enters at A, reverses at B and ends at A again, so the letter A stands twice in the
  // itinerary. The second one must show the arrival 8.12 and not the times of the first.
  Sloupce(l, 17, "B");
  TVlak& v = Beh(1, l);
  const std::string pred = v.RadekVlaku.str();
  const std::vector<std::string> radky = SestavJizdniRadVlaku(1);
  EXPECT_EQ(radky[1], "Alf        8.01 ");
  EXPECT_EQ(radky[2], "Bre  8.06  8.08 ");
  EXPECT_EQ(radky[3], "Alf  8.12");
  EXPECT_EQ(v.RadekVlaku.str(), pred);
  // Drawing the view is checked separately from composing it, as it too must leave the run's line
  // alone.
  ZobrazJizdniRadVlaku(1);
  EXPECT_EQ(v.RadekVlaku.str(), pred);
}

TEST_F(Info, OdchylkaAKodZastavky) {
  // 1000 gives a single blank instead of a figure. The text is held to four characters with its
  // sign, so 12345 ends as +123 while -125 just fits.
  const int32_t zpozdeni[] = {1000, 12, -125, 0, 12345, -3};
  const char* texty[] = {" ", "+12", "-125", "0", "+123", "-3"};
  for (int i = 0; i < 6; ++i) {
    Beh(1, Trasa()).Zpozdeni = zpozdeni[i];
    EXPECT_EQ(FormatujOdchylkuVlaku(1), texty[i]) << zpozdeni[i];
  }
  // Asterisks become five blanks although only four were given. Other codes are cut to five
  // characters but not padded.
  EXPECT_EQ(OcistiKodZastavky("****"), "     ");
  EXPECT_EQ(OcistiKodZastavky("0915"), "0915");
  EXPECT_EQ(OcistiKodZastavky("091512"), "09151");
  EXPECT_EQ(OcistiKodZastavky(""), "");
}

TEST_F(Info, SeznamZaznamuSouhlasu) {
  struct Zaznam {
    const char* cas;
    const char* vlak;
    char den;
    uint16_t souhlas, kolej;
  } zaznamy[] = {
      {"0630", "  111", ' ', 1, 0},  // already done: shown after the others
      {"0905", " 1234", ' ', 1, 1},  {"0910", "  222", ' ', 2, 0}, {"0915", "    C", ' ', 1, 0},
      {"0920", "  333", '7', 1, 0},  // not on a Monday
      {"1001", "  401", ' ', 1, 0},  {"1002", "  402", ' ', 1, 0}, {"1003", "  403", ' ', 1, 0},
      {"1004", "  404", ' ', 1, 0},  {"1005", "  405", ' ', 1, 0},
  };
  PocetZaznamuHDKV = 10;
  // The records count from 1 and the table from 0.
  for (long i = 1; i <= 10; ++i) {
    const Zaznam& z = zaznamy[i - 1];
    ZaznamyHDKV[i].Cas = z.cas;
    ZaznamyHDKV[i].Vlak = z.vlak;
    ZaznamyHDKV[i].Den = z.den;
    ZaznamyHDKV[i].Souhlas = z.souhlas;
    // The track makes the difference in the expected rows: 1234 with track 1 is shown as "Sv", the
    // others with an asterisk.
    ZaznamyHDKV[i].Kolej = z.kolej;
  }
  // The list starts at the pointer and wraps round. Consent 1 has eight records valid today but
  // only seven rows, so from record 2 the one that falls out is 111.
  UkazatelHDKV = 2;
  const std::vector<std::string> ocekavane = {" Sv  1234  9.05", "    * Cvk  9.15", "  *   401 10.01", "  *   402 10.02", "  *   403 10.03", "  *   404 10.04", "  *   405 10.05"};
  EXPECT_EQ(SestavSeznamZaznamu(1), ocekavane);
  UkazatelHDKV = 9;
  // From record 9 the order is 404, 405, then round to 111, 1234, C, 401 and 402, where the seven
  // rows are full.
  EXPECT_EQ(SestavSeznamZaznamu(1), (std::vector<std::string>{"  *   404 10.04", "  *   405 10.05", "  *   111  6.30", " Sv  1234  9.05", "    * Cvk  9.15", "  *   401 10.01", "  *   402 10.02"}));
  // A pointer past the records starts at the last; no records, no rows.
  UkazatelHDKV = 500;
  EXPECT_EQ(SestavSeznamZaznamu(2), std::vector<std::string>{"  *   222  9.10"});
  // The pointer still stands at 500, so an empty list must be recognised by the count before the
  // pointer is brought into range.
  PocetZaznamuHDKV = 0;
  EXPECT_TRUE(SestavSeznamZaznamu(1).empty());
}

}  // namespace
