// The auxiliary post over the Vidly siding on the sample area: its area
// granted through the station's queue from the post's menu, cut back before
// an occupied track, put to rest and withdrawn; the calling-on from the
// post and its return to stop; the siding work that pulls a set off track 3
// step by step on the header gauge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/fronty.h"
#include "movement/kroky.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/menu.h"
#include "panel/prestaveni.h"
#include "panel/prvky.h"
#include "panel/stav.h"
#include "panel/stavedla.h"
#include "volba_oblast00.h"

namespace {

constexpr int32_t kZadne = 2147483647;

class Stavedlo00 : public Vstup00 {
 protected:
  static TStavedlo& Post() { return Stavedla[1]; }
  static const TStanice& Vidly() { return Stanice[2]; }
  // Right click on the post, the item highlighted, a left click on it.
  static void Vyber(int polozka) {
    ZpracujVolbuCesty(2, Post().X, Post().Y - 5);
    ASSERT_EQ(OtevreneMenu, 10);
    ASSERT_EQ(PrvekMenu, 10001);
    ZvyrazniPolozkuMenu(100, 7 + 11 * polozka + 1);
    ASSERT_EQ(VybranaPolozka, polozka);
    ZpracujVolbuCesty(1, 100, 150);
  }
  // The lock counts of every turnout branch.
  static std::vector<uint8_t> Zamky() {
    std::vector<uint8_t> v;
    for (const TVazbaPrestavniku& z : VazbyPrestavniku) v.push_back(z.Zamky);
    return v;
  }
  static int SoucetZamku() {
    int n = 0;
    for (uint8_t z : Zamky()) n += z;
    return n;
  }
  // The area pieces of the post's route text.
  static std::vector<long> DilyOblasti() { return {43, 44, 47, 48, 53}; }
};

TEST_F(Stavedlo00, PstFromTheMenuGrantsTheAreaThroughTheQueueAndWithdrawsIt) {
  const std::string povoleni = PovoleniStavedla(1);
  ASSERT_EQ(povoleni, "K001" + Post().TextNavestidla.str());
  ASSERT_EQ(Post().TextNavestidla.view(), "1021404340444047404820034053");

  Vyber(1);
  EXPECT_EQ(OtevreneMenu, 0);
  ASSERT_EQ(Vidly().PocetPrikazu, 1);
  EXPECT_EQ(Vidly().TextyPrikazu[0].view(), "PSt vlečka>");
  EXPECT_EQ(Vidly().DruhyPrikazu[0], 5);
  EXPECT_EQ(Vidly().CestyPrikazu[0].Cesty[0].view(), povoleni);
  EXPECT_EQ(KonecVariantnichBodu, SimulacniCas + 60);
  EXPECT_EQ(Post().Priznaky, 0);

  // The station step throws the area's turnouts, then grants it.
  for (int i = 0; i < 200 && Vidly().PocetPrikazu > 0; ++i) {
    SimulacniCas += 10;
    ProvedFrontuStanice('B', 0);
    DokonciPrestaveni();
  }
  ASSERT_EQ(Vidly().PocetPrikazu, 0);
  for (long d : DilyOblasti()) EXPECT_EQ(KolejoveDily[d].Barva, 18) << d;
  EXPECT_GT(SoucetZamku(), 0);
  EXPECT_EQ(HlavniNavestidla[21].Barva, 15);
  EXPECT_EQ(HlavniNavestidla[21].Navest.view(), "0S");
  EXPECT_EQ(SeradovaciNavestidla[3].Stav, 'K');
  EXPECT_EQ(Post().Priznaky, 0x01);
  EXPECT_EQ(Post().CasovaZnacka, kZadne);
  const long f2 = IndexKodu(NajdiSouseda2(1021));
  EXPECT_TRUE(KolejoveDily[f2].Priznaky & 0x0100);
  EXPECT_EQ(StanicniKoleje[8].CasPrijezdu, SimulacniCas + 200) << "the track behind the start signal";

  // PST on a granted post whose work is not done files nothing.
  Vyber(1);
  EXPECT_EQ(Vidly().PocetPrikazu, 0);
  EXPECT_EQ(Post().Priznaky, 0x01);

  // Rest: only the area's shunting signal goes back.
  BarviNavestidlaCesty(povoleni, 0);
  EXPECT_EQ(SeradovaciNavestidla[3].Stav, '0');
  EXPECT_EQ(SeradovaciNavestidla[3].Barva, 8);
  for (long d : DilyOblasti()) EXPECT_EQ(KolejoveDily[d].Barva, 18) << d;
  EXPECT_EQ(Post().Priznaky, 0x01);

  // Done (as the siding work leaves it): PST withdraws and greys the area.
  Post().Priznaky |= 0x08;
  Vyber(1);
  EXPECT_EQ(Vidly().PocetPrikazu, 0);
  for (long d : DilyOblasti()) EXPECT_EQ(KolejoveDily[d].Barva, 8) << d;
  EXPECT_EQ(SoucetZamku(), 0);
  EXPECT_FALSE(KolejoveDily[f2].Priznaky & 0x0100);
  EXPECT_EQ(Post().Priznaky, 0);
  EXPECT_EQ(Post().CasovaZnacka, 0);
}

TEST_F(Stavedlo00, AreaIsCutBackAtAForcedRedPieceBeforeAnOccupiedTrack) {
  // Start signal BS3, the area's shunting signal B2, a turnout piece and the
  // forced-red body piece of track 3, on which a train stands.
  const long b3 = IndexKodu(NajdiSouseda2(1021));
  ASSERT_EQ(IndexKodu(NajdiNavestidloDleSouseda(uint16_t(4000 + b3))), 8);
  KolejoveDily[b3].PriznakyDilu |= 2;
  StanicniKoleje[8].Vlak = 1;
  const uint8_t barvaB3 = KolejoveDily[b3].Barva;
  const std::string s = "K001" "1021" "2003" "4043" "4" + FormatujCisloSNulami(int32_t(b3), 3);
  BarviNavestidlaCesty(s, 18);
  EXPECT_EQ(KolejoveDily[43].Barva, 8);
  EXPECT_EQ(KolejoveDily[b3].Barva, barvaB3) << "a forced-red piece keeps its picture";
  EXPECT_EQ(SeradovaciNavestidla[3].Stav, '0');
  EXPECT_EQ(SeradovaciNavestidla[3].Barva, 8);
  EXPECT_EQ(SoucetZamku(), 0);
  EXPECT_EQ(HlavniNavestidla[21].Barva, 15);
  EXPECT_EQ(Post().Priznaky, 0x01);

  // Without the train the whole area stays.
  BarviNavestidlaCesty(s, 8);
  StanicniKoleje[8].Vlak = 0;
  BarviNavestidlaCesty(s, 18);
  EXPECT_EQ(KolejoveDily[43].Barva, 18);
  EXPECT_EQ(SeradovaciNavestidla[3].Stav, 'K');
  BarviNavestidlaCesty(s, 8);
  EXPECT_EQ(SoucetZamku(), 0);
}

TEST_F(Stavedlo00, AreaWalkCountsItsLocksAfreshAndShortOrForeignStringsHarmNothing) {
  // A list left by an earlier walk marks nothing of the area's counters.
  ZapocteneVazby = "013016015012";
  BarviNavestidlaCesty(PovoleniStavedla(1), 18);
  for (uint8_t z : Zamky()) EXPECT_FALSE(z & 0x80);
  BarviNavestidlaCesty(PovoleniStavedla(1), 8);
  EXPECT_EQ(SoucetZamku(), 0);

  // A string shorter than one code walks nothing; a post beyond the loaded
  // ones is not touched.
  const auto pred = Zamky();
  BarviNavestidlaCesty("K0", 18);
  BarviNavestidlaCesty("K0991021", 18);
  BarviNavestidlaCesty("K0991021", 8);
  EXPECT_EQ(Zamky(), pred);
  EXPECT_EQ(PovoleniStavedla(99), "");
}

TEST_F(Stavedlo00, CallingOnDropsBackWhenItsTimeIsUp) {
  // VÝZVA does nothing on a post without its area.
  Vyber(3);
  EXPECT_EQ(Post().Priznaky, 0);
  BarviNavestidlaCesty(PovoleniStavedla(1), 18);
  Vyber(3);
  EXPECT_EQ(Post().Priznaky, 0x05);
  // The body piece is free: 20 to 35 s.
  const int32_t konec = Post().CasZpracovani;
  EXPECT_GE(konec, SimulacniCas + 200);
  EXPECT_LT(konec, SimulacniCas + 350);
  // Taken back and given again.
  Vyber(3);
  EXPECT_EQ(Post().Priznaky, 0x01);
  EXPECT_EQ(Post().CasZpracovani, kZadne);
  Vyber(3);
  while (SimulacniCas <= Post().CasZpracovani) {
    ZpracujZaznamyK();
    EXPECT_EQ(HlavniNavestidla[21].Navest.view(), "0S");
    SimulacniCas += 10;
  }
  ZpracujZaznamyK();
  EXPECT_EQ(HlavniNavestidla[21].Navest.view(), "00");
  EXPECT_EQ(HlavniNavestidla[21].Barva, 8);
  EXPECT_EQ(Post().Priznaky, 0x09);
  EXPECT_EQ(Post().CasZpracovani, kZadne);
  EXPECT_EQ(SeradovaciNavestidla[3].Stav, '0');
  // PST now withdraws the area.
  Vyber(1);
  EXPECT_EQ(Post().Priznaky, 0);
  EXPECT_EQ(KolejoveDily[48].Barva, 8);
}

// Track 3 at Vidly holds a 30 m set that has its engine (mark '1'); the
// post's area is granted. Every 20 or 25 s a step takes 10 m off, shown on
// gauge 1; the set disappears in the second of the last step.
TEST_F(Stavedlo00, SidingWorkPullsTheSetOffStepByStep) {
  BarviNavestidlaCesty(PovoleniStavedla(1), 18);
  TStanicniKolej& b3 = StanicniKoleje[8];
  const long dil = Post().PrvekKonce2;
  ASSERT_EQ(Post().KodKonce1, 5008);
  b3.Popisek = "+=L1703";
  b3.CasPrijezdu = SimulacniCas - 10;
  DelkyUG[1] = 30;
  KresliPrvek(dil, 12);
  const TPolozkaG& g = TabulkaG[1];
  // The coloured length of the gauge in pixels.
  auto Sloupec = [&] {
    int n = 0;
    while (n <= 40 && BarvaBodu(g.X + n, g.Y) == 18) ++n;
    return n;
  };
  struct Krok {
    std::string popisek;
    int32_t cas;
    int sloupec;
  };
  std::vector<Krok> kroky;
  std::string bylo = b3.Popisek.str();
  for (int s = 0; s < 200 && b3.Popisek.size() > 0; ++s) {
    SimulacniCas += 10;
    ZpracujZaznamyK();
    OdpocitavejZaznamyK();
    if (b3.Popisek.str() != bylo) {
      bylo = b3.Popisek.str();
      kroky.push_back({bylo, SimulacniCas, Sloupec()});
    }
  }
  ASSERT_EQ(kroky.size(), 3u);
  EXPECT_EQ(kroky[0].popisek, "+=L1702");
  EXPECT_EQ(kroky[0].sloupec, 26);
  EXPECT_EQ(kroky[1].popisek, "+=L1701");
  EXPECT_EQ(kroky[1].sloupec, 13);
  EXPECT_EQ(kroky[2].popisek, "") << "the set is gone in the second of its last step";
  for (size_t i = 1; i < kroky.size(); ++i) {
    const int32_t krok = kroky[i].cas - kroky[i - 1].cas;
    EXPECT_TRUE(krok == 200 || krok == 250 || krok == 210 || krok == 260) << krok;
  }
  EXPECT_EQ(Post().Text.view(), "Z7") << "Z and the set's engine";
  EXPECT_EQ(g.Text.view(), "Z7");
  EXPECT_EQ(BarvaBodu(g.X + 1, g.Y), 0) << "the gauge erased";
  EXPECT_EQ(KolejoveDily[dil].Barva, 8);
  EXPECT_TRUE(KolejoveDily[dil].Priznaky & 0x0100);
  EXPECT_EQ(b3.TextZnacek.view(), "      ");
  EXPECT_EQ(b3.TextOdjezdu.view(), "    ");
  EXPECT_EQ(Post().Priznaky & 0x0F, 0x03);
  // The next second the start signal goes back to stop and the gauge's
  // length is forgotten.
  SimulacniCas += 10;
  ZpracujZaznamyK();
  EXPECT_EQ(HlavniNavestidla[21].Navest.view(), "00");
  EXPECT_EQ(Post().Priznaky & 0x0F, 0x0B);
  EXPECT_EQ(DelkyUG[1], 0);
}

TEST_F(Stavedlo00, SidingWorkLeavesLabelsWithoutASetOrOutOfPlace) {
  BarviNavestidlaCesty(PovoleniStavedla(1), 18);
  TStanicniKolej& b3 = StanicniKoleje[8];
  b3.CasPrijezdu = SimulacniCas - 10;
  // No set; a set not standing last (the signal faces 'S'); a set without
  // its engine; a gauge number outside 1..3.
  struct Pripad {
    const char* popisek;
    uint16_t sloupec;
  };
  for (const Pripad& p : {Pripad{"*=ZZZZZ", 1}, Pripad{"+=L1703*= 1234", 1}, Pripad{"+=L_703", 1},
                          Pripad{"+=L1703", 7}}) {
    SCOPED_TRACE(p.popisek);
    b3.Popisek = p.popisek;
    Post().Hodnota6 = p.sloupec;
    Post().CasovaZnacka = kZadne;
    for (int s = 0; s < 60; ++s) {
      SimulacniCas += 10;
      OdpocitavejZaznamyK();
    }
    if (p.sloupec == 1) EXPECT_EQ(b3.Popisek.view(), p.popisek);
    else EXPECT_NE(b3.Popisek.view(), p.popisek) << "the work goes on without a gauge";
  }
}

}  // namespace
