// telvo9's sample area played from every even start hour to midnight, as a
// user plays it (tests/lifecycle/cely_den.h): the hour's start situation and
// the run schedule as the program places them, the routes set where trains
// wait, and what the area's data asks of its signalman done with the
// panel's commands. From every start every train of the day leaves the area
// in time, every engine and set is taken, the tracks are empty at midnight
// and no point is lost.
#include <gtest/gtest.h>

#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "movement/stav.h"
#include "tests/lifecycle/cely_den.h"

namespace {

class Telvo9Den : public ::testing::TestWithParam<int>, protected celyden::CelyDen {
 protected:
  void TearDown() override { Ukonci(); }

  // Lesany's tasks beside the routes, as OBJEKTY.txt describes them.
  void UlohyLesan() {
    // The set of 45105 comes onto track 3 at 15:00 as a shunting unit; the
    // signalman makes it the train with PD>VLAK. Track 3 is kept free for
    // it from 14:20.
    const long b3 = Kolej("B3");
    signalista.kolejPovolena = [b3](long kolej, long) { return kolej != b3 || Ted() < 14 * 60 + 20 || Ted() > 15 * 60; };
    ulohy.push_back([this, b3] {
      const std::string p = StanicniKoleje[b3].Popisek.str();
      if (p.size() == 7 && p.substr(0, 2) == "#=" && celyden::CisloBehu(CtiCislo(p.substr(2))) == "45105")
        PovelKoleje(b3, 7);
    });
    // On weekdays 2411 takes a second engine at Lesany: it waits in the
    // siding from 17:00; once 2411 stands on a track there, the signalman
    // brings it to the train's head with a shunting route from BSe1 and
    // couples it with PŘIVĚS. The train's exit route waits for it.
    const long vlecka = Okno("Bvlečka"), bse1 = SeradovaciNavestidlo("BSe1");
    auto kolej2411 = [] {
      for (long k = 1; k <= StanicniKoleje.Pocet(); ++k)
        if (StanicniKoleje[k].Jmeno.Znak(1) == 'B' && celyden::CisloBehu(StanicniKoleje[k].Vlak) == "2411") return k;
      return 0L;
    };
    signalista.drzeno = [kolej2411](long n) {
      const long k = kolej2411();
      return k != 0 && StanicniKoleje[k].Sousede[3] == 1000 + n && Vlaky[StanicniKoleje[k].Vlak].PocetLokomotiv < 2 &&
             celyden::CekaSkupina(" 2411");
    };
    ulohy.push_back([this, kolej2411, vlecka, bse1] {
      const long k = kolej2411();
      if (k == 0) return;
      const TStanicniKolej& t = StanicniKoleje[k];
      const TVlak& v = Vlaky[t.Vlak];
      if (OknaVlaku[vlecka].Popisek.view() == "*= 2411" && SeradovaciNavestidla[bse1].OdkazCesty == 0 &&
          (v.Priznaky & 0x10))
        CestaPosunu(uint16_t(2000 + bse1), t.Sousede[0]);
      if (t.Popisek.view() == "@*= 2411" && !(v.Priznaky & 0x08) &&
          !(KolejoveDily[DejPrvekKoleje(k)].Priznaky & 0x6000))
        PovelKoleje(k, 10);
    });
  }
};

TEST_P(Telvo9Den, KazdyVlakDneProjedeAOdjede) {
  Spust(kProfilTelvo9, GetParam());
  if (HasFatalFailure()) return;
  UlohyLesan();
  Dohraj();
  OverVlaky();
  OverSkupiny();
  OverKoleje();
  EXPECT_TRUE(Srazky().empty());
  if (HasFailure()) ADD_FAILURE() << Prubeh();
}

INSTANTIATE_TEST_SUITE_P(SudeHodiny, Telvo9Den, ::testing::Values(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22),
                         [](const ::testing::TestParamInfo<int>& i) { return "Start" + std::to_string(i.param); });

// 45103, formed at Lesany, leaves toward Dolany at 10:40: its engine and
// then its load come onto track 4 by the run schedule at 10:01, the engine
// at the load's west end, so that the train takes it and leaves once its
// route is set. A run started at 10:00 has them as a run started at 08:00.
class Telvo9Start10 : public Telvo9Den {};

TEST_P(Telvo9Start10, Vlak45103OdjedeSeZatziALokomotivou) {
  Spust(kProfilTelvo9, GetParam());
  if (HasFatalFailure()) return;
  UlohyLesan();
  Dohraj("10:01:30");
  bool lokomotiva = false, zatez = false;
  for (const auto& z : ZpravyObsluze) {
    lokomotiva |= z.view().rfind("10:01:00 VE ST.Les NA KOL.4 LOK.PRO 45103 ", 0) == 0;
    zatez |= z.view() == "10:01:00 VE ST.Les NA KOL.4 ZÁTĚŽ PRO VL.45103";
  }
  EXPECT_TRUE(lokomotiva);
  EXPECT_TRUE(zatez);
  Dohraj("11:05:00");
  const celyden::TVlakDne& v = vlaky_["45103"];
  EXPECT_EQ(v.prisel, 10 * 60 + 1);
  EXPECT_EQ(v.jak, "odjel");
  EXPECT_GE(v.odesel, 10 * 60 + 40);
  EXPECT_LE(v.odesel, 10 * 60 + 44 + celyden::kOkraj);
  OverSkupiny();
  EXPECT_TRUE(Srazky().empty());
  if (HasFailure()) ADD_FAILURE() << Prubeh();
}

INSTANTIATE_TEST_SUITE_P(Rozpis, Telvo9Start10, ::testing::Values(8, 10),
                         [](const ::testing::TestParamInfo<int>& i) { return "Start" + std::to_string(i.param); });

}  // namespace
