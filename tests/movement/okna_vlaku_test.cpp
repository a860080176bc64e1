// Labels of the sample area's windows acting on trains: engines coupled
// from a station track's label, the banking placeholder, a set taking the
// area marker's engine, the exit window cleared after a train left, the
// numbers passed between linked tracks and a window piece's colour from its
// label, the standing sets' length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/cisla_vlaku.h"
#include "movement/kroky.h"
#include "movement/stanicni_koleje.h"
#include "movement/stav.h"
#include "movement/vlaky_na_kolejich.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "pohyb_pomoc.h"

namespace {

using namespace pohyb;

constexpr int32_t kZadne = 2147483647;

// A run planned at Modrava 08:00-08:02, 200 m long, standing on track 1.
long Vlak(char smer) {
  const long v = Beh(oblastvlaku::Vlak("5101", "0757", "Os ", 'D', 'C', ' ', smer, "A0302B0400C0600", "22", "20"));
  Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
  Vlaky[v].PocetLokomotiv = 0;
  return v;
}
char Sloupec(long v, long c) { return Vlaky[v].RadekVlaku.Znak(size_t(c)); }
void NastavSloupec(long v, long c, char z) { Vlaky[v].RadekVlaku.NastavZnak(size_t(c), z); }

class OknaVlaku00 : public Pohyb00 {};

TEST_F(OknaVlaku00, EngineWithTheTrainsNumberCouplesOnTheDepartureSide) {
  struct Pripad {
    const char* nazev;
    char smer;
    const char* popisek;
    char c29;
    bool ceka;  // flag 0x08: the run waits for its engine
    int lokomotiv;
    bool spoji;
    const char* odjezd;
  };
  const Pripad pripady[] = {
      {"S, after '@', column 29 O", 'S', "@*= 5101", 'O', false, 0, true, "0805"},
      {"L, after '@'", 'L', "@*= 5101", 'O', false, 0, false, ""},
      {"L, before '@'", 'L', "*= 5101@", 'O', false, 0, true, "0805"},
      {"S, before '@'", 'S', "*= 5101@", 'O', false, 0, false, ""},
      {"waiting: 2 minutes more", 'S', "@*= 5101", ' ', true, 0, true, "0807"},
      {"waiting takes a placeholder", 'S', "@*=?????", ' ', true, 0, true, "0807"},
      {"a second engine: 3 minutes", 'S', "@*= 5101", 'O', false, 1, true, "0803"},
      {"neither O nor waiting", 'S', "@*= 5101", ' ', false, 0, false, ""},
      {"a placeholder needs the flag", 'S', "@*=OPER.", 'O', false, 0, false, ""},
      {"another number", 'S', "@*= 5102", 'O', false, 0, false, ""},
      {"not the last group", 'S', "@*= 5101*= 7777", 'O', false, 0, false, ""},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    VynulujVlak(1);
    const long v = Vlak(p.smer);
    ASSERT_EQ(v, 1);
    NaKolej(v, 1);
    TStanicniKolej& k = StanicniKoleje[1];
    k.Popisek = p.popisek;
    k.TextOdjezdu = "0802";
    NastavSloupec(v, 29, p.c29);
    Vlaky[v].Priznaky = p.ceka ? 0x08 : 0;
    Vlaky[v].PocetLokomotiv = uint16_t(p.lokomotiv);
    KontrolujVlakNaKoleji(1);
    if (!p.spoji) {
      EXPECT_EQ(k.Popisek.view(), p.popisek);
      EXPECT_EQ(CtiDelkuVlaku(v), 20);
      continue;
    }
    EXPECT_EQ(k.Popisek.view(), "@");
    EXPECT_EQ(Sloupec(v, 29), 'P');
    EXPECT_EQ(Sloupec(v, 28), 'F');
    EXPECT_EQ(Vlaky[v].PocetLokomotiv, p.lokomotiv + 1);
    EXPECT_EQ(CtiDelkuVlaku(v), 22) << "20 m longer";
    EXPECT_EQ(k.TextOdjezdu.view(), p.odjezd);
    EXPECT_FALSE(Vlaky[v].Priznaky & 0x08);
  }
}

TEST_F(OknaVlaku00, LateCouplingKeepsThePlanWhenTheWaitWouldExceedThreeHours) {
  const long v = Vlak('S');
  NaKolej(v, 1);
  StanicniKoleje[1].Popisek = "@*= 5101";
  NastavSloupec(v, 29, 'O');
  // Planned 08:02; coupled at 07:59: now + 5 minutes is 08:04, later than
  // planned.
  CasHHMM = "0759";
  KontrolujVlakNaKoleji(1);
  EXPECT_EQ(StanicniKoleje[1].TextOdjezdu.view(), "0804");
  // Coupled at 07:50 the wait ends before the plan: the plan holds.
  StanicniKoleje[1].Popisek = "@*= 5101";
  NastavSloupec(v, 29, 'O');
  CasHHMM = "0750";
  KontrolujVlakNaKoleji(1);
  EXPECT_EQ(StanicniKoleje[1].TextOdjezdu.view(), "0802");
}

TEST_F(OknaVlaku00, PlaceholderBehindATrainBecomesItsBankingEngine) {
  struct Pripad {
    char smer;
    const char* popisek;
    char c22;
    bool postrk;
  };
  const Pripad pripady[] = {
      {'S', "*=?????@", 'A', true},  {'L', "@*=OPER.", 'A', true}, {'S', "@*=?????", 'A', false},
      {'S', "*=?????@", ' ', false}, {'S', "*= 1234@", 'A', false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::string(1, p.smer) + p.popisek + p.c22);
    VynulujVlak(1);
    const long v = Vlak(p.smer);
    NaKolej(v, 1);
    StanicniKoleje[1].Popisek = p.popisek;
    NastavSloupec(v, 22, p.c22);
    NastavSloupec(v, 29, ' ');
    KontrolujVlakNaKoleji(1);
    if (!p.postrk) {
      EXPECT_EQ(StanicniKoleje[1].Popisek.view(), p.popisek);
      continue;
    }
    EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "@");
    EXPECT_EQ(Sloupec(v, 22), '1');
    EXPECT_EQ(Sloupec(v, 29), 'P');
    EXPECT_EQ(Sloupec(v, 28), 'F');
    EXPECT_EQ(CtiDelkuVlaku(v), 22);
    EXPECT_EQ(StanicniKoleje[1].TextOdjezdu.view(), "0802");
    EXPECT_EQ(StanicniKoleje[1].BajtOkna2, 19);
  }
}

// Each colour of the last three minutes is drawn once, then the departure
// minute marks the train departing.
TEST_F(OknaVlaku00, CountdownRedrawsTheWindowOnlyOnAChange) {
  const long v = Vlak('S');
  NaKolej(v, 1);
  NastavSloupec(v, 28, 'F');
  NastavSloupec(v, 29, ' ');
  StanicniKoleje[1].TextOdjezdu = "0802";
  const int x = StanicniKoleje[1].X + 29, y = StanicniKoleje[1].Y + 4;
  for (const char* cas : {"0759", "0800", "0801"}) {
    SCOPED_TRACE(cas);
    CasHHMM = cas;
    AktualizujVlakNaKoleji(1);
    EXPECT_NE(BarvaBodu(x, y), 5);
    Obdelnik(x, y, x, y, 5);
    AktualizujVlakNaKoleji(1);
    EXPECT_EQ(BarvaBodu(x, y), 5) << "not drawn again";
  }
  CasHHMM = "0802";
  AktualizujVlakNaKoleji(1);
  EXPECT_EQ(Sloupec(v, 28), 'T');
  // A departure text that is not a time counts nothing down.
  NastavSloupec(v, 28, 'F');
  NastavSloupec(v, 29, ' ');
  StanicniKoleje[1].TextOdjezdu = "    ";
  const uint8_t pred = StanicniKoleje[1].BajtOkna2;
  CasHHMM = "0000";
  AktualizujVlakNaKoleji(1);
  EXPECT_EQ(StanicniKoleje[1].BajtOkna2, pred);
  EXPECT_EQ(Sloupec(v, 28), 'F');
}

// A white window (a train just judged) turns black with its countdown, and
// the train's information line is shown with it, once.
TEST_F(OknaVlaku00, CountdownShowsTheTrainLineWhenTheWhiteWindowTurns) {
  struct Volani {
    long vlak, prvek, kolej;
    uint8_t sJizdnimRadem;
  };
  static std::vector<Volani> volani;
  volani.clear();
  ZobrazInfoVlakuHak = [](long v, long p, long k, uint8_t j) { volani.push_back({v, p, k, j}); };
  struct Odpoj {
    ~Odpoj() { ZobrazInfoVlakuHak = nullptr; }
  } odpoj;
  const long v = Vlak('S');
  NaKolej(v, 1);
  NastavSloupec(v, 28, 'F');
  NastavSloupec(v, 29, ' ');
  StanicniKoleje[1].TextOdjezdu = "0802";
  CasHHMM = "0750";  // twelve minutes: no countdown colour yet
  KresliCisloVlaku(1, 15, 0);
  AktualizujVlakNaKoleji(1);
  ASSERT_EQ(volani.size(), 1u);
  EXPECT_EQ(volani[0].vlak, v);
  EXPECT_EQ(volani[0].prvek, DejPrvekKoleje(1));
  EXPECT_EQ(volani[0].kolej, 1);
  EXPECT_EQ(volani[0].sJizdnimRadem, 0);
  EXPECT_EQ(StanicniKoleje[1].BajtOkna1, 0);
  AktualizujVlakNaKoleji(1);
  EXPECT_EQ(volani.size(), 1u);
}

TEST_F(OknaVlaku00, NumberComparisonTakesPlaceholdersOnlyForAWaitingRun) {
  const long v = Vlak('S');
  EXPECT_TRUE(PorovnejCisla(" 5101", " 5101", v));
  EXPECT_FALSE(PorovnejCisla(" 5101", "OPER.", v));
  EXPECT_FALSE(PorovnejCisla(" 5101", "?????", 0));
  Vlaky[v].Priznaky |= 0x08;
  EXPECT_TRUE(PorovnejCisla(" 5101", "OPER.", v));
  EXPECT_TRUE(PorovnejCisla(" 5101", "?????", v));
  EXPECT_TRUE(JeCisloNeboZvlastni(" 5101", "?????"));
  EXPECT_FALSE(JeCisloNeboZvlastni(" 5101", " 5102"));
}

// A set of 120 m left on track 3 at Vidly with the area marker group right
// of it takes the marker's engine; when its mark time passes it has left
// its mark and the post's work may start.
TEST_F(OknaVlaku00, SetTakesTheAreaMarkersEngine) {
  TextySouprav = "*=   Z2";
  TStanicniKolej& b3 = StanicniKoleje[8];
  ASSERT_EQ(NajdiZaznamStaniceKoleje(8), 1);
  b3.Popisek = "+=L__12*=   Z2";
  b3.TextOdjezdu = "0830";
  b3.CasZnacky = SimulacniCas + 50;
  KresliPrvek(DejPrvekKoleje(8), 12);
  KontrolujVlakyNaKolejich();
  EXPECT_EQ(b3.Popisek.view(), "+=L<212");
  EXPECT_EQ(DelkyUG[1], 120);
  EXPECT_EQ(b3.TextZnacek.view(), "Z2");
  EXPECT_EQ(b3.TextOdjezdu.view(), "0830") << "the mark time has not passed";

  SimulacniCas += 60;
  KontrolujVlakyNaKolejich();
  EXPECT_EQ(b3.Popisek.view(), "+=L1212");
  EXPECT_EQ(b3.TextOdjezdu.view(), "    ");
  EXPECT_EQ(b3.CasZnacky, kZadne);
  EXPECT_EQ(b3.CasPrijezdu, SimulacniCas + 200);

  // 'S' needs the marker before the set; the wrong side leaves it alone.
  b3.Popisek = "+=S__12*=   Z2";
  KontrolujVlakyNaKolejich();
  EXPECT_EQ(b3.Popisek.view(), "+=S__12*=   Z2");
  b3.Popisek = "*=   Z2+=S__05";
  KontrolujVlakyNaKolejich();
  EXPECT_EQ(b3.Popisek.view(), "+=S>205");
  EXPECT_EQ(DelkyUG[1], 50);
}

TEST_F(OknaVlaku00, ExitWindowClearsAtTheFirstSecondAfterItsTimeAndFreesTheRun) {
  const long v = Vlak('L');
  NastavSloupec(v, 18, 'A');
  long okno = 0;
  for (long w = 1; w <= OknaVlaku.Pocet(); ++w)
    if (OknaVlaku[w].Jmeno.view() == "ALesná") okno = w;
  ASSERT_NE(okno, 0);
  TOknoVlaku& w = OknaVlaku[okno];
  const long dil = DejPrvekPopisku(okno);
  ASSERT_TRUE(KolejoveDily[dil].Priznaky & 0x80);
  w.Popisek = "#=" + FormatujCisloSNulami(int32_t(v), 5);
  KresliPrvek(dil, 12);
  w.CasovaZnacka = 1005;
  for (int32_t cas : {1700, 1705}) {
    SimulacniCas = cas;
    UvolniOdjeteVlaky();
    EXPECT_FALSE(w.Popisek.empty()) << cas;
  }
  SimulacniCas = 1710;
  UvolniOdjeteVlaky();
  EXPECT_TRUE(w.Popisek.empty());
  EXPECT_EQ(w.CasovaZnacka, 0);
  EXPECT_EQ(KolejoveDily[dil].Barva, 8);
  EXPECT_EQ(PlatnyVlak(v), 0) << "the run is freed";

  // A slot that names no run in use still clears and frees nothing.
  const long jiny = Vlak('L');
  w.Popisek = "#=00099A";
  KresliPrvek(dil, 12);
  UvolniOdjeteVlaky();
  EXPECT_TRUE(w.Popisek.empty());
  EXPECT_NE(PlatnyVlak(jiny), 0);
}

// Track A4 takes the numbers of its linked track A4a (right of it).
TEST_F(OknaVlaku00, NumbersPassOnlyInsideTheGivingTracksWindowOfTime) {
  TStanicniKolej& k = StanicniKoleje[4];
  TStanicniKolej& m = StanicniKoleje[10];
  ASSERT_EQ(k.KolejDp, 10);
  struct Pripad {
    int x;          // the giving track's x
    int32_t pred;   // its time this many tenths ago
    bool presune;
  };
  const Pripad pripady[] = {
      {230, 9, false},   {230, 10, true},     {230, 100, true},  {230, 101, false},
      {2000, 10, true},  {2000, 5000, true},  {2000, 9, false},  {2001, 10, false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::to_string(p.x) + " " + std::to_string(p.pred));
    m.X = uint16_t(p.x);
    m.CasPrijezdu = SimulacniCas - p.pred;
    m.Pobyt = 0;
    m.Popisek = "*= 1111@*= 2222";
    k.Popisek = "*= 3333";
    PresunCisloVlaku(4);
    if (p.presune) {
      EXPECT_EQ(k.Popisek.view(), "*= 3333*= 1111");
      EXPECT_EQ(m.Popisek.view(), "@*= 2222");
    } else {
      EXPECT_EQ(k.Popisek.view(), "*= 3333");
      EXPECT_EQ(m.Popisek.view(), "*= 1111@*= 2222");
    }
  }
  // To a track on its right a label without '@' moves whole; to one on its
  // left nothing moves.
  m.X = 230;
  m.CasPrijezdu = SimulacniCas - 20;
  m.Popisek = "*= 1111";
  k.Popisek = "";
  PresunCisloVlaku(4);
  EXPECT_EQ(k.Popisek.view(), "");
  k.X = 300;
  PresunCisloVlaku(4);
  EXPECT_EQ(k.Popisek.view(), "*= 1111");
  EXPECT_EQ(m.Popisek.view(), "");
  // Numbers that would not fit wait.
  m.Popisek = "*= 1111";
  k.Popisek = std::string(98, '*');
  PresunCisloVlaku(4);
  EXPECT_EQ(k.Popisek.size(), 98u);
  EXPECT_EQ(m.Popisek.view(), "*= 1111");
}

TEST_F(OknaVlaku00, WindowPieceShowsRedWhileItsLabelHoldsWholeGroups) {
  long okno = 0;
  for (long w = 1; w <= OknaVlaku.Pocet() && okno == 0; ++w)
    if (DejPrvekPopisku(w) != 0 && KolejoveDily[DejPrvekPopisku(w)].Barva == 8) okno = w;
  ASSERT_NE(okno, 0);
  const long dil = DejPrvekPopisku(okno);
  for (const std::string& popisek : {std::string("*= 1234+=L__0"), std::string("")}) {
    OknaVlaku[okno].Popisek = popisek;
    PosunCislaVlaku();
    EXPECT_EQ(KolejoveDily[dil].Barva, 8) << popisek;
  }
  OknaVlaku[okno].Popisek = "*= 1234*=?????";
  PosunCislaVlaku();
  EXPECT_EQ(KolejoveDily[dil].Barva, 12);

  // A station track with one vehicle group gets 20 m standing.
  StanicniKoleje[2].Popisek = "*= 1234";
  PosunCislaVlaku();
  EXPECT_EQ(KolejoveDily[DejPrvekKoleje(2)].Barva, 12);
  EXPECT_EQ(StanicniKoleje[2].ObsazenaDelka, 2);
}

TEST_F(OknaVlaku00, StandingGroupsAreCountedOnceUntilTheTrackIsEmpty) {
  TStanicniKolej& k = StanicniKoleje[2];
  k.Popisek = "*= 1234*=?????*=OPER.";
  KresliPrvek(DejPrvekKoleje(2), 12);
  k.ObsazenaDelka = 0;
  HlidejStanicniKoleje();
  EXPECT_EQ(k.ObsazenaDelka, 6);
  HlidejStanicniKoleje();
  EXPECT_EQ(k.ObsazenaDelka, 6);
  KresliPrvek(DejPrvekKoleje(2), 8);
  HlidejStanicniKoleje();
  EXPECT_EQ(k.ObsazenaDelka, 6) << "a label is still there";
  k.Popisek = "";
  HlidejStanicniKoleje();
  EXPECT_EQ(k.ObsazenaDelka, 0);
}

}  // namespace
