// Delay announcements of trains about to enter late.
#include <gtest/gtest.h>

#include <string>

#include "core/vlaky.h"
#include "movement/stav.h"
#include "oblast_vlaku.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Vlak;

class Zpozdeni : public OblastVlaku {
 protected:
  // Three trains at 10:00, 10:05 and 10:10; the first 7 minutes late, the
  // second on time, the third late but not running today.
  void Nacti() {
    const auto v = [](const char* c, const char* t) { return Vlak(c, t, "Os", 'A', 'B', ' ', 'S', "A0301"); };
    ZapisGVD({v("5101", "1000"), v("5103", "1005"), v("5105", "1010"), Vlak("9", "9999", "Os", 'A', 'B', ' ', 'S', "A")});
    Nastaveni[NastMaxZpozdeni] = 0;
    Ted("0900");
    NactiGVD();
    VlakyDne[0].Zpozdeni = 7;
    VlakyDne[2].Zpozdeni = 12;
    VlakyDne[2].JedeDnes = 0;
    UkazatelZpozdeni = 0;
  }
  static void Sekunda(const char* hhmm, int32_t hodiny = 5000) {
    Ted(hhmm, hodiny);
    OhlasZpozdeni();
  }
};

TEST_F(Zpozdeni, KazdyVlakJednouOdDevitiMinutPredVstupem) {
  Nacti();
  Sekunda("0950");
  EXPECT_EQ(DalsiRadekZprav, 1);
  EXPECT_EQ(UkazatelZpozdeni, 0) << "the pointer waits at the train";
  Sekunda("0951");
  EXPECT_EQ(ZpravyObsluze[1], "09:51:00 ZPOŽDĚNÍ: VL.5101 +7 MIN.");
  EXPECT_EQ(UkazatelZpozdeni, 1);
  // 5103 has no delay, 5105 does not run: passed over without a word.
  Sekunda("0956");
  Sekunda("1001");
  EXPECT_EQ(DalsiRadekZprav, 2);
  EXPECT_EQ(UkazatelZpozdeni, 0) << "round to the first timed line";
}

TEST_F(Zpozdeni, VOblastiNeboVPrvnichSekundachBehuNic) {
  Nacti();
  Sekunda("0955", 700);
  EXPECT_EQ(DalsiRadekZprav, 1);
  EXPECT_EQ(UkazatelZpozdeni, 1) << "passed without an announcement";
  Nacti();
  StanicniKoleje[1].Vlak = 1;
  Vlaky[1].RadekVlaku = oblastvlaku::Radek(" 5101 1000");
  Sekunda("0955");
  EXPECT_EQ(DalsiRadekZprav, 1);
}

TEST_F(Zpozdeni, PriStartuVsechnyBlizkeZpozdene) {
  Nacti();
  VlakyDne[1].Zpozdeni = 20;  // 10:25 is 55 minutes ahead: too far to announce
  Ted("0930");
  VypisZpozdeniPriStartu();
  EXPECT_EQ(DalsiRadekZprav, 2);
  EXPECT_EQ(ZpravyObsluze[1], "09:30:00 ZPOŽDĚNÍ: VL.5101 +7 MIN.");
  // And once more when its window comes.
  Sekunda("0951");
  EXPECT_EQ(DalsiRadekZprav, 3);
}

}  // namespace
