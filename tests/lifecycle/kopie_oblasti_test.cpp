// Copies of the sample area under the area codes that have fixed waiting
// sets, fixed track orders or rules of their own at the start: each starts
// from its settings panel and runs, whether or not its data has the
// windows and pieces those tables name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "platform/drive.h"
#include "tests/lifecycle/kopie_oblasti.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/stav.h"
#include "timetable/cas.h"
#include "timetable/start.h"
#include "ui/telvo.h"

namespace {

class KopieOblasti : public telvotest::TelvoBehTest, public ::testing::WithParamInterface<const char*> {
 protected:
  KopieOblasti() : TelvoBehTest("2718") {}
};

TEST_P(KopieOblasti, StartujeABezi) {
  const std::string kod = GetParam();
  // An area that starts by the hour gets an empty section for the start
  // hour: its data check wants the file.
  const bool dleHodiny = JeKodVSeznamu(OblastiSituaciDleHodiny, kod);
  kopieoblasti::KopirujPodKodem(adresar_.Cesta(), kod, dleHodiny ? "@08\r\nB1,5108\r\n@09\r\nB1,5108\r\n" : "");
  if (HasFatalFailure()) return;
  ::setenv("SIM_START", "2026-03-02 09:15:00", 1);
  Spust();
  ASSERT_EQ(KodOblasti, kod);
  ASSERT_EQ(CekaNaStart, 1) << "the data check let the copy through";
  Klikni(Telvo->Button1);
  plat::drive::Wait(0);
  ASSERT_EQ(CekaNaStart, 0);
  // An area that starts by the hour starts on a whole hour, from its file;
  // the others at the minute, from the timetable (45107 from Lesná at
  // 09:10), with extra trains where the area's rule admits them.
  const std::string zacatek = CasHHMM;
  EXPECT_EQ(zacatek.substr(2), dleHodiny ? "00" : "15");
  int behu = 0;
  for (long i = 1; i <= Vlaky.Pocet(); ++i) behu += !Vlaky[i].RadekVlaku.empty();
  EXPECT_GT(behu, 0) << "the start placed no train";
  // Two simulated minutes of the run, every step of the tick included.
  const int32_t start = SimulacniCas;
  for (int s = 0; s < 120; ++s) plat::drive::Wait(1000);
  EXPECT_TRUE(Telvo->Timer6.Enabled());
  EXPECT_GE(SimulacniCas - start, 1150);
  EXPECT_EQ(CasHHMM, PrictiMinuty(zacatek, 2));
}

INSTANTIATE_TEST_SUITE_P(KodyPevnychTabulek, KopieOblasti,
                         ::testing::Values("00", "01", "02", "2N", "03", "3N", "3U", "04", "05", "08", "GW", "11",
                                           "14"),
                         [](const auto& i) { return std::string(i.param); });

// The sample area under a code that starts by the hour, started at 08:30
// on a Monday: the start takes the hour 08 and places exactly its section
// of the file, nothing from the timetable and no extra trains.
class SituaceDleHodiny : public telvotest::TelvoBehTest {
 protected:
  SituaceDleHodiny() : TelvoBehTest("2718") {}
  static long Kolej(const char* jmeno) { return NajdiPodleJmena('V', jmeno); }
};

TEST_F(SituaceDleHodiny, StartUmistiPraveSekciSveHodiny) {
  kopieoblasti::KopirujPodKodem(adresar_.Cesta(), "08",
                                "@06\r\nA2,902\r\n"
                                "@08\r\n"
                                "A1,121\r\n"          // Ex 121 from Zálesí, left Modrava at 07:30
                                "B2,*1201\r\n"        // the set of Sp 1201 (Mondays to Thursdays)
                                "Bsklad,*5108\r\n"    // the set of Os 5108 in the window
                                "A3,902,7\r\n"        // Sundays only
                                "B4,902,1\r\n"        // Mondays: R 902, left Vidly at 06:17
                                "\r\n"
                                "B3,1201\r\n"         // after the empty line
                                "@10\r\nB1,45107\r\n");
  if (HasFatalFailure()) return;
  ::setenv("SIM_START", "2026-03-02 08:30:00", 1);
  Spust();
  ASSERT_EQ(CekaNaStart, 1);
  Klikni(Telvo->Button1);
  plat::drive::Wait(0);
  ASSERT_EQ(CekaNaStart, 0);
  EXPECT_EQ(CasHHMM, "0800");
  EXPECT_EQ(ReferencniHodina, 24);
  EXPECT_EQ(BezTrestuZpozdeni, 0);

  // The two trains, each on its track, late by the minutes from its
  // departure to 08:00; no other run.
  struct Vlak {
    const char* cislo;
    const char* kolej;
    int zpozdeni;
  };
  const Vlak vlaky[] = {{"  121", "A1", 30}, {"  902", "B4", 103}};
  int behu = 0;
  for (long i = 1; i <= Vlaky.Pocet(); ++i) behu += !Vlaky[i].RadekVlaku.empty();
  EXPECT_EQ(behu, 2);
  for (const Vlak& v : vlaky) {
    const TStanicniKolej& k = StanicniKoleje[Kolej(v.kolej)];
    ASSERT_TRUE(JeZaznamVlaku(k.Vlak)) << v.kolej;
    const TVlak& beh = Vlaky[k.Vlak];
    EXPECT_EQ(beh.RadekVlaku.view().substr(0, 5), v.cislo) << v.kolej;
    EXPECT_EQ(k.Popisek.view(), "@") << v.kolej;
    EXPECT_EQ(beh.Poloha, 5000 + Kolej(v.kolej)) << v.kolej;
    EXPECT_EQ(beh.Zpozdeni, v.zpozdeni) << v.cislo;
    EXPECT_EQ(beh.HlaseneZpozdeni, v.zpozdeni) << v.cislo;
  }

  // The waiting sets: on B2 and in the window.
  const TStanicniKolej& b2 = StanicniKoleje[Kolej("B2")];
  EXPECT_EQ(b2.Popisek.view(), "*= 1201");
  EXPECT_EQ(b2.ObsazenaDelka, 2);
  EXPECT_EQ(b2.Pobyt, 100);
  EXPECT_EQ(b2.Vlak, 0);
  EXPECT_EQ(OknaVlaku[NajdiPodleJmena('M', "Bsklad")].Popisek.view(), "*= 5108");

  // Nothing else: not the Sunday record, not the record after the empty
  // line, not the other hours.
  for (const char* jmeno : {"A2", "A3", "A4", "A4a", "B1", "B1a", "B3"}) {
    const TStanicniKolej& k = StanicniKoleje[Kolej(jmeno)];
    EXPECT_TRUE(k.Popisek.empty()) << jmeno << ": " << k.Popisek.view();
    EXPECT_EQ(k.Vlak, 0) << jmeno;
  }
  for (long w = 1; w <= OknaVlaku.Pocet(); ++w)
    if (OknaVlaku[w].Jmeno.view() != "Bsklad") {
      EXPECT_TRUE(OknaVlaku[w].Popisek.empty()) << OknaVlaku[w].Jmeno.view();
    }
}

}  // namespace
