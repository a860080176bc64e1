// The editions' train lists in the header under each edition's profile: a
// station's next trains read from the sample timetable at chosen times of a
// Monday, and the page of on-demand trains.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../profil_vtestu.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "panel/hlavicka.h"
#include "panel/kresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "platno_pomoc.h"
#include "tests/timetable/oblast_vlaku.h"
#include "timetable/index.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;

class SeznamyTelvo : public OblastVlaku, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    SirkaRozlozeni = SirkaKresleni = 800;
    ZacatekZprav = 400;
  }
  // The day's list of the sample timetable with no entry delay drawn and
  // every on-demand train left at home; the tests set both by hand.
  void NactiVzorovyGVD() {
    std::ifstream f(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/GVD_00.DAT", std::ios::binary);
    adresar_.Zapis("DATA__00/GVD_00.DAT", std::string(std::istreambuf_iterator<char>(f), {}));
    Nastaveni[NastMaxZpozdeni] = 0;
    NactiGVD();
    for (long i = 0; i < PocetVlakuDne; ++i)
      if (VlakyDne[i].Cislo == 81111 || VlakyDne[i].Cislo == 10501) VlakyDne[i].JedeDnes = 0;
  }
  static TVlakDne& Vlak(const char* cislo) {
    const int32_t i = NajdiVlakVIndexu(cislo);
    EXPECT_GE(i, 0) << cislo;
    return VlakyDne[i < 0 ? 0 : i];
  }
  ProfilVTestu profil_{*GetParam()};
};

// One row of the popup list: the text at x 192, and the delay beside it.
struct Radek {
  std::string text;
  std::string zpozdeni = "";
};

TEST_P(SeznamyTelvo, DalsiVlakyStanice) {
  // Lesná at 22:00: from 5117 on, over midnight into Tuesday's codes
  // (45103 runs on Mondays only, 62105 on Wednesdays).
  const std::vector<Radek> vecer = {{"Os   5117 22.54"}, {"Pn  45119 23.40"}, {"Os   5119 23.45"},
                                    {"Lv  71121 23.50"}, {"Mn  81101  0.20"}, {"Os   5101  4.20"},
                                    {"Os   5103  5.30"}};
  std::vector<Radek> vecerSeZpozdenim = vecer;
  vecerSeZpozdenim[0].zpozdeni = "+ 18";
  // Lesná in the morning: 5109 runs on every day but Monday, 10501 is on
  // demand and not today, and the walk ends at 5117, twelve hours ahead.
  const std::vector<Radek> dopoledne = {{"R     903 12.15"}, {"Os  29113 13.20"}, {"Sp   1203 20.50"}};
  std::vector<Radek> sNaVyzadani = dopoledne, sNaVyzadaniAZpozdenim = dopoledne;
  sNaVyzadani.insert(sNaVyzadani.begin(), Radek{"Mn  81111 11.05"});
  sNaVyzadaniAZpozdenim.insert(sNaVyzadaniAZpozdenim.begin(), Radek{"Mn  81111 11.05", "+  5"});
  const auto naVyzadaniDnes = [] {
    Vlak("81111").JedeDnes = 1;
    Vlak("81111").Zpozdeni = 5;
  };
  struct Pripad {
    const char* popis;
    const char* cas;
    char stanice;
    std::function<void()> uprav;
    std::vector<Radek> radky;
  } pripady[] = {
      {"22:00 at Lesná, the first train due within the hour", "2200", 'D', [] { Vlak("5117").Zpozdeni = 18; },
       vecerSeZpozdenim},
      {"a train the day's list does not know has no delay", "2200", 'D',
       [] {
         Vlak("5117").Zpozdeni = 18;
         Vlak("5117").Cislo = 99999;
       },
       vecer},
      {"an on-demand train today, due in an hour exactly", "1005", 'D', naVyzadaniDnes, sNaVyzadaniAZpozdenim},
      {"a minute later no delay is shown", "1004", 'D', naVyzadaniDnes, sNaVyzadani},
      {"on-demand trains not today are left out", "1005", 'D', [] {}, dopoledne},
      // After the last timed line: Tuesday's trains from the first record.
      {"23:50 at Zálesí", "2350", 'C', [] {},
       {{"Nex 41102  1.15"},
        {"Pn  45104  3.05"},
        {"Os   5102  4.50"},
        {"R     902  6.10"},
        {"Ex    121  7.20"},
        {"Os   5108  8.30"},
        {"Mn  81108  9.45"}}},
      // No line is due later today: the walk starts at the first record
      // with the day unchanged and ends twelve hours ahead.
      {"23:55 at Zálesí", "2355", 'C', [] {},
       {{"Nex 41102  1.15"}, {"Os   5102  4.50"}, {"R     902  6.10"}, {"Ex    121  7.20"}, {"Os   5108  8.30"},
        {"Os   5110 11.40"}}},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    NactiVzorovyGVD();
    Ted(p.cas);
    p.uprav();
    SeznamVlakuStanice(1, p.stanice);
    EXPECT_EQ(KonecSeznamu, SimulacniCas + 600);
    EXPECT_TRUE(panel_test::JakoKresba(182, 0, 315, 77, [&] {
      PodkladSeznamu(1);
      for (size_t r = 0; r < p.radky.size(); ++r) {
        Text(192, 4 + 10 * int(r), 3, p.radky[r].text, "spec8");
        if (!p.radky[r].zpozdeni.empty()) Text(290, 4 + 10 * int(r), 3, p.radky[r].zpozdeni, "spec8");
      }
    }));
  }
}

TEST_P(SeznamyTelvo, RadekOdAktualnihoCasu) {
  NactiVzorovyGVD();
  const struct {
    const char* cas;
    uint16_t radek;
  } pripady[] = {{"0000", 0}, {"0020", 0}, {"0021", 1}, {"1000", 15}, {"2350", 38}, {"2351", 0}};
  for (const auto& p : pripady) {
    Ted(p.cas);
    EXPECT_EQ(NajdiRadekOdAktualnihoCasu(), p.radek) << p.cas;
  }
  PocetVlakuDne = 0;
  EXPECT_EQ(NajdiRadekOdAktualnihoCasu(), 0);
}

// Twenty on-demand trains, one of which stays at home today: the page lists
// the others from the first record on, past ones too, as many as it holds.
TEST_P(SeznamyTelvo, StrankaVlakuNaVyzadani) {
  const auto vlak = [](int n) {
    const std::string cas = (n < 10 ? "0" : "") + std::to_string(n) + "00";
    return oblastvlaku::Vlak(std::to_string(81100 + n), cas, "Mn", 'A', 'B', 'P', 'S', "A0301");
  };
  const auto stranka = [&](const std::vector<int>& cisla, int domaZustava) {
    std::vector<std::string> radky;
    for (int n : cisla) radky.push_back(vlak(n));
    radky.push_back(oblastvlaku::Vlak("9", "9999", "Os", 'A', 'B', ' ', 'S', "A"));
    ZapisGVD(radky);
    NactiGVD();
    for (long i = 0; i < PocetVlakuDne; ++i) VlakyDne[i].JedeDnes = VlakyDne[i].Cislo == 81100 + domaZustava ? 0 : 1;
    AktualniRadekGVD = 0;
    VybranaZalozka = 3;
    KresliHlavicku();
    SeznamVlaku();
  };
  Ted("1200");
  std::vector<int> vsechny, ocekavane;
  for (int n = 1; n <= 20; ++n) vsechny.push_back(n);
  for (int n = 1; n <= 18; ++n)
    if (n != 3) ocekavane.push_back(n);
  ASSERT_EQ(ocekavane.size(), 17u);
  stranka(vsechny, 3);
  EXPECT_TRUE(panel_test::JakoKresba(int(LevyOkrajHlavicky), 0, int(SirkaRozlozeni) - 1, 80,
                                     [&] { stranka(ocekavane, 0); }));
  // The last of the seventeen stands in the third column's last row.
  int azurove = 0;
  for (int x = LevyOkrajHlavicky + 278; x < LevyOkrajHlavicky + 400; ++x) azurove += BarvaBodu(x, 58) == 3;
  EXPECT_GT(azurove, 0);
}

INSTANTIATE_TEST_SUITE_P(Edice, SeznamyTelvo, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
