// Turnouts: throws, their completion after the throw time, the per-station
// limit of turnouts moving at once, locks, and the moving counts at a new
// run. On the sample area: A3 (R002) and A5 (R004) are single drives of
// Modrava, A1/2 (R001) a double drive; B5 (R010) belongs to Vidly.
#include <gtest/gtest.h>

#include "core/nastaveni.h"
#include "core/stav.h"
#include "interlocking/stav.h"
#include "interlocking/vyhybky.h"
#include "oblast00_pomoc.h"
#include "panel/prestaveni.h"
#include "panel/stav.h"

namespace {

constexpr int32_t kNic = 2147483647;

int Poloha(long r) { return Prestavniky[r].Poloha & 3; }

// The clock moves on by n tenths, completing throws on each.
void Cekej(int n) {
  for (int i = 0; i < n; ++i) {
    ++SimulacniCas;
    DokonciPrestaveni();
  }
}

TEST_F(Plan00, AThrowCompletesAfterItsTime) {
  EXPECT_EQ(StaniceVyhybky(2), 'A');
  EXPECT_EQ(StaniceVyhybky(10), 'B');
  PrestavVyhybku(2, '-');
  EXPECT_EQ(Prestavniky[2].Poloha, 0x08 | 3);
  EXPECT_EQ(Prestavniky[2].KonecPrestaveni, 650 + 29);
  EXPECT_EQ(PocetPrestavovanychVyhybek['A'], 1);
  Cekej(29);
  EXPECT_EQ(Poloha(2), 3);
  Cekej(1);  // 3.0 s: the end time lies behind the clock
  EXPECT_EQ(Poloha(2), 2);
  EXPECT_EQ(Prestavniky[2].KonecPrestaveni, kNic - 1);
  EXPECT_EQ(PocetPrestavovanychVyhybek['A'], 0);
  Cekej(1);
  EXPECT_EQ(Prestavniky[2].KonecPrestaveni, kNic);
  // A double drive takes twice as long.
  PrestavVyhybku(1, '-');
  EXPECT_EQ(Prestavniky[1].KonecPrestaveni, SimulacniCas + 58);
}

TEST_F(Plan00, TheLimitHoldsPerStation) {
  Nastaveni[NastMaxPrestavovanych] = 1;
  PrestavVyhybku(2, '-');
  PrestavVyhybku(4, '-');   // the second of Modrava waits
  PrestavVyhybku(10, '-');  // Vidly is free
  EXPECT_EQ(Poloha(4), 1);
  EXPECT_EQ(Poloha(10), 3);
  Cekej(30);
  PrestavVyhybku(4, '-');
  EXPECT_EQ(Poloha(4), 3);
}

TEST_F(Plan00, RefusedAndRepeatedThrows) {
  // Already in position: nothing, nothing counted.
  PrestavVyhybku(2, '+');
  EXPECT_EQ(Prestavniky[2].KonecPrestaveni, kNic);
  EXPECT_EQ(PocetPrestavovanychVyhybek['A'], 0);
  // A lit route's lock on either branch holds the turnout.
  VazbyPrestavniku[3].Zamky = 0x80;
  EXPECT_TRUE(JeVyhybkaZavorovana(2));
  PrestavVyhybku(2, '-');
  EXPECT_EQ(Poloha(2), 1);
  VazbyPrestavniku[3].Zamky = 0;
  // Thrown again while moving: new end time and request, counted once.
  PrestavVyhybku(2, '-');
  Cekej(10);
  PrestavVyhybku(2, '+');
  EXPECT_EQ(Prestavniky[2].Poloha, 0x04 | 3);
  EXPECT_EQ(Prestavniky[2].KonecPrestaveni, SimulacniCas + 29);
  EXPECT_EQ(PocetPrestavovanychVyhybek['A'], 1);
  // A completion never takes the count below 0.
  PocetPrestavovanychVyhybek['A'] = 0;
  Cekej(30);
  EXPECT_EQ(Poloha(2), 1);
  EXPECT_EQ(PocetPrestavovanychVyhybek['A'], 0);
  // A passed end time without a request changes nothing.
  Prestavniky[4].KonecPrestaveni = 100;
  Cekej(1);
  EXPECT_EQ(Prestavniky[4].KonecPrestaveni, 100);
}

TEST_F(Plan00, TurnoutsOfAPiece) {
  // Piece 8 (track 3's diverging branch) needs A3 in '-', piece 7 in '+'.
  EXPECT_EQ(PrestavVyhybkyPrvku(7, 0), 2);
  EXPECT_EQ(PrestavVyhybkyPrvku(8, 0), 2);  // free: a test passes
  EXPECT_EQ(PrestavVyhybkyPrvku(8, 1), 1);  // thrown
  EXPECT_EQ(PrestavVyhybkyPrvku(8, 0), 0);  // moving
  Cekej(30);
  EXPECT_EQ(PrestavVyhybkyPrvku(8, 0), 2);
  VazbyPrestavniku[3].Zamky = 1;
  EXPECT_EQ(PrestavVyhybkyPrvku(7, 1), 0);  // locked the other way
  // A state with bits 4-6 reads as neither position nor moving.
  VazbyPrestavniku[3].Zamky = 0;
  Prestavniky[2].Poloha = 0x12;
  EXPECT_EQ(PrestavVyhybkyPrvku(7, 1), 2);
  // A level-crossing piece (no turnout link) has nothing to throw.
  EXPECT_EQ(PrestavVyhybkyPrvku(49, 1), 2);
}

TEST_F(Plan00, ANewRunStartsWithNoTurnoutMoving) {
  Nastaveni[NastMaxPrestavovanych] = 1;
  PrestavVyhybku(2, '-');
  VynulujSeznamyCest();
  EXPECT_EQ(PocetPrestavovanychVyhybek['A'], 0);
  PrestavVyhybku(4, '-');
  EXPECT_EQ(Poloha(4), 3);
  // From the turnouts themselves, as after a saved situation is read.
  PrepocitejPrestavovaneVyhybky();
  EXPECT_EQ(PocetPrestavovanychVyhybek['A'], 2);
}

TEST_F(Plan00, TurnoutFaultReportAndItsMark) {
  Nastaveni[NastPoruchyVyhybek] = 1;
  VyhybkaPoruchy = 2;
  PrestavVyhybku(2, '-');
  Cekej(30);
  EXPECT_EQ(PocetZprav, 1);
  EXPECT_EQ(ZnackaPoruchy, 680);
  EXPECT_EQ(VyhybkaPoruchy, 0);
  SimulacniCas += 600;
  VyprsZnackuPoruchy();
  EXPECT_EQ(ZnackaPoruchy, 680);
  ++SimulacniCas;
  VyprsZnackuPoruchy();
  EXPECT_EQ(ZnackaPoruchy, kNic);
  // Nothing chooses a turnout to fail: a throw completes without a report.
  PrestavVyhybku(4, '-');
  Cekej(30);
  EXPECT_EQ(PocetZprav, 1);
}

}  // namespace
