// The keys F1, F2, F3, F7 and F9 at the last mouse position: which element
// they describe and which list they open; F1 and F9 under every build.
#include <gtest/gtest.h>

#include <string>

#include "../panel/platno_pomoc.h"
#include "core/stav.h"
#include "info_pomoc.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "timetable/stav.h"
#include "ui/info.h"
#include "ui/jizdni_rad.h"
#include "ui/seznamy.h"
#include "ui/stav.h"

namespace {

using oblastvlaku::Vlak;

class Klavesy : public infotest::Info {
 protected:
  void SetUp() override {
    Info::SetUp();
    PripravKlavesy(Vlak("456", "0800", "Os", 'A', 'B', ' ', 'S', "A0000B0501"));
  }
};

// Os 456 from A to B at 08:00, 120 m, 22 m/s, direction S.
std::string Zakladni() { return Vlak("456", "0800", "Os", 'A', 'B', ' ', 'S', "A0000B0501", "22", "12"); }

// F1 and F9 under every build, consent box 1 offering an untimed train but
// showing no request yet.
class KlavesySestaveni : public infotest::InfoSestaveni {
 protected:
  void SetUp() override {
    InfoSestaveni::SetUp();
    PripravKlavesy(Zakladni());
    Souhlasy[1].Nabidky[0] = Vlak("1234", "9999", "Os", 'A', 'B', ' ', 'S', "A0000B0500");
  }
  // The message line shows the text as the build writes it.
  static ::testing::AssertionResult Hlasi(const std::string& text) {
    return panel_test::JakoKresba(0, 566, 399, 587, [&] { Hlaseni(text, 1); });
  }
};

TEST_P(KlavesySestaveni, F1PopiseVlakNaKolejiANaTrati) {
  Zapomen();
  PosledniSouhlasInfo = 1;
  Mys(410, 300);
  ZobrazInfoPodKurzorem(1);
  const std::string naKoleji =
      Podle("\x84 Os 456:120 m,80 km/h,Alf-Bre, ZAST. 0", "\x84 Os 456:120 m,80 km/h,Alf-Bre, ZAST.:0");
  EXPECT_TRUE(Hlasi(naKoleji));
  EXPECT_EQ(KonecSeznamu, SimulacniCas + 300) << "the timetable view follows";
  EXPECT_EQ(PosledniSouhlasInfo, 0);

  // The track the hover display has just described: the universal program
  // skips it, the editions describe it again.
  Zapomen();
  PosledniOknoKoleje = 1;
  ZobrazInfoPodKurzorem(1);
  EXPECT_EQ(Hlaseno(), Edice());
  if (Edice()) {
    EXPECT_TRUE(Hlasi(naKoleji));
  }
  PosledniOknoKoleje = 0;

  Zapomen();
  Mys(115, 198);
  ZobrazInfoPodKurzorem(1);
  EXPECT_TRUE(Hlasi(Podle("\x83 Os 457:80 m,80 km/h,Bre-Alf, ZAST. 0", "\x83 Os 457:80 m,80 km/h,Bre-Alf, ZAST.:0")));
  EXPECT_EQ(KonecSeznamu, SimulacniCas + 300);
}

// F1 and F9 over a consent box show its line only while it shows a request.
TEST_P(KlavesySestaveni, F1AF9NadSouhlasemUkazeNabizenyVlak) {
  Zapomen();
  Mys(610, 100);
  ZobrazInfoPodKurzorem(1);
  EXPECT_FALSE(Hlaseno());
  Souhlasy[1].Priznaky |= 0x01;
  const std::string nabidka = Podle("Mim.Os 1234 : 80 m, 80 km/h, Bre", "Mim.Os 1234 : 79 km/h, 80 m, Bre");
  for (uint8_t rezim : {1, 2}) {
    Zapomen();
    ZobrazInfoPodKurzorem(rezim);
    EXPECT_TRUE(Hlasi(nabidka)) << int(rezim);
    EXPECT_EQ(KonecSeznamu, kBezCasu) << int(rezim);
  }
  Souhlasy[1].Priznaky &= ~0x01;
  Zapomen();
  ZobrazInfoPodKurzorem(1);
  EXPECT_FALSE(Hlaseno());
}

// F9 opens the speed menu of a train on a line track only, and describes
// nothing.
TEST_P(KlavesySestaveni, F9OteviraMenuRychlostiJenNadVlakemNaTrati) {
  Zapomen();
  Mys(410, 300);
  ZobrazInfoPodKurzorem(2);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(PrvekMenu, 0);
  EXPECT_FALSE(Hlaseno());

  Mys(115, 198);
  ZobrazInfoPodKurzorem(2);
  EXPECT_EQ(OtevreneMenu, 7);
  EXPECT_EQ(PrvekMenu, 7002);
  EXPECT_EQ(PoziceMysiPredMenu.X, 114);
  EXPECT_EQ(PoziceMysiPredMenu.Y, 199);
  EXPECT_FALSE(Hlaseno());

  // With a menu open nothing opens and nothing is described.
  OtevreneMenu = 5;
  PrvekMenu = 0;
  ZobrazInfoPodKurzorem(2);
  EXPECT_EQ(PrvekMenu, 0);
  EXPECT_FALSE(Hlaseno());
}

TEST_F(Klavesy, F2PopiseUsekKolejAOkno) {
  Zapomen();
  Mys(121, 200);
  ZobrazInfoObjektu();
  EXPECT_TRUE(Hlaseno());

  // The same track twice: the key clears PosledniOknoKoleje before each.
  Mys(410, 300);
  for (int i = 0; i < 2; ++i) {
    Zapomen();
    PosledniOknoKoleje = 0;
    ZobrazInfoObjektu();
    EXPECT_TRUE(Hlaseno());
    EXPECT_EQ(PosledniOknoKoleje, 1);
  }
  Zapomen();
  ZobrazInfoObjektu();
  EXPECT_FALSE(Hlaseno()) << "the track named by PosledniOknoKoleje";

  Mys(700, 500);
  ZobrazInfoObjektu();
  EXPECT_EQ(PosledniOknoKoleje, 0);
}

TEST_F(Klavesy, F3SeznamTrateASouhlasu) {
  Mys(110, 190);  // line track 1's marker
  struct Pripad {
    uint16_t priznaky;
    const char* spojeniA;
    bool zobrazeno;
  } pripady[] = {
      {0x00, "S001", false},  // no flag bit 0x02..0x10
      {0x02, "S001", true},   // its first end D is no station; A's link names its first section
      {0x02, "", false},      // neither
      {0x06, "", false},      // no end for 0x06
      {0x04, "", true},       // its second end, A
  };
  for (const Pripad& p : pripady) {
    Zapomen();
    TratoveKoleje[1].Priznaky = p.priznaky;
    Stanice[1].Spojeni = p.spojeniA;
    ZobrazSeznamVlakuKoleje();
    EXPECT_EQ(KonecSeznamu != kBezCasu, p.zobrazeno) << p.priznaky << " " << p.spojeniA;
    if (p.zobrazeno) {
      EXPECT_EQ(KonecSeznamu, SimulacniCas + 600);
    }
  }

  // The straight piece of consent box 1: its run-schedule list for 15 s.
  Zapomen();
  KolejoveDily[2].Tvar = "R20";
  Souhlasy[1].Prvek = 4002;
  Mys(KolejoveDily[2].X + 10, KolejoveDily[2].Y);
  ZobrazSeznamVlakuKoleje();
  EXPECT_EQ(KonecSeznamu, SimulacniCas + 150);
  Zapomen();
  Mys(KolejoveDily[2].X + 22, KolejoveDily[2].Y);
  ZobrazSeznamVlakuKoleje();
  EXPECT_EQ(KonecSeznamu, kBezCasu);
}

TEST_F(Klavesy, F7JizdniRadVlakuPodKurzorem) {
  Zapomen();
  Mys(410, 300);
  KlavesaJizdniRadVlaku();
  EXPECT_EQ(KonecSeznamu, SimulacniCas + 300);
  Zapomen();
  Mys(115, 198);
  KlavesaJizdniRadVlaku();
  EXPECT_EQ(KonecSeznamu, SimulacniCas + 300);
  Zapomen();
  Mys(700, 500);
  KlavesaJizdniRadVlaku();
  EXPECT_EQ(KonecSeznamu, kBezCasu);
}

INSTANTIATE_TEST_SUITE_P(Sestaveni, KlavesySestaveni, ::testing::ValuesIn(kProfilySestaveni), JmenoProfilu());

}  // namespace
