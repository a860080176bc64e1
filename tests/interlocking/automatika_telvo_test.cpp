// The editions' automatic route-setting table: lines read into the main
// signals' records and the station bytes, under each edition profile; the
// lines the file may not hold; the code filter; the hand-over at the area
// load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/stav.h"
#include "core/topologie.h"
#include "interlocking/automatika_telvo.h"
#include "interlocking/kroky.h"
#include "interlocking/stav.h"
#include "panel/stav.h"
#include "tests/docasny_adresar.h"
#include "tests/profil_vtestu.h"

namespace {

// Three main signals: of station A, of station B, and one whose name starts
// with no station letter.
constexpr const char* kNavestidla =
    "1001,0,0,S,---,AS1,0,0,0,0,0\n"
    "1002,0,0,L,---,BL1,0,0,0,0,0\n"
    "1003,0,0,S,---,7x,0,0,0,0,0\n";

struct Skupina {
  long navestidlo;
  char pismeno;
  std::vector<int16_t> kody;  // positions 1.. as they must stand; the count is the size
};

struct Pripad {
  const char* popis;
  const char* text;
  std::vector<Skupina> skupiny;  // every other group of every record stays empty
  std::string pismena;           // station letters of records 1..3 ('@' none)
  std::string stanice;           // station letters whose byte is 1
};

const Pripad kPripady[] = {
    {"two groups", "1,A40014002,B3001\n", {{1, 'A', {4001, 4002}}, {1, 'B', {3001}}}, "A@@", "A"},
    {"two signals, CR LF", "1,A4001\r\n2,B30013002\r\n", {{1, 'A', {4001}}, {2, 'B', {3001, 3002}}}, "AB@", "AB"},
    // The later line for the same signal: its letters' counts and first
    // codes; the codes beyond its count and its other letters stay.
    {"a repeated signal", "1,A400140024003,C1001\n1,A5001,B2002\n",
     {{1, 'A', {5001}}, {1, 'C', {1001}}, {1, 'B', {2002}}},
     "A@@", "A"},
    // After a first group a field shorter than five characters is not read.
    {"a short last field", "1,A4001,B12\n", {{1, 'A', {4001}}}, "A@@", "A"},
    {"a short field alone", "1,B12\n", {}, "A@@", "A"},
    {"a trailing piece", "1,A40014\n", {{1, 'A', {4001}}}, "A@@", "A"},
    {"a line of the signal alone", "2\n", {}, "@B@", "B"},
    {"fifteen codes at most", "1,A1001100210031004100510061007100810091010101110121013101410151016\n",
     {{1, 'A', {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015}}},
     "A@@", "A"},
    // Bad forms: skipped whole, or the group alone.
    {"no main signal", "0,A4001\n4,A4001\nx,A4001\n\n", {}, "@@@", ""},
    {"a signal without a station letter", "3,A4001\n", {}, "@@@", ""},
    {"group letters outside A..Z", "1,a4001,@4002,[4003,Z4004\n", {{1, 'Z', {4004}}}, "A@@", "A"},
};

int16_t Kod(long navestidlo, char pismeno, long k) { return DoplnkyNavestidel[navestidlo].Skupiny[pismeno - 'A'][k]; }

class TabulkaAS : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    VynulujStavZabezpeceni();
    VynulujStavPanelu();
  }
  void TearDown() override { SetUp(); }
  ProfilVTestu profil_{*GetParam()};
};

TEST_P(TabulkaAS, LinesIntoTheSignalsRecords) {
  for (const Pripad& p : kPripady) {
    SCOPED_TRACE(p.popis);
    NactiTopologiiZTextu(kNavestidla);
    NactiTabulkuASZTextu(p.text);
    for (long n = 1; n <= 3; ++n) EXPECT_EQ(DoplnkyNavestidel[n].Pismeno, p.pismena[size_t(n - 1)]) << n;
    for (char s = 'A'; s <= 'Z'; ++s)
      EXPECT_EQ(AutomatikaStanic[s], p.stanice.find(s) != std::string::npos ? 1 : 0) << s;
    for (long n = 1; n <= 3; ++n)
      for (char g = 'A'; g <= 'Z'; ++g) {
        const Skupina* ocekavana = nullptr;
        for (const Skupina& s : p.skupiny)
          if (s.navestidlo == n && s.pismeno == g) ocekavana = &s;
        if (!ocekavana) {
          EXPECT_EQ(Kod(n, g, 0), 0) << n << g;
          continue;
        }
        EXPECT_EQ(Kod(n, g, 0), long(ocekavana->kody.size())) << n << g;
        for (size_t k = 0; k < ocekavana->kody.size(); ++k) EXPECT_EQ(Kod(n, g, long(k + 1)), ocekavana->kody[k]);
      }
    // The stations' automatic working, which the station menu offers, is
    // another thing: the table never sets it.
    for (char s = 'A'; s <= 'Z'; ++s) EXPECT_EQ(AutomatikaStanice[s], 0) << s;
  }
  // The later line changed only positions 1 of group A: 4002 and 4003 stay.
  NactiTopologiiZTextu(kNavestidla);
  NactiTabulkuASZTextu("1,A400140024003\n1,A5001\n");
  EXPECT_EQ(Kod(1, 'A', 2), 4002);
  EXPECT_EQ(Kod(1, 'A', 3), 4003);
}

// The area load reads the table of the program folder, or finds none.
TEST_P(TabulkaAS, AreaLoadReadsTheFileOrNone) {
  DocasnyAdresar adresar;
  KodOblasti = GetParam()->kodOblasti;
  NactiTopologiiZTextu(kNavestidla);
  AutomatikaStanice['B'] = 1;  // as the universal program may have left it
  VynulujAutomatiku();
  for (const TNavestidloDoplnek& d : DoplnkyNavestidel) EXPECT_EQ(d.Pismeno, '@');
  EXPECT_EQ(AutomatikaStanic['A'], 0);
  adresar.Zapis("AS_" + KodOblasti + ".txt", "2,A4001\r\n");
  VynulujAutomatiku();
  EXPECT_EQ(DoplnkyNavestidel[2].Pismeno, 'B');
  EXPECT_EQ(AutomatikaStanic['B'], 1);
  EXPECT_EQ(Kod(2, 'A', 1), 4001);
  EXPECT_EQ(AutomatikaStanice['B'], 1) << "the edition leaves the stations' automatic working alone";
}

INSTANTIATE_TEST_SUITE_P(Edice, TabulkaAS, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

TEST(FiltrKoduAS, MainSignalsAndSectionsOnlyTwentyAtMost) {
  struct P {
    std::string vstup, vystup;
  } pripady[] = {
      {"1001200230034004500160077008800990011002", "100130031002"},
      {"10013002100", "10013002"},  // a trailing piece is no code
      {"", ""},
  };
  for (const P& p : pripady) EXPECT_EQ(FiltrujKodyAS(p.vstup), p.vystup) << p.vstup;
  // 25 codes, 22 of them main signals: the first 20 of those.
  std::string vstup, vystup;
  for (int i = 1; i <= 25; ++i) {
    const std::string kod = std::to_string(i % 8 == 0 ? 4000 + i : 1000 + i);
    vstup += kod;
    if (kod[0] == '1' && vystup.size() < 80) vystup += kod;
  }
  EXPECT_EQ(FiltrujKodyAS(vstup), vystup);
  EXPECT_EQ(FiltrujKodyAS(vstup).size(), 80u);
}

}  // namespace
