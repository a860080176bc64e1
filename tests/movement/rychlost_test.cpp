// The speed of a run in a line section and the planned time of the section.
#include "movement/rychlost.h"

#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "movement/stav.h"
#include "tests/timetable/oblast_vlaku.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Radek;
using oblastvlaku::Sloupce;

class Rychlost : public OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    VychoziKonstantyOblasti();
  }
  // Run 1 with a number, speed limit, direction and itinerary.
  static void Beh(const std::string& cislo, const std::string& rychlost, char smer, int32_t zpozdeni,
                  const std::string& itinerar = "") {
    std::string r = Radek(cislo + " 1000 Os ");
    Sloupce(r, 16, "D");
    Sloupce(r, 20, rychlost);
    Sloupce(r, 23, std::string(1, smer));
    Vlaky[1].RadekVlaku = (r.substr(0, 43) + itinerar).substr(0, 110);
    Vlaky[1].Zpozdeni = zpozdeni;
  }
};

TEST_F(Rychlost, RychlostZMeziSklonuARezervy) {
  Useky[1].Rychlost = 22;
  Useky[1].Sklon = 3;
  struct Pripad {
    const char* cislo;
    const char* rychlost;
    char smer;
    int32_t zpozdeni;
    uint16_t vysledek;
  } pripady[] = {
      {"50000", "20", 'S', 0, 18},   // (1 - 3 x 0.03) x 20 = 18.2, climbing
      {"50000", "20", 'L', 0, 20},   // falling: no gradient term
      {" 4567", "20", 'S', 0, 19},   // lighter: (1 - 0.03) x 20 = 19.4
      {" 4567", "28", 'S', 0, 21},   // the section's 22: 21.34
      {"50000", "20", 'S', -1, 17},  // early: the reserve 0.05 as well, 17.2
      {"50000", "00", 'S', 0, 0},
  };
  KoeficientUseku4 = 0.05;
  for (const Pripad& p : pripady) {
    Beh(p.cislo, p.rychlost, p.smer, p.zpozdeni);
    EXPECT_EQ(UrciRychlostNaUseku(1, 1), p.vysledek) << p.cislo << " " << p.rychlost << " " << p.smer;
  }
  EXPECT_EQ(UrciRychlostNaUseku(0, 1), 0);
  MaxRychlostMs = 15.5;
  Beh("50000", "20", 'L', 0);
  EXPECT_EQ(UrciRychlostNaUseku(1, 1), 15);
}

TEST_F(Rychlost, ProcentoDelkaADruhZnacky) {
  Beh(" 5101", "22", 'S', 0);
  Vlaky[1].ProcentoRychlosti = 60;
  EXPECT_EQ(UpravRychlostProcentem(22, 1), 13);
  Vlaky[1].ProcentoRychlosti = 0;
  EXPECT_EQ(UpravRychlostProcentem(22, 1), 1);
  Vlaky[1].RadekVlaku.NastavZnak(25, '4');
  Vlaky[1].RadekVlaku.NastavZnak(26, '5');
  EXPECT_EQ(CtiDelkuVlaku(1), 45);
  EXPECT_EQ(CtiDelkuVlaku(0), 0);
  EXPECT_EQ(UrciDruhZnacky("Os  ", 5101, '#'), 1);
  EXPECT_EQ(UrciDruhZnacky("R   ", 903, ' '), 2);
  EXPECT_EQ(UrciDruhZnacky("Mnz ", 81101, ' '), 3);
  EXPECT_EQ(UrciDruhZnacky("Os z", 5101, ' '), 4);
  EXPECT_EQ(UrciDruhZnacky("Pn  ", 45103, ' '), 5);
  EXPECT_EQ(UrciDruhZnacky("Lv  ", 60115, ' '), 6);
}

TEST_F(Rychlost, PlanovanyCasUsekuBrzdiJenNezpozdene) {
  // Run 1 in section 1 of line D-A, due at A three minutes after entry.
  Beh(" 5101", "22", 'S', 0, std::string{'A', 3, 1});
  Useky[1].Vlak = 1;
  JizdniDobyUseku[1].Hodnota(2, 1, 8) = 0.5;  // class 2, direction S, 80 km/h
  const int32_t planovany = int32_t(3 * 600 * 0.5 * 0.97);
  EXPECT_EQ(OverPoradiStanic(1, 400), planovany);
  EXPECT_EQ(MezPlanovanehoCasu, int32_t(3 * 600 * 0.5 * 0.97 + 10));
  EXPECT_EQ(OverPoradiStanic(1, 2000), 2000);
  Vlaky[1].Zpozdeni = -2;  // early: planned x 1.2
  EXPECT_EQ(OverPoradiStanic(1, 400), 1080);
  Vlaky[1].Zpozdeni = 1;  // late: never slowed
  EXPECT_EQ(OverPoradiStanic(1, 400), 400);
  // No direction, or a station pair not in the itinerary: unchanged, and the
  // mark stays as it was.
  MezPlanovanehoCasu = 7;
  Beh(" 5101", "22", 'X', 0, std::string{'A', 3, 1});
  EXPECT_EQ(OverPoradiStanic(1, 400), 400);
  Beh(" 5101", "22", 'S', 0, std::string{'B', 3, 1});
  EXPECT_EQ(OverPoradiStanic(1, 400), 400);
  Beh(" 5101", "55", 'S', 0, std::string{'A', 3, 1});
  EXPECT_EQ(OverPoradiStanic(1, 400), 400);
  EXPECT_EQ(MezPlanovanehoCasu, 7);
}

}  // namespace
