// Line runs on the sample area: a train placed on the first section of the
// line from Lesná as the release places it runs section by section at the
// ticks worked out by hand from the line speed model, waits behind an
// occupied section, and a train leaving over the line to Lesná leaves the
// area with its points settled.
#include <gtest/gtest.h>

#include "core/stav.h"
#include "core/vlaky.h"
#include "movement/obsazeni.h"
#include "movement/stav.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "pohyb_pomoc.h"

namespace {

using namespace pohyb;

// The colour of the background line drawn with line section s, read back
// from the panel.
int BarvaNaPanelu(long s) {
  const TCara& c = Cary[Useky[s].PrvniCara];
  return BarvaBodu((c.X1 + c.X2) / 2, (c.Y1 + c.Y2) / 2);
}

// A late freight train from Lesná (D) to Zálesí (C): 22 m/s, 300 m.
long PozdniVlak(const std::string& cislo = "45001") {
  const long v = Beh(oblastvlaku::Vlak(cislo, "0800", "Pn ", 'D', 'C', ' ', 'S', "A0300B0400C0600", "22", "30"));
  Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 3;
  return v;
}

class Trat : public Pohyb00 {};

TEST_F(Trat, VlakProjedeUsekyVRucneSpoctenychTicich) {
  const long v = PozdniVlak();
  NaUsek(v, 1);
  // Section 1: 2000 m at 22 m/s (level, no reserve for a late train) is
  // 20 x 1000 / 22 = 909 ticks.
  ASSERT_EQ(Useky[1].DobaVUseku, 909);
  EXPECT_EQ(Useky[1].Barva, 12);
  EXPECT_EQ(BarvaNaPanelu(1), 12);
  ASSERT_TRUE(TikyDokud([] { return Useky[2].Vlak != 0; }, 2000));
  EXPECT_EQ(SimulacniCas, 1000 + 909);
  EXPECT_EQ(Useky[2].Vlak, v);
  EXPECT_EQ(Useky[2].CasVjezdu, 1909);
  // Section 2: 1800 m, falling for a train running S: 18 x 1000 / 22 = 818;
  // the late train is not held to its planned time.
  EXPECT_EQ(Useky[2].DobaVUseku, 818);
  EXPECT_EQ(Vlaky[v].Rychlost, 22);
  EXPECT_EQ(Useky[2].Barva, 12);
  // The tail clears section 1 after 300 m: 30 x 100 / 22 = 136 ticks.
  EXPECT_EQ(Useky[1].CasUvolneni, 1909 + 136);
  EXPECT_EQ(Useky[1].CasVjezdu, 0);
  ASSERT_TRUE(TikyDokud([] { return Useky[1].Barva == 8; }, 500));
  EXPECT_EQ(SimulacniCas, 2046);
  EXPECT_EQ(BarvaNaPanelu(1), 8);
  EXPECT_EQ(Useky[1].Vlak, 0);
  EXPECT_EQ(Useky[1].CasUvolneni, 0);
  // Before the entry signal the train stays, its time long run out.
  Tiky(2000);
  EXPECT_EQ(Useky[2].Vlak, v);
  EXPECT_EQ(Useky[2].Barva, 12);
  EXPECT_EQ(BarvaNaPanelu(2), 12);
  EXPECT_EQ(TratoveKoleje[1].PocetVlaku, 1);
}

// A line marked free while a train runs on it (a train put on a line by
// the timetable leaves the mark as it was): drawing the line grey keeps the
// train's section red, so a following train still waits behind it.
TEST_F(Trat, VolnaTratPrekreslenaNechaObsazenyUsek) {
  const long v = PozdniVlak();
  NaUsek(v, 1);
  TratoveKoleje[1].Stav |= 0x80;
  KresliTratovouKolej(1);
  EXPECT_EQ(Useky[1].Barva, 12);
  EXPECT_EQ(BarvaNaPanelu(1), 12);
  EXPECT_EQ(Useky[2].Barva, 8);
  EXPECT_FALSE(JeUsekVolny(1));
}

TEST_F(Trat, VlakCekaZaObsazenymUsekemZpomalenARozjedeSeHnedPoUvolneni) {
  const long a = PozdniVlak("45001");
  NaUsek(a, 2);
  Tiky(100);
  const long b = PozdniVlak("45003");
  NaUsek(b, 1);
  const int32_t konec = Useky[1].CasVjezdu + Useky[1].DobaVUseku;
  ASSERT_TRUE(TikyDokud([] { return Useky[1].Priznaky & 0x0002; }, 2000));
  EXPECT_EQ(SimulacniCas, konec);
  EXPECT_EQ(Vlaky[b].Rychlost, 22 * 7 / 10);
  // The time in the section grows by a second every simulated second.
  const int32_t doba = Useky[1].DobaVUseku;
  Tiky(300);
  EXPECT_EQ(Useky[1].DobaVUseku, doba + 300);
  EXPECT_EQ(Vlaky[b].Rychlost, 22 * 7 / 10) << "cut once only";
  // Section 2 falls free: b follows within the second.
  KresliUsek(2, 8);
  Useky[2].Vlak = 0;
  Useky[2].CasVjezdu = 0;
  const int32_t volno = SimulacniCas;
  ASSERT_TRUE(TikyDokud([] { return Useky[2].Vlak != 0; }, 20));
  EXPECT_LE(SimulacniCas - volno, 10);
  EXPECT_EQ(Useky[2].Vlak, b);
  EXPECT_EQ(Vlaky[b].Rychlost, 22);
}

TEST_F(Trat, VlakOpustiOblastNaKonciTrateSVyrovnanymiBody) {
  // The line to Lesná runs L (toward the area's edge): 4 then 3.
  const long v = PozdniVlak();
  Vlaky[v].RadekVlaku.NastavZnak(23, 'L');
  Vlaky[v].Body = 4;
  TratoveKoleje[2].Stav = 0x01;
  NaUsek(v, 4);
  const int32_t skore = Skore, skoreMax = SkoreMax;
  ASSERT_TRUE(TikyDokud([&] { return Vlaky[v].RadekVlaku.empty(); }, 5000));
  // Section 3 borders the edge: 10 ticks in it, and the train leaves when
  // its tail has cleared it.
  EXPECT_EQ(Skore, skore + 4);
  EXPECT_EQ(SkoreMax, skoreMax + BodyTridy[7]);  // a Pn is of class 7
  EXPECT_EQ(TratoveKoleje[2].PocetVlaku, 0);
  EXPECT_EQ(Useky[3].Barva, 8);
  EXPECT_EQ(Useky[4].Barva, 8);
  EXPECT_EQ(Useky[3].Vlak, 0);
  EXPECT_EQ(TratoveKoleje[2].Stav & 0x80, 0x80) << "the line is free again";
}

}  // namespace
