// The keys F1, F2, F3, F7 and F9 at the last mouse position: which element
// they describe and which list they open.
#include <gtest/gtest.h>

#include <string>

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
  static bool Hlaseno() { return KonecHlaseni != kBezCasu; }
};
TEST_F(Klavesy, F1PopiseVlakNaKolejiNaTratiASouhlas) {
  Zapomen();
  PosledniSouhlasInfo = 1;
  Mys(410, 300);
  ZobrazInfoPodKurzorem(1);
  EXPECT_TRUE(Hlaseno());
  EXPECT_EQ(KonecSeznamu, SimulacniCas + 300) << "the timetable view follows";
  EXPECT_EQ(PosledniSouhlasInfo, 0);

  // The track the hover display has just described is skipped.
  Zapomen();
  PosledniOknoKoleje = 1;
  ZobrazInfoPodKurzorem(1);
  EXPECT_FALSE(Hlaseno());
  PosledniOknoKoleje = 0;

  Zapomen();
  Mys(115, 198);
  ZobrazInfoPodKurzorem(1);
  EXPECT_TRUE(Hlaseno());
  EXPECT_EQ(KonecSeznamu, SimulacniCas + 300);

  // A consent box shows its line only while it shows a request.
  Zapomen();
  Mys(610, 100);
  ZobrazInfoPodKurzorem(1);
  EXPECT_FALSE(Hlaseno());
  Souhlasy[1].Priznaky |= 0x01;
  Souhlasy[1].Nabidky[0] = Vlak("1234", "0730", "Os", 'A', 'B', ' ', 'S', "A0000B0500");
  ZobrazInfoPodKurzorem(1);
  EXPECT_TRUE(Hlaseno());
  EXPECT_EQ(KonecSeznamu, kBezCasu);
}

TEST_F(Klavesy, F9OteviraMenuRychlostiVlakuNaTrati) {
  Mys(115, 198);
  ZobrazInfoPodKurzorem(2);
  EXPECT_EQ(OtevreneMenu, 7);
  EXPECT_EQ(PrvekMenu, 7002);
  EXPECT_EQ(PoziceMysiPredMenu.X, 114);
  EXPECT_EQ(PoziceMysiPredMenu.Y, 199);
  // A station track's train gets no speed menu.
  PrvekMenu = 0;
  Mys(410, 300);
  ZobrazInfoPodKurzorem(2);
  EXPECT_EQ(PrvekMenu, 0);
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

}  // namespace
