// The sample area "09" of telvo9 loaded by the editions' loader, checked
// against the object list beside its data, and its routes walked over the
// links the loader derived.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kontrola.h"
#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "interlocking/automatika_telvo.h"
#include "interlocking/stav.h"
#include "tests/core/cesty_oblasti.h"
#include "tests/core/denik_zachyceni.h"
#include "tests/core/objekty.h"
#include "tests/profil_vtestu.h"

namespace {

using namespace cestyoblasti;

const std::string kOblast09 = std::string(SIM_SOURCE_DIR) + "/data/telvo9/";

class Oblast09 : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    KodOblasti = "09";
    AdresarDat = kOblast09;
    NastavPromenneOblasti("09");
    ASSERT_TRUE(NactiTopologii());
  }
  void TearDown() override {
    VynulujStavJadra();
    VynulujStavZabezpeceni();
  }

  ProfilVTestu profil_{kProfilTelvo9};
  ZachycenyDenik denik_;
};

TEST_F(Oblast09, ArraysAndLinksAsTheObjectListGivesThem) {
  const std::string seznam = objekty::NactiSoubor(kOblast09 + "OBJEKTY.txt");
  objekty::OverPocty(seznam);
  EXPECT_EQ(objekty::OverOdvozeneVazby(seznam), 6 + 3 + 2);
  EXPECT_EQ(DoplnkyNavestidel.Pocet(), HlavniNavestidla.Pocet());
  // A well-formed area loads without a single diary line.
  EXPECT_TRUE(denik_.Radky().empty()) << denik_.Radky().front();
}

// The rest of what OBJEKTY.txt says about the loaded records.
TEST_F(Oblast09, RecordsAsTheObjectListDescribesThem) {
  // "Speed +221 ...: 28 m/s on A1, B1 and B2, 17 m/s on A2, B3, B4"; the
  // piece of flag 2 in front of B4's signal gives no time mark.
  const uint16_t rychlosti[] = {28, 17, 28, 28, 17, 17};
  for (long k = 1; k <= 6; ++k) {
    EXPECT_EQ(StanicniKoleje[k].Rychlost, rychlosti[k - 1]) << "track " << k;
    EXPECT_EQ(StanicniKoleje[k].CasPrijezdu, 0) << "track " << k;
  }
  EXPECT_EQ(KolejoveDily[20].PriznakyDilu, 2);
  EXPECT_EQ(StanicniKoleje[3].Priznaky, 0x103);
  EXPECT_EQ(StanicniKoleje[5].Jmeno, "B3");
  EXPECT_EQ(StanicniKoleje[5].Priznaky, 0x12);
  // Stations, their positions and their links.
  EXPECT_EQ(PosledniPismenoStanice, 'B');
  for (const TStanice& s : Stanice) EXPECT_EQ(s.PismenoZa, ' ');
  const int32_t polohy[] = {10000, 14000, 6500, 19000};
  for (long s = 1; s <= 4; ++s) EXPECT_EQ(Stanice[s].Poloha, polohy[s - 1]) << "station " << s;
  EXPECT_EQ(Stanice[2].Spojeni, "A0403");
  EXPECT_EQ(Stanice[4].Spojeni, "L007");
  // Main signals: the flag words at load; no second-word bit in an edition.
  const uint16_t priznaky[] = {0x19, 0xd9, 0xc3, 0x59, 0x41, 0x99, 0x19, 0xd9,
                               0xd9, 0xc1, 0xc0, 0x59, 0x59, 0x41, 0x99};
  for (long i = 1; i <= 15; ++i) {
    EXPECT_EQ(HlavniNavestidla[i].Priznaky, priznaky[i - 1]) << HlavniNavestidla[i].Jmeno.view();
    EXPECT_EQ(HlavniNavestidla[i].Priznaky2, 0) << HlavniNavestidla[i].Jmeno.view();
    EXPECT_EQ(DoplnkyNavestidel[i].Pismeno, '@');
  }
  EXPECT_EQ(PocetKrizku, 0);
  const char* jmena[] = {"BSe1", "BSe2", "ASe1"};
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(SeradovaciNavestidla[i].Jmeno, jmena[i - 1]);
  // Line tracks: turnable, flag 0x40 on the line to Hrabová; side records
  // without stop counts.
  for (long t = 1; t <= 3; ++t) {
    EXPECT_EQ(TratoveKoleje[t].Stav, 0x80) << "line track " << t;
    EXPECT_EQ(DoplnkyTrati[t].Trida, 1000) << "line track " << t;
    EXPECT_EQ(DoplnkyTrati[t].ZastavkyPrvni + DoplnkyTrati[t].ZastavkyDruhy, 0) << "line track " << t;
  }
  EXPECT_EQ(TratoveKoleje[3].Priznaky, 0x40);
  EXPECT_EQ(DoplnkyTrati[3].RychlostPrvniho, 22);
  // The halt, the restricted section with its gradient.
  EXPECT_EQ(Useky[5].Priznaky, 1);
  EXPECT_EQ(Useky[4].Priznaky, 0x100);
  EXPECT_EQ(Useky[4].Sklon, 5);
  // The crossing on Borová's exit, the exit piece under the window, the
  // consent boxes, the post of the siding and the gauge.
  EXPECT_EQ(KolejoveDily[8].Prestavniky[1], 1);
  EXPECT_EQ(Prejezdy[1].Jmeno, "APZ1");
  EXPECT_EQ(KolejoveDily[1].Priznaky, 4 | 0x80);
  EXPECT_EQ(DejPrvekPopisku(2), 1);
  EXPECT_EQ(Souhlasy[1].Priznaky, 0);
  EXPECT_EQ(Souhlasy[2].Priznaky, 0x80);
  EXPECT_EQ(Souhlasy[2].Trat, 3);
  EXPECT_EQ(Souhlasy[2].Prvek, 4029);
  EXPECT_EQ(Stavedla[1].TextNavestidla, "101440224025402840302001");
  EXPECT_EQ(Stavedla[1].KodKonce1, 5005);
  EXPECT_EQ(Stavedla[1].PrvekKonce2, 18);
  EXPECT_EQ(TabulkaG[1].Prvek, 30);
  EXPECT_EQ(TabulkaG[1].Okno, 1);
  EXPECT_EQ(VariantniBody[1].Druh, 'S');
  EXPECT_EQ(Prestavniky[9].Jmeno, "B7");
  EXPECT_EQ(VazbyPrestavniku[9].Dil, 27);
  EXPECT_EQ(Napoveda.Radky[0].view().substr(0, 9), "Oblast 09");
}

// Every route that OBJEKTY.txt lists is a walk the route search can make.
TEST_F(Oblast09, RoutesOfTheObjectList) {
  const Cesta cesty[] = {
      {"AS -> A1", 1001, "30024001400240045001", 'V'},
      {"AS -> A2", 1001, "30024001400340055002", 'V'},
      {"AL -> A1", 1006, "30034008400640045001", 'V'},
      {"AL -> A2", 1006, "30034008400740055002", 'V'},
      {"BS -> B1", 1007, "300540094010401340175003", 'V'},
      {"BS -> B2", 1007, "3005400940114012401540195004", 'V'},
      {"BS -> B3", 1007, "300540094010401440185005", 'V'},
      {"BL -> B1", 1015, "3006402940274025402140175003", 'V'},
      {"BL -> B2", 1015, "3006402940274026402340195004", 'V'},
      {"BL -> B3", 1015, "3006402940274025402240185005", 'V'},
      {"BL -> B4", 1015, "3006402940274026402440205006", 'V'},
      {"AL1 -> line 1", 1002, "40044002400130026001", 'V'},
      {"AS1 -> line 2 over the crossing", 1004, "40044006400830036002", 'V'},
      {"BL2 -> line 2", 1009, "4019401540124011400930056002", 'V'},
      {"BS1 -> line 3", 1012, "4017402140254027402930066003", 'V'},
      {"BS3 -> the siding", 1014, "401840224025402840307001", 'P'},
      {"BSe1 -> B1", 2001, "403040284025402140175003", 'P'},
      {"BSe2 out of B4", 2002, "4020402440264027402930066003", 'P'},
  };
  for (const Cesta& c : cesty) EXPECT_EQ(Projdi(c.start, c.retezec, c.rezim), "") << c.popis << ": " << c.retezec;
  // No train route into B4 from Borová: its east end has a shunting signal.
  EXPECT_NE(Projdi(1007, "3005400940114012401640205006", 'V'), "");
  // The post's area is the way into the siding.
  EXPECT_EQ(std::string(Stavedla[1].TextNavestidla.view()).substr(4, 16), "4022402540284030");
}

// The sums compiled into telvo9 are those of the sample area's files, the
// wide layout absent (0).
TEST_F(Oblast09, CompiledInSumsAreThoseOfTheSampleFiles) {
  NactiOcekavaneSoucty();
  const char* soubory[] = {"GVD_09.DAT", "TOPO09.DAT", "TITL09.JPG", "SITU09.TXT", "HDKV09.TXT", "SO960_09.DAT"};
  for (long i = 1; i <= 6; ++i) {
    EXPECT_EQ(OcekavaneSoucty[i], SpocitejSoucetSouboru(kOblast09 + soubory[i - 1])) << soubory[i - 1];
    EXPECT_EQ(OcekavaneSoucty[i] != 0, i != 6) << soubory[i - 1];
  }
}

// The sample's automatic route-setting table as OBJEKTY.txt gives it.
TEST_F(Oblast09, AutomaticRouteSettingTable) {
  NactiTabulkuAS();
  const std::vector<int16_t> bs = {4009, 4010, 4013, 4017, 5003};
  const std::vector<int16_t> bl = {4029, 4027, 4025, 4021, 4017, 5003};
  for (const auto& [n, kody] : {std::pair{7L, bs}, std::pair{15L, bl}}) {
    EXPECT_EQ(DoplnkyNavestidel[n].Pismeno, 'B');
    const int16_t* skupina = DoplnkyNavestidel[n].Skupiny['B' - 'A'];
    EXPECT_EQ(std::vector<int16_t>(skupina + 1, skupina + 1 + skupina[0]), kody);
  }
  for (char s = 'A'; s <= 'Z'; ++s) EXPECT_EQ(AutomatikaStanic[s], s == 'B' ? 1 : 0) << s;
}

}  // namespace
