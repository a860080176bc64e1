// Economical level crossings: off, every crossing closes at once; switched
// off, only a crossing that is closing takes the short deadline.
#include <gtest/gtest.h>

#include "../interlocking/oblast00_pomoc.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "timetable/hospodarne_prejezdy.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

TEST_F(Plan00, EconomicalCrossingsOffCloseAtOnce) {
  HlavniNavestidla[23].Priznaky3 = 2;
  EXPECT_EQ(MaSeUzavritPrejezd(23, 5005, 1), 1);
  EXPECT_EQ(HlavniNavestidla[23].Priznaky3, 2);  // returned before anything changes
  Nastaveni[NastHospodarnePrejezdy] = 1;
  // An entry signal: no train stands before it on a station track, so the
  // crossing closes now and the wait mark goes.
  EXPECT_EQ(MaSeUzavritPrejezd(23, 5005, 1), 1);
  EXPECT_EQ(HlavniNavestidla[23].Priznaky3, 0);
  EXPECT_EQ(HlavniNavestidla[23].Prejezd, 1);  // remembered for a later call
  EXPECT_EQ(SekundyDoOdjezdu, 0);
  // An exit from a track with flag 2 and nobody on it: no departure to
  // wait for, the crossing stays open.
  EXPECT_EQ(MaSeUzavritPrejezd(22, 6005, 1), 0);
}

TEST_F(Plan00, SwitchingEconomicalCrossingsOffKeepsAClosedCrossingClosed) {
  Prejezdy[1].Priznaky = 1;  // closed
  Prejezdy[1].Termin = 2147483647;
  HlavniNavestidla[22].Priznaky3 = 0x07;
  VypniHospodarnePrejezdy();
  EXPECT_EQ(Prejezdy[1].Termin, 2147483647);
  EXPECT_EQ(HlavniNavestidla[22].Priznaky3, 0x01);
  Prejezdy[1].Priznaky = 2;  // closing
  VypniHospodarnePrejezdy();
  EXPECT_EQ(Prejezdy[1].Termin, 10);
  // Switched on, nothing is reset.
  Nastaveni[NastHospodarnePrejezdy] = 1;
  Prejezdy[1].Termin = 500;
  VypniHospodarnePrejezdy();
  EXPECT_EQ(Prejezdy[1].Termin, 500);
}

}  // namespace
