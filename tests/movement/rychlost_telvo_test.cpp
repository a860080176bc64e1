// The editions' running speed in a line section and planned section time,
// under each edition build with the constants of its area row.
#include <gtest/gtest.h>

#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "movement/rychlost.h"
#include "movement/stav.h"
#include "tests/profil_vtestu.h"
#include "tests/timetable/oblast_vlaku.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Radek;
using oblastvlaku::Sloupce;

class RychlostEdice : public VEdici<OblastVlaku> {
 protected:
  void SetUp() override {
    VEdici<OblastVlaku>::SetUp();
    NastavPromenneOblasti(Profil().kodOblasti);
  }
  static bool Telvo9() { return Profil().sestaveni == Sestaveni::Telvo9; }
  // Run 1: number, own limit, direction, delay, column 22 and itinerary.
  static void Beh(const std::string& cislo, const std::string& rychlost, char smer, int32_t zpozdeni, char z22 = ' ',
                  const std::string& itinerar = "") {
    std::string r = Radek(cislo + " 1000 Os ");
    Sloupce(r, 16, "D");
    Sloupce(r, 20, rychlost);
    Sloupce(r, 22, std::string(1, z22));
    Sloupce(r, 23, std::string(1, smer));
    Vlaky[1].RadekVlaku = (r.substr(0, 43) + itinerar).substr(0, 110);
    Vlaky[1].Zpozdeni = zpozdeni;
  }
};

TEST_P(RychlostEdice, RychlostNaUsekuSKonstantamiSestaveni) {
  struct Pripad {
    const char* popis;
    const char* cislo;
    char smer;
    int32_t zpozdeni;
    char z22;
    int mez, sklon;
    uint16_t telvo9, telvo3;
  } pripady[] = {
      // w = 25; K = 24.25 (reserve 0.03) or 24.5 (0.02): 24 either way.
      {"on time, flat", "12345", 'S', 0, ' ', 25, 0, 24, 24},
      // Early and numbered 7xxxx: reserve 0.02, K = 24.5; 0.07, K = 23.25.
      {"early 7xxxx", "74512", 'S', -2, ' ', 25, 0, 24, 23},
      // 45000 climbing 5: G = 0.175 and K = 23.85; G = 0.3 and K = 20.4.
      {"heavy climbing", "45000", 'S', 3, ' ', 30, 5, 24, 20},
      // Falling the other way: no gradient share.
      {"heavy falling", "45000", 'L', 3, ' ', 30, 5, 29, 29},
      // Below 30000 climbing 5: G = 0.15; K = 24.6 or 24.9, rounded to 25.
      {"light climbing", "12345", 'S', 3, ' ', 30, 5, 25, 25},
      // No delay known at 30 m/s: the reserve 0.1 in every build, K = 22.5.
      {"delay unknown", "45000", 'S', 1000, ' ', 25, 0, 22, 22},
      // Banked: K = (1.12 - 0.03) x 25 = 27.25, or 0.98 x 25 = 24.5; never
      // rounded up, and no maximum holds it.
      {"banked", "12345", 'S', 0, '#', 25, 0, 27, 24},
  };
  MaxRychlostMs = 10;
  for (const Pripad& p : pripady) {
    Useky[1].Rychlost = uint8_t(p.mez);
    Useky[1].Sklon = int8_t(p.sklon);
    Beh(p.cislo, "30", p.smer, p.zpozdeni, p.z22);
    EXPECT_EQ(UrciRychlostNaUseku(1, 1), Telvo9() ? p.telvo9 : p.telvo3) << p.popis;
  }
}

TEST_P(RychlostEdice, PlanovanyCasUsekuCelyProDrivejsiJinak94Procent) {
  // Run 1 in section 1 of line D-A, due at A three minutes after entry;
  // the section's share 0.5 for its class and speed step.
  Beh(" 5101", "22", 'S', 0, ' ', std::string{'A', 3, 1});
  Useky[1].Vlak = 1;
  JizdniDobyUseku[1].Hodnota(2, 1, 8) = 0.5;
  struct Pripad {
    int32_t zpozdeni, cas, vysledek;
  } pripady[] = {
      {-2, 400, 900},     // early: the whole plan, 3 x 600 x 0.5
      {-1, 400, 900},
      {0, 400, 846},      // on time: 94 % of it
      {1000, 400, 846},   // no delay known: as on time
      {0, 2000, 2000},    // already longer: kept
      {1, 400, 400},      // late: never lengthened
  };
  for (const Pripad& p : pripady) {
    Vlaky[1].Zpozdeni = p.zpozdeni;
    EXPECT_EQ(OverPoradiStanic(1, p.cas), p.vysledek) << p.zpozdeni << " " << p.cas;
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, RychlostEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
