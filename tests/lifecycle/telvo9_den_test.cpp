// telvo9's sample area played as a user plays it (tests/lifecycle/cely_den.h)
// from every start hour its settings panel offers (the even hours, at
// minute 0), on each kind of day its timetable tells apart (weekdays, when
// 2404 runs and 2411 takes its second engine, and the weekend) and with
// two seeds (the trains on demand): the hour's start situation and the run
// schedule as the program places them, the routes set where trains wait,
// and what the area's data asks of its signalman done with the panel's
// commands. From every start every train leaves the area in time and no
// station before its time, every engine and set is taken, the tracks are
// empty at midnight and no point is lost. A few starts of each day play to
// midnight, the others their first three hours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "movement/stav.h"
#include "tests/lifecycle/cely_den.h"

namespace {

template <class Parametr>
class Telvo9 : public ::testing::TestWithParam<Parametr>, protected celyden::CelyDen {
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

class Telvo9Den : public Telvo9<celyden::TPripadDne> {
 protected:
  // The push-pull trains' turns at Lesany as OBJEKTY.txt gives them: 2403
  // arrives at 08:05 and leaves as 2406 at 08:30, 2407 arrives at 12:05 and
  // leaves as 2408 at 12:10. Where the part played saw the turn, the train
  // left no earlier.
  void OverObratyLesan() {
    const struct {
      const char *prijede, *odjede;
      int32_t odjezd;
    } obraty[] = {{"2403", "2406", 8 * 60 + 30}, {"2407", "2408", 12 * 60 + 10}};
    for (const auto& o : obraty) {
      const celyden::TVlakDne& v = vlaky_[o.prijede];
      if (v.jak.rfind(std::string("pokračuje jako ") + o.odjede, 0) != 0) continue;
      for (const auto& [stanice, kdy] : vlaky_[o.odjede].odjezdy) {
        if (stanice != 'B') continue;
        EXPECT_GE(kdy, o.odjezd) << o.odjede << " left Lesany at " << celyden::TextMinuty(kdy) << ", " << o.prijede
                                 << " came at " << celyden::TextMinuty(v.prisel);
      }
    }
  }
};

TEST_P(Telvo9Den, KazdyVlakDneProjedeAOdjede) {
  Spust(GetParam());
  if (HasFatalFailure()) return;
  overOdjezdy = true;
  UlohyLesan();
  Dohraj();
  if (DoPulnoci()) {
    OverSkupiny();
    OverKoleje();
  }
  DohrajPresPulnoc();
  OverVlaky();
  OverObratyLesan();
  OverSrazky();
  if (HasFailure()) ADD_FAILURE() << Prubeh();
}

std::vector<celyden::TPripadDne> Pripady() {
  celyden::TPlanDnu plan;
  plan.dny = celyden::DruhyDnu(kProfilTelvo9);
  plan.semena = {"7", "3"};
  for (int h = 0; h < 24; h += 2) plan.starty.push_back({h, 0});
  plan.celych = 3;
  plan.hodin = 3;
  return celyden::PripadyDne(kProfilTelvo9, plan);
}

INSTANTIATE_TEST_SUITE_P(Starty, Telvo9Den, ::testing::ValuesIn(Pripady()), celyden::JmenoTestu);

// The first 90 minutes from starts that no one picks by hand, on every
// kind of day, with two seeds of the generator: on the start hours that
// the panel offers and the start situation has, the even hours at minute
// 0.
INSTANTIATE_TEST_SUITE_P(NahodneStarty, Telvo9Den,
                         ::testing::ValuesIn(celyden::NahodneStarty(kProfilTelvo9,
                                                                    {.krokHodin = 2, .celeHodiny = true})),
                         celyden::JmenoTestu);

// 45103, formed at Lesany, leaves toward Dolany at 10:40: its engine and
// then its load come onto track 4 by the run schedule at 10:01, the engine
// at the load's west end, so that the train takes it and leaves once its
// route is set. A run started at 10:00 has them as a run started at 08:00.
class Telvo9Start10 : public Telvo9<int> {};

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
  OverSrazky();
  if (HasFailure()) ADD_FAILURE() << Prubeh();
}

INSTANTIATE_TEST_SUITE_P(Rozpis, Telvo9Start10, ::testing::Values(8, 10),
                         [](const ::testing::TestParamInfo<int>& i) { return "Start" + std::to_string(i.param); });

}  // namespace
