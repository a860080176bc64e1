// The start time and the day of the week taken from the PC clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "lifecycle/zivot.h"
#include "panel/cas_dne.h"
#include "platform/app.h"
#include "tests/panel/platno_pomoc.h"
#include "tests/profil_vtestu.h"

namespace {

class CasPodlePC : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::app::InitForTests();
    panel_test::PripravPanel();
  }
  void TearDown() override { plat::app::InitForTests(); }
};

// Moves the PC clock forward to weekday `den` (1 Monday .. 7 Sunday) at h:m.
void NastavHodinyPC(int den, int h, int m) {
  const plat::WallTime t = plat::app::Now();
  const int64_t ted = ((int64_t((t.dayOfWeek + 5) % 7) * 24 + t.hour) * 60 + t.minute) * 60000 +
                      int64_t(t.second) * 1000 + t.millisecond;
  int64_t posun = ((int64_t(den - 1) * 24 + h) * 60 + m) * 60000 - ted;
  if (posun < 0) posun += int64_t(7) * 24 * 60 * 60000;
  plat::app::Sleep(unsigned(posun));
}

TEST_F(CasPodlePC, StartPodleHodinPC) {
  struct Pripad {
    const char* oblast;
    uint8_t krok;
    int h, m;
    int startH, startM;
  };
  for (const Pripad& p : {Pripad{"05", 2, 9, 41, 8, 0}, Pripad{"05", 1, 9, 41, 9, 0}, Pripad{"03", 2, 9, 41, 9, 41},
                          Pripad{"GW", 2, 23, 59, 22, 0}, Pripad{"14", 2, 0, 30, 0, 0}, Pripad{"", 2, 7, 5, 7, 5}}) {
    SCOPED_TRACE(std::string(p.oblast) + " " + std::to_string(p.krok));
    plat::app::InitForTests();
    NastavHodinyPC(3, p.h, p.m);
    KodOblasti = p.oblast;
    StartHodinaKrok = p.krok;
    NastavCasPodlePC();
    EXPECT_EQ(StartHodina, p.startH);
    EXPECT_EQ(StartMinuta, p.startM);
    EXPECT_EQ(Nastaveni[NastDen], 3);
  }
}

TEST_F(CasPodlePC, DenVTydnuOdPondeli) {
  for (int den : {1, 6, 7}) {
    plat::app::InitForTests();
    NastavHodinyPC(den, 12, 0);
    NastavCasPodlePC();
    EXPECT_EQ(Nastaveni[NastDen], den);
  }
}

// The editions, each in its area: while waiting for the start, the PC's
// minute is kept and only TELVO-9, whose area steps its start hour by 2,
// rounds the hour down to an even one; a new start from a run keeps the time
// of day the run has reached, whatever the PC says, but for TELVO-9, which
// takes the start hour at or below it with minute 0.
class CasPodlePCEdice : public CasPodlePC, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};
};

TEST_P(CasPodlePCEdice, StartPodleHodinPCNeboBehu) {
  const bool telvo9 = GetParam()->sestaveni == Sestaveni::Telvo9;
  struct Pripad {
    uint8_t ceka;
    int h, m;                 // the PC clock
    int bezeH, bezeM;         // the run's time of day before the call
    int startH, startM;       // TELVO-9
    int startH3, startM3;     // TELVO-3U, TELVO-3N
  };
  for (const Pripad& p : {Pripad{1, 13, 47, 6, 0, 12, 47, 13, 47}, Pripad{1, 0, 5, 6, 0, 0, 5, 0, 5},
                          Pripad{1, 23, 59, 6, 0, 22, 59, 23, 59}, Pripad{0, 13, 47, 17, 23, 16, 0, 17, 23},
                          Pripad{0, 9, 0, 0, 1, 0, 0, 0, 1}}) {
    SCOPED_TRACE(::testing::Message() << int(p.ceka) << " " << p.h << ":" << p.m);
    plat::app::InitForTests();
    NastavHodinyPC(5, p.h, p.m);
    KodOblasti = GetParam()->kodOblasti;
    NastavPromenneOblasti(KodOblasti);
    NastavCas(p.bezeH, p.bezeM);
    CekaNaStart = p.ceka;
    NastavCasPodlePC();
    EXPECT_EQ(StartHodina, telvo9 ? p.startH : p.startH3);
    EXPECT_EQ(StartMinuta, telvo9 ? p.startM : p.startM3);
    EXPECT_EQ(CasHodiny, StartHodina);
    EXPECT_EQ(CasMinuty, StartMinuta);
    EXPECT_EQ(CasSekundy, 0);
    EXPECT_EQ(Nastaveni[NastDen], 5);
  }
  CekaNaStart = 1;
}

INSTANTIATE_TEST_SUITE_P(Edice, CasPodlePCEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
