// The day's watch of the whole-day tests (tests/lifecycle/cely_den.h) holds
// a timed train to its minute at every station of the area: one that stops
// there leaves in its minute or later, one that runs through passes no more
// than a minute early (the program runs it a little ahead of its running
// minutes). Before, a train that ran through a station was never checked.
#include <gtest/gtest.h>

#include <string>

#include "tests/lifecycle/cely_den.h"

namespace {

class HlidaniDne : public ::testing::Test, protected celyden::CelyDen {};

TEST_F(HlidaniDne, CasovanyNeodjedeZeStanicePredSvymCasem) {
  // In from the neighbour D at 10:00, at A from 10:03 to 10:04, through B
  // at 10:08.
  const struct {
    char stanice;
    const char* kdy;  // when it left the station, "hh:mm:ss"
    bool predcasne;
  } pripady[] = {{'A', "10:03:50", true},  {'A', "10:04:00", false}, {'B', "10:06:59", true},
                 {'B', "10:07:00", false}, {'B', "10:07:40", false}, {'B', "10:08:10", false}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::string(1, p.stanice) + " " + p.kdy);
    celyden::TVlakDne v;
    v.cislo = "5101";
    v.casovany = v.zeSouseda = true;
    v.zastavky = {{'D', 600, 600}, {'A', 603, 604}, {'B', 608, 608}};
    const int32_t minuta = celyden::MinutaDne(p.kdy);
    Odjel(v, p.stanice, minuta, minuta * 60 + int32_t(CtiCislo(Kopiruj(p.kdy, 7, 2))));
    EXPECT_EQ(v.predcasne.size(), p.predcasne ? 1u : 0u) << (v.predcasne.empty() ? "" : v.predcasne[0]);
  }
}

}  // namespace
