// The route model: filing routes into the slot lists and the searches over
// them.
#include <gtest/gtest.h>

#include <string>

#include "core/sousede.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "interlocking/cesty.h"
#include "interlocking/stav.h"

namespace {

class Cesty : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    VynulujStavZabezpeceni();
    // Main signal 1 faces S (end 2 in slot 2), main signal 2 faces L (end 2
    // in slot 4); shunting signal 3 faces S.
    HlavniNavestidla.Alokuj(2);
    UlozCtyriSlova(5001, 4001, 0, 0, HlavniNavestidla[1]);
    UlozCtyriSlova(0, 4009, 6001, 4002, HlavniNavestidla[2]);
    HlavniNavestidla[2].Priznaky = 0x80;
    SeradovaciNavestidla.Alokuj(3);
    UlozCtyriSlova(7001, 4003, 0, 0, SeradovaciNavestidla[3]);
    // Pieces with speed codes 4 (28 m/s), 1 (17), 2 (22); piece 3 is laid
    // against the running direction.
    KolejoveDily.Alokuj(3);
    KolejoveDily[1].Priznaky = 4;
    KolejoveDily[2].Priznaky = 1;
    KolejoveDily[3].Priznaky = 2 | 0x40;
  }
  void TearDown() override {
    VynulujStavJadra();
    VynulujStavZabezpeceni();
    NastavProfil(kProfilDorvik);
  }
  // A queued route: codes, then the start index and the speed as characters.
  static std::string Fronta(const std::string& kody, char start, char rychlost = 22) {
    return kody + start + rychlost;
  }
};

TEST_F(Cesty, RouteTextReplacesTheStartSignalByTheElementInFront) {
  EXPECT_EQ(TextCesty("100140025001\x01\x16"), "400140025001\x01\x16");
  EXPECT_EQ(TextCesty("10024001"), "40024001");
  EXPECT_EQ(TextCesty("20034002"), "40034002");
  EXPECT_EQ(TextCesty("1009"), "0000");  // no such signal
}

TEST_F(Cesty, FilingTakesTheLowestFreeSlot) {
  const std::string cesta = Fronta("1001400140025001", 1);
  EXPECT_EQ(UlozCestuV(cesta), 1);
  EXPECT_EQ(SeznamCestV[1].str(), std::string("4001400140025001") + "\x01\x16" + "2");
  EXPECT_EQ(RychlostCestyV[1], 17);  // groups 2..: pieces 1 (28) and 2 (17)
  EXPECT_EQ(UlozCestuV(cesta), 2);
  EXPECT_EQ(UlozCestuV(cesta), 3);
  SeznamCestV[2] = "*";
  EXPECT_EQ(UlozCestuV(Fronta("10015001", 1)), 2);
  EXPECT_EQ(RychlostCestyV[2], 44);  // no piece after the start
  // Shunting routes end with the character of code 2 and note no speed.
  EXPECT_EQ(UlozCestuH(Fronta("10014001", 1)), 1);
  EXPECT_EQ(SeznamCestH[1].str(), std::string("40014001") + "\x01\x16" + "\x02");
  EXPECT_EQ(UlozCestuP(Fronta("20034002", 3)), 1);
  EXPECT_EQ(SeznamCestP[1].str(), std::string("40034002") + "\x03\x16" + "\x02");
}

TEST_F(Cesty, FullListFilesNothing) {
  for (long s = 1; s <= kSlotuP; ++s) ASSERT_EQ(UlozCestuP(Fronta("20034002", 3)), s);
  EXPECT_EQ(UlozCestuP("20039999"), 0);
  for (long s = 1; s <= kSlotuP; ++s) EXPECT_EQ(SeznamCestP[s].str(), std::string("40034002") + "\x03\x16\x02");
  for (long s = 1; s <= kSlotuV; ++s) SeznamCestV[s] = "x";
  RychlostCestyV[kSlotuV] = 5;
  EXPECT_EQ(UlozCestuV(Fronta("10014001", 1)), 0);
  EXPECT_EQ(RychlostCestyV[kSlotuV], 5);
}

// A route longer than the build's capacity is cut when filed; the appended
// tail character is lost.
TEST_F(Cesty, LongRoutesAreCutToTheCapacity) {
  std::string kody = "1001";
  while (kody.size() < 168) kody += "4001";
  const std::string cesta = Fronta(kody, 1);  // 170 characters
  ASSERT_EQ(UlozCestuV(cesta), 1);
  EXPECT_EQ(SeznamCestV[1].size(), 170u);
  EXPECT_EQ(SeznamCestV[1].Znak(170), 22);
  NastavProfil(kProfilTelvo3U);
  ASSERT_EQ(UlozCestuH(cesta), 1);
  EXPECT_EQ(SeznamCestH[1].size(), 100u);
}

TEST_F(Cesty, RouteEndingOnATurnout) {
  // Filed routes: the end object, before it the last element of the route.
  SeznamCestV[3] = std::string("4001") + "4017" + "5003" + "\x01\x16" + "2";   // 15 characters
  SeznamCestV[5] = std::string("4017") + "5003" + "\x01\x16" + "2";            // 11
  SeznamCestV[7] = std::string("4017") + "500" + "\x01\x16" + "2";             // 10: too short
  EXPECT_EQ(NajdiCestuDoVyhybky(17), 3);
  SeznamCestV[3] = "*";
  EXPECT_EQ(NajdiCestuDoVyhybky(17), 5);
  EXPECT_EQ(NajdiCestuDoVyhybky(1), 0);
  EXPECT_EQ(NajdiCestuDoVyhybky(0), 0);
}

TEST_F(Cesty, RouteOverAReversedPiece) {
  EXPECT_TRUE(CestaPresPrestavenou("400140034002\x01\x16" "2"));
  EXPECT_FALSE(CestaPresPrestavenou("400140024001\x01\x16" "2"));
  EXPECT_FALSE(CestaPresPrestavenou("40034003\x01\x16" "2"));  // two groups only
  EXPECT_FALSE(CestaPresPrestavenou("400140014999\x01\x16" "2"));  // no such piece
}

TEST_F(Cesty, ReferencesNameTheirSlot) {
  EXPECT_EQ(SlotOdkazu(1007), 7);
  EXPECT_EQ(SlotOdkazu(-2040), 40);
  EXPECT_EQ(SlotOdkazu(11003), 3);
  EXPECT_EQ(SlotOdkazu(5060), 60);
  EXPECT_EQ(SlotOdkazu(0), 0);
}

TEST_F(Cesty, ResetFreesEverySlot) {
  UlozCestuV("10014001");
  CilPohybuH[60] = 12;
  PrejezdyCestyP[40] = "AB";
  VynulujSeznamyCest();
  for (const TJizdniCesta& c : SeznamCestV) EXPECT_EQ(c, "*");
  for (const TJizdniCesta& c : SeznamCestP) EXPECT_EQ(c, "*");
  EXPECT_EQ(CilPohybuH[60], 0);
  EXPECT_TRUE(PrejezdyCestyP[40].empty());
}

// A run record is free: empty line, no delay known, speed percentage 100.
TEST_F(Cesty, FreeRunRecord) {
  Vlaky.Alokuj(2);
  Vlaky[2].RadekVlaku = "12345";
  Vlaky[2].Body = 77;
  VynulujVlak(2);
  VynulujVlak(3);  // beyond the array: nothing
  EXPECT_TRUE(Vlaky[2].RadekVlaku.empty());
  EXPECT_EQ(Vlaky[2].Body, 0);
  EXPECT_EQ(Vlaky[2].Priznaky, 1);
  EXPECT_EQ(Vlaky[2].NavaznyVlak, -1);
  EXPECT_EQ(Vlaky[2].PocetLokomotiv, 1);
  EXPECT_EQ(Vlaky[2].Rezerva2, -1);
  EXPECT_EQ(Vlaky[2].Zpozdeni, 1000);
  EXPECT_EQ(Vlaky[2].HlaseneZpozdeni, 1000);
  EXPECT_EQ(Vlaky[2].ProcentoRychlosti, 100);
  EXPECT_EQ(Vlaky[2].PismenoStanice, ' ');
}

}  // namespace
