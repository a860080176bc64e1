// Vidly's track 1 is cut in two by the route signals Sc1 and Lc1a: a train
// that comes into track 1 and goes on toward Zálesí runs over track 1a,
// from Sc1 to the exit signal S1a and on. The route Sc1 -> 1a has no
// element between the two tracks' pieces: the start at Sc1 puts the train
// onto 1a's piece at once. The train must get its arrival on 1a and leave
// it by the route set ahead, whether it made its stop on track 1 before the
// way on was set, or runs through Vidly with a stop of no minutes and its
// whole way set before it came. The sample area on its own at 06:00: the
// train comes from Modrava on line track 1, nothing else runs.
#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "core/vlaky.h"
#include "tests/movement/pohyb_pomoc.h"
#include "tests/lifecycle/provoz00.h"

namespace {

struct Prujezd {
  const char* popis;
  const char* zastavky;  // its stops: Modrava, Vidly (minutes of running and of its stop), Zálesí
  bool cestaPredem;      // the way on over 1a is set before the train comes
};

void PrintTo(const Prujezd& p, std::ostream* os) { *os << p.popis; }

class Kolej1a : public ::testing::TestWithParam<Prujezd> {
 protected:
  void SetUp() override {
    provoz00::PripravProvoz();
    Nastaveni[NastCetnostMimoradnych] = 0;
  }
  void TearDown() override { provoz00::UkonciProvoz(); }
  static void Tik() {
    provoz00::TikProgramu();
    plat::app::Sleep(20);
  }
  // Ticks until the condition holds, at most `sekund` simulated seconds.
  template <typename F>
  static bool Dokud(F podminka, int32_t sekund) {
    const int32_t konec = SimulacniCas + 10 * sekund;
    while (!podminka() && SimulacniCas < konec) Tik();
    return podminka();
  }
};

TEST_P(Kolej1a, VlakOdjedePresKolej1aNaZalesi) {
  const Prujezd& p = GetParam();
  const long b1 = 5, b1a = 6;
  ASSERT_EQ(StanicniKoleje[b1].Jmeno.view(), "B1");
  ASSERT_EQ(StanicniKoleje[b1a].Jmeno.view(), "B1a");
  // Mn 81911 from Lesná to Zálesí, in the last section before Vidly's
  // entry signal S.
  const long v = pohyb::Beh(oblastvlaku::Vlak("81911", "0553", "Mn ", 'D', 'C', ' ', 'S', p.zastavky, "17", "30"));
  pohyb::NaUsek(v, 7);
  const std::string cislo = Vlaky[v].RadekVlaku.str().substr(0, 5);
  const auto jede = [&] { return Vlaky[v].RadekVlaku.str().substr(0, 5) == cislo; };
  ASSERT_FALSE(ZaradCestu('B', 1011, 1017).empty());  // S -> 1
  const auto cestaDal = [] {
    ASSERT_FALSE(ZaradCestu('B', 1017, 1019).empty());  // Sc1 -> 1a
    ASSERT_FALSE(ZaradCestu('B', 1019, 1023).empty());  // S1a -> the single line to Zálesí
  };
  if (p.cestaPredem) {
    cestaDal();
  } else {
    // It stands on track 1 till its stop is over and it is due to go.
    ASSERT_TRUE(Dokud([&] { return StanicniKoleje[b1].Vlak == v && Vlaky[v].RadekVlaku.Znak(28) == 'T'; }, 900));
    Dokud([] { return false; }, 60);
    ASSERT_EQ(StanicniKoleje[b1].Vlak, v);
    cestaDal();
  }
  ASSERT_TRUE(Dokud([&] { return StanicniKoleje[b1a].Vlak == v; }, 900)) << "the train comes onto 1a";
  // It leaves 1a onto the line and out of the area at Zálesí within a
  // quarter of an hour.
  ASSERT_TRUE(Dokud([&] { return StanicniKoleje[b1a].Vlak != v; }, 300))
      << "the train stands on 1a: arrival \"" << StanicniKoleje[b1a].TextPrijezdu.str() << "\", departure \""
      << StanicniKoleje[b1a].TextOdjezdu.str() << "\"";
  EXPECT_TRUE(Dokud([&] { return !jede(); }, 900)) << "the train has not left the area";
  EXPECT_EQ(StanicniKoleje[b1a].Popisek.view(), "");
  EXPECT_EQ(StanicniKoleje[b1].Popisek.view(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Vidly, Kolej1a,
    ::testing::Values(Prujezd{"ZastaviNaKoleji1PakCestaDal", "A0300B0405C0600", false},
                      Prujezd{"ZastavkaBezMinutCelaCestaPredem", "A0300B0400C0600", true}),
    [](const ::testing::TestParamInfo<Prujezd>& i) { return std::string(i.param.popis); });

}  // namespace
