// Time arithmetic on HHMM texts and the operating days of a timetable line.
#include "timetable/cas.h"

#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "timetable/stav.h"

namespace {

// The sum wraps round the day in both directions: 0005 less 10 minutes is -5, which becomes 1435,
// or 2355. A fifth character is ignored, so "07305" counts as 0730.
TEST(Cas, PrictiMinutyModuloDen) {
  struct Pripad {
    const char* cas;
    int32_t minuty;
    const char* vysledek;
  } pripady[] = {{"2350", 25, "0015"}, {"0005", -10, "2355"}, {"0730", 0, "0730"},
                 {"0000", -1440, "0000"}, {"1200", 1440, "1200"}, {"07305", 1, "0731"}};
  for (const Pripad& p : pripady) EXPECT_EQ(PrictiMinuty(p.cas, p.minuty), p.vysledek) << p.cas << " " << p.minuty;
}

// The result is b minus a, folded by a whole day into -719 to 720. From 0000, 1200 stays 720, but
// 1201 would be 721 and becomes -719.
TEST(Cas, RozdilMinutSkladaDoMinus719Az720) {
  struct Pripad {
    const char* a;
    const char* b;
    int32_t rozdil;
  } pripady[] = {{"2350", "0010", 20}, {"0010", "2350", -20}, {"0000", "1200", 720},
                 {"0000", "1201", -719}, {"1000", "1000", 0}, {"09305", "1000", 30}};
  for (const Pripad& p : pripady) EXPECT_EQ(RozdilMinut(p.a, p.b), p.rozdil) << p.a << " " << p.b;
}

TEST(Cas, JeCasHHMMJenCtyriCislice) {
  EXPECT_TRUE(JeCasHHMM("0000"));
  EXPECT_TRUE(JeCasHHMM("235912"));
  for (const char* t : {"****", "    ", "", "12:3", "9 99"}) EXPECT_FALSE(JeCasHHMM(t)) << t;
}

class DnyProvozu : public ::testing::Test {
 protected:
  // JedeVDen works with the global RandSeed and ReferencniHodina, so each test starts from reset
  // state.
  void SetUp() override {
    VynulujStavJadra();
    VynulujStavJizdnihoRadu();
  }
};

TEST_F(DnyProvozu, KazdyKodProKazdyDen) {
  // Days 1..7 (Monday first) on which each code runs.
  struct Kod {
    char kod;
    const char* dny;
  } kody[] = {{' ', "1234567"}, {'1', "1"},      {'4', "4"},      {'7', "7"},      {'8', "12345"},
              {'9', "67"},      {'A', "123456"}, {'B', "123457"}, {'C', "135"},    {'D', "246"},
              {'E', "234567"},  {'F', "134567"}, {'G', "124567"}, {'H', "123567"}, {'I', "123467"},
              {'M', "56"},      {'W', "12347"},  {'X', "1234"},   {'Z', ""},       {'0', ""}};
  for (const Kod& k : kody) {
    std::string dny, bezLosovani;
    for (uint8_t d = 1; d <= 7; ++d) {
      // Both functions must agree here: the blank line gives JedeVDen no evening departure that
      // would shift the day.
      if (JedeVDen(d, k.kod, "", 1)) dny += char('0' + d);
      if (JedeKodVDen(d, k.kod, 1)) bezLosovani += char('0' + d);
    }
    EXPECT_EQ(dny, k.dny) << "code '" << k.kod << "'";
    EXPECT_EQ(bezLosovani, k.dny) << "code '" << k.kod << "'";
  }
}

TEST_F(DnyProvozu, NaVyzadaniJenSPriznakemAKazdeVolaniJednoLosovani) {
  RandSeed = 777;
  EXPECT_TRUE(JedeVDen(1, 'P', "", 1));
  EXPECT_FALSE(JedeVDen(1, 'P', "", 0));
  // Code W does not depend on the flag, only on the day: it runs on 7 and not on 5.
  EXPECT_TRUE(JedeVDen(7, 'W', "", 0));
  EXPECT_FALSE(JedeVDen(5, 'W', "", 0));
  // Four calls, whatever their codes: four draws of the one generator.
  uint32_t s = 777;
  // One step of the generator, modulo 2^32 through unsigned overflow. A draw skipped for a code
  // that does not need it would leave RandSeed behind s.
  for (int i = 0; i < 4; ++i) s = s * 134775813u + 1u;
  EXPECT_EQ(RandSeed, s);
  // The test alone draws nothing.
  EXPECT_TRUE(JedeKodVDen(1, 'P', 1));
  EXPECT_FALSE(JedeKodVDen(1, 'P', 0));
  EXPECT_TRUE(JedeKodVDen(2, '8', 0));
  EXPECT_EQ(RandSeed, s);
}

TEST_F(DnyProvozu, VecerniVlakPodleDnePredNocniHodinouStartu) {
  std::string radek(143, ' ');
  // The departure time sits at offsets 6 to 9 of the line. Its hour, 22, is above the reference
  // hour 5, so the day before decides.
  radek.replace(6, 4, "2210");
  ReferencniHodina = 5;
  EXPECT_TRUE(JedeVDen(6, '5', radek, 1));   // Saturday night counts as Friday's
  EXPECT_TRUE(JedeVDen(1, '7', radek, 1));   // Monday back to Sunday
  radek.replace(6, 4, "0410");
  EXPECT_FALSE(JedeVDen(6, '5', radek, 1));  // 04 is not above 5
  // No hour is above 24, so Saturday stays Saturday and code 5 does not run.
  ReferencniHodina = 24;
  radek.replace(6, 4, "2210");
  EXPECT_FALSE(JedeVDen(6, '5', radek, 1));
}

}  // namespace
