// The editions' aspects and route measure on a train route set by hand:
// signal 1 leads over two track pieces onto a station track, signal 2 is
// the next signal. The lengths of the pieces decide whether the route is
// short, their speed codes its speed.
#include <gtest/gtest.h>

#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "interlocking/navesti.h"
#include "interlocking/stav.h"
#include "tests/profil_vtestu.h"
#include "tests/stav_vsech.h"

namespace {

constexpr uint16_t k40 = 0x01, k60 = 0x02, k80 = 0x08, k100 = 0x10, k120 = 0x20;

class NavestiEdice : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    VynulujStavVsech();
    NastavPromenneOblasti(GetParam()->kodOblasti);
    HlavniNavestidla.Alokuj(2);
    KolejoveDily.Alokuj(2);
  }
  void TearDown() override { VynulujStavVsech(); }

  // The route of signal 1 in train-route slot 1: pieces of d1 and d2 (10 m
  // each) at speed code `kod`; signal 1 with the capability bits f.
  static void Cesta(uint8_t d1, uint8_t d2, uint16_t kod, uint16_t f) {
    KolejoveDily[1].Delka = d1;
    KolejoveDily[2].Delka = d2;
    KolejoveDily[1].Priznaky = KolejoveDily[2].Priznaky = kod;
    SeznamCestV[1] = std::string("3001400140025001") + char(1) + char(44) + '2';
    HlavniNavestidla[1].OdkazCesty = 1001;
    HlavniNavestidla[1].Priznaky = f;
    HlavniNavestidla[1].DalsiNavestidlo = 1002;
  }

  ProfilVTestu profil_{*GetParam()};
};

// 1000 is the edition areas' long-route length: 990 m is short, 1000 long
// (a route's length is a sum of tens of metres).
TEST_P(NavestiEdice, ARouteOf1000IsLongOneOf990Short) {
  EXPECT_EQ(MezDelkyCesty, 1000);
  Cesta(50, 49, 2, k40 | k80 | k100);
  EXPECT_EQ(DelkaCestyARychlost(1), 990);
  EXPECT_EQ(RychlostCestyKmH, 80);
  EXPECT_EQ(RychlostNavestiMs, 22);
  EXPECT_EQ(NavestDleRychlosti(1, 22, 2), "40");
  Cesta(50, 50, 2, k40 | k80 | k100);
  EXPECT_EQ(DelkaCestyARychlost(1), 1000);
  EXPECT_EQ(NavestDleRychlosti(1, 22, 2), "80");
}

TEST_P(NavestiEdice, WithoutATrainRouteTheMeasureIsNoneAndTheSpeedByteStays) {
  Cesta(50, 50, 2, k40);
  HlavniNavestidla[1].OdkazCesty = 2001;  // a shunting route
  RychlostNavestiMs = 17;
  RychlostCestyKmH = 40;
  EXPECT_EQ(DelkaCestyARychlost(1), 0);
  EXPECT_EQ(RychlostCestyKmH, 160);
  EXPECT_EQ(RychlostNavestiMs, 17);
}

// A long route: the aspect by the speed in m/s against the signal's
// capability bits; "T0" wherever the signal cannot show the speed.
TEST_P(NavestiEdice, ALongRoutesAspectBySpeedAndCapabilities) {
  const uint16_t vsechny = k40 | k60 | k80 | k100 | k120;
  const struct {
    int v;
    uint16_t f;
    const char* navest;
  } pripady[] = {
      {0, vsechny, "00"}, {6, k40, "40"},        {11, k40, "40"},       {8, 0, "T0"},           {17, k40 | k60, "60"},
      {17, k60, "T0"},    {22, k80, "80"},       {22, k40 | k60, "T0"}, {28, k100, "A0"},       {28, k80, "T0"},
      {33, k120, "C0"},   {33, k100, "T0"},      {39, vsechny, "T0"},   {44, vsechny, "T0"},
  };
  for (const auto& p : pripady) {
    Cesta(60, 60, 0, p.f);
    EXPECT_EQ(NavestDleRychlosti(1, p.v, 2), p.navest) << p.v << " m/s, bits " << p.f;
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, NavestiEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

// A short route whose pieces allow more than 40 km/h, from a signal that
// cannot show that speed but shows 60 or 80: the universal program steps up
// to what the signal shows, the editions keep 40 km/h.
TEST(NavestiKratkeCesty, TheEditionsShowNoIntermediateSpeed) {
  const struct {
    uint16_t kod;  // speed code of the pieces: 2 80 km/h, 4 100 km/h
    uint16_t f;
    const char* dalsi;
    char shared, edice;
  } pripady[] = {
      {2, k40 | k60, "60", '6', '4'},
      {4, k40 | k60, "A0", '6', '4'},
      {4, k40 | k60 | k80, "A0", '8', '4'},
      // The signal shows the route's own speed: the same in every build.
      {2, k40 | k80, "A0", '8', '8'},
  };
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    ProfilVTestu profil(*p);
    for (const auto& c : pripady) {
      VynulujStavVsech();
      MezDelkyCesty = 1000;
      HlavniNavestidla.Alokuj(2);
      KolejoveDily.Alokuj(2);
      KolejoveDily[1].Delka = KolejoveDily[2].Delka = 20;
      KolejoveDily[1].Priznaky = KolejoveDily[2].Priznaky = c.kod;
      SeznamCestV[1] = std::string("3001400140025001") + char(1) + char(44) + '2';
      HlavniNavestidla[1].OdkazCesty = 1001;
      HlavniNavestidla[1].Priznaky = c.f;
      HlavniNavestidla[1].DalsiNavestidlo = 1002;
      HlavniNavestidla[1].Navest = "00";
      StavNavestidla(1, c.dalsi, 0);
      EXPECT_EQ(HlavniNavestidla[1].Navest.Znak(1), p->edice ? c.edice : c.shared)
          << p->program << ", code " << c.kod << ", bits " << c.f << ", next " << c.dalsi;
    }
  }
  VynulujStavVsech();
}

}  // namespace
