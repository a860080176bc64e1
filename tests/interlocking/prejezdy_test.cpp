// Level crossings of the sample area: the state machine second by second,
// the lists of routes, and the closing demand of routes set over crossing
// B (where the line to Vidly leaves Modrava) and crossing A (where the single
// line to Zálesí leaves Vidly) with movements near and far.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "interlocking/fronty.h"
#include "interlocking/kroky.h"
#include "interlocking/prejezdy.h"
#include "interlocking/staveni.h"
#include "interlocking/stav.h"
#include "oblast00_pomoc.h"
#include "panel/prestaveni.h"
#include "panel/prvky.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"
#include "zarad_cestu.h"

namespace {

constexpr int32_t kNikdy = 2147483647;

// --- The state machine, second by second ---

// What happens before the state step of a second: a route or an
// approaching movement demands the closing ('R', as the closing demand does:
// request and one movement more), the signalman's "U" or "Z" through the
// station queue's command, the counted movement has passed ('N'), economical
// crossings are switched off ('H'); '-' nothing.
struct Sekunda {
  int s;          // seconds since the start of the case
  char akce;
  bool krok;      // the state step runs (step 38 of the tick)
  int16_t priznaky;
  uint16_t pocet;
  int32_t termin; // deadline, kNikdy none
  uint8_t barva;  // colour last drawn
};

struct Pripad {
  const char* nazev;
  uint16_t dobaZavirani;
  std::vector<Sekunda> sekundy;
};

constexpr int32_t kStart = 1000;

const Pripad kPripady[] = {
    {"request, closing, closed, open when nothing is counted",
     25,
     {{0, 'R', true, 0x02, 1, kStart + 250, 8},
      {25, '-', true, 0x02, 1, kStart + 250, 8},  // the deadline has not passed yet
      {26, '-', true, 0x01, 1, kNikdy, 8},
      {40, '-', true, 0x01, 1, kNikdy, 8},
      {41, 'N', true, 0x00, 0, kNikdy, 8}}},
    {"a closing no movement needs any more is broken off",
     25,
     {{0, 'R', true, 0x02, 1, kStart + 250, 8},
      {3, 'N', true, 0x00, 0, kNikdy, 8}}},
    {"kept closed: white at once, closing at the next step, closed with nothing counted",
     25,
     {{0, 'U', false, 0x04, 0, kNikdy, 15},
      {0, '-', true, 0x06, 0, kStart + 250, 15},
      {26, '-', true, 0x05, 0, kNikdy, 15},
      {90, '-', true, 0x05, 0, kNikdy, 15},
      // released with nothing counted: open at once, before any step
      {91, 'Z', false, 0x00, 0, kNikdy, 8},
      {92, '-', true, 0x00, 0, kNikdy, 8}}},
    {"released while a movement is counted: open once it has passed",
     25,
     {{0, 'U', true, 0x06, 0, kStart + 250, 15},
      {1, 'R', true, 0x06, 1, kStart + 250, 15},
      {26, '-', true, 0x05, 1, kNikdy, 15},
      {30, 'Z', false, 0x01, 1, kNikdy, 8},
      {31, '-', true, 0x01, 1, kNikdy, 8},
      {32, 'N', true, 0x00, 0, kNikdy, 8}}},
    {"closing time 0: closed at the first step after the clock has moved on",
     0,
     {{0, 'R', true, 0x02, 1, kStart, 8},
      {1, '-', true, 0x01, 1, kNikdy, 8}}},
    {"economical crossings switched off while closing: closed at the next step",
     25,
     {{0, 'R', true, 0x02, 1, kStart + 250, 8},
      {5, 'H', false, 0x02, 1, 10, 8},
      {5, '-', true, 0x01, 1, kNikdy, 8}}},
    {"economical crossings switched off while closed: it stays closed",
     25,
     {{0, 'R', true, 0x02, 1, kStart + 250, 8},
      {26, '-', true, 0x01, 1, kNikdy, 8},
      {30, 'H', false, 0x01, 1, kNikdy, 8},
      {31, '-', true, 0x01, 1, kNikdy, 8}}},
};

class StavPrejezduTabulka : public Plan00, public ::testing::WithParamInterface<Pripad> {};

TEST_P(StavPrejezduTabulka, FlagsCountDeadlineAndColourPerSecond) {
  const Pripad& c = GetParam();
  TPrejezd& a = Prejezdy[1];
  a.DobaZavirani = c.dobaZavirani;
  Nastaveni[NastHospodarnePrejezdy] = 1;
  for (const Sekunda& s : c.sekundy) {
    SimulacniCas = kStart + 10 * s.s;
    switch (s.akce) {
      case 'R':
        a.Priznaky = int16_t(a.Priznaky | 0x08);
        ++a.Pocet;
        break;
      case 'N': a.Pocet = 0; break;
      case 'U': JeCestaPostavitelna("UA", 4, 0); break;
      case 'Z': JeCestaPostavitelna("ZA", 4, 0); break;
      case 'H':
        Nastaveni[NastHospodarnePrejezdy] = 0;
        VypniHospodarnePrejezdy();
        break;
      default: break;
    }
    if (s.krok) StavPrejezdu(1);
    EXPECT_EQ(a.Priznaky, s.priznaky) << c.nazev << ", second " << s.s;
    EXPECT_EQ(a.Pocet, s.pocet) << c.nazev << ", second " << s.s;
    EXPECT_EQ(a.Termin, s.termin) << c.nazev << ", second " << s.s;
    EXPECT_EQ(a.Barva, s.barva) << c.nazev << ", second " << s.s;
  }
}

INSTANTIATE_TEST_SUITE_P(Prejezdy, StavPrejezduTabulka, ::testing::ValuesIn(kPripady));

TEST_F(Plan00, AMovementPlacedOnACrossingPieceClosesItAndCountsItWhateverItWas) {
  Prejezdy[2].Priznaky = 0x04 | 0x02 | 0x08;
  Prejezdy[2].Pocet = 2;  // already at its tracks
  UzavriPrejezdPrvku(23);
  EXPECT_EQ(Prejezdy[2].Priznaky, 0x01);  // the hold is lost with the rest
  EXPECT_EQ(Prejezdy[2].Pocet, 3);        // not capped by the tracks
  EXPECT_EQ(Prejezdy[2].Barva, 8);
  // A piece without a crossing, piece 0, and every piece while crossings
  // are switched off: nothing.
  UzavriPrejezdPrvku(22);
  UzavriPrejezdPrvku(0);
  Nastaveni[NastPrejezdy] = 0;
  UzavriPrejezdPrvku(49);
  EXPECT_EQ(Prejezdy[1].Priznaky, 0);
  EXPECT_EQ(Prejezdy[1].Pocet, 0);
}

TEST_F(Plan00, CrossingListsOfRoutes) {
  EXPECT_TRUE(VsechnyPrejezdyUzavreny(""));
  Prejezdy[1].Priznaky = 0x01;
  Prejezdy[2].Priznaky = 0x02;
  EXPECT_FALSE(VsechnyPrejezdyUzavreny("AB"));
  EXPECT_TRUE(VsechnyPrejezdyUzavreny("A"));
  // A letter that names no crossing of the area is passed over; only the
  // first three letters count.
  EXPECT_TRUE(VsechnyPrejezdyUzavreny("A[Z"));
  EXPECT_TRUE(VsechnyPrejezdyUzavreny("AAAB"));

  // A signal without a route has all its crossings closed, for each kind;
  // so has one whose reference names no slot of its list.
  for (char k : {'V', 'H', 'P'}) EXPECT_TRUE(PrejezdyCestyUzavreny(20, k)) << k;
  HlavniNavestidla[20].OdkazCesty = 1999;
  EXPECT_TRUE(PrejezdyCestyUzavreny(20, 'V'));
  HlavniNavestidla[20].OdkazCesty = -1007;  // being released: the slot still counts
  PridejPrejezdCeste(2, 7, 'V');
  PridejPrejezdCeste(1, 7, 'V');
  EXPECT_EQ(PrejezdyCestyV[7].view(), "BA");
  EXPECT_FALSE(PrejezdyCestyUzavreny(20, 'V'));
  PridejUzavrenyPrejezdCeste(1, 7, 'V');
  for (int i = 0; i < 3; ++i) PridejPrejezdCeste(1, 7, 'V');
  EXPECT_EQ(PrejezdyCestyV[7].view(), "BAA");  // a fourth letter is dropped
  EXPECT_EQ(ZadanePrejezdyCestyV[7].view(), "A");
  // The movement passes crossing B's piece: its letter leaves the route.
  OdeberPrejezdCeste(24, 7, 'V');
  EXPECT_EQ(PrejezdyCestyV[7].view(), "AA");
  EXPECT_TRUE(PrejezdyCestyUzavreny(20, 'V'));
  // Slots outside their lists are never touched.
  PridejPrejezdCeste(1, 0, 'V');
  PridejPrejezdCeste(1, 41, 'P');
  PridejUzavrenyPrejezdCeste(1, 61, 'H');
}

// --- The closing demand of routes ---

// The steps of a tick that work routes and crossings, the clock a tenth
// further; the crossing steps and aspects once a second, in the order of
// the step list. The time of day follows the clock from 10:00:00.
class PrejezdyNaCeste : public Plan00 {
 protected:
  void SetUp() override {
    Plan00::SetUp();
    SimulacniCas = kStart;
    NastavCasDne();
  }

  static void NastavCasDne() {
    const int32_t s = 36000 + (SimulacniCas - kStart) / 10;
    auto dve = [](int32_t n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
    CasText = dve(s / 3600) + ":" + dve(s / 60 % 60) + ":" + dve(s % 60);
    CasHHMM = dve(s / 3600) + dve(s / 60 % 60);
  }

  static void Tik() {
    ++SimulacniCas;
    NastavCasDne();
    DokonciPrestaveni();
    FrontyStanicTik();
    if (SimulacniCas % 10 == 0) {
      PrejezdyTikCesty();
      PrejezdyTikPrvky();
      PrejezdyTikVlaky();
      AktualizujNavestidla();
    }
  }
  static void Sekundy(int n) {
    for (int i = 0; i < 10 * n; ++i) Tik();
  }

  // A train on line section u of the line from Vidly, in it since `pred`
  // tenths, needing `doba` tenths for it.
  static void VlakNaUseku(long u, int32_t pred, int32_t doba) {
    TUsek& s = Useky[u];
    s.Barva = 12;
    s.Vlak = 1;
    s.CasVjezdu = SimulacniCas - pred;
    s.DobaVUseku = doba;
  }

  // Queues the train route and ticks until it is set.
  static void PostavCestu(uint16_t start, uint16_t cil, char stanice = 'A') {
    ASSERT_FALSE(ZaradCestu(stanice, start, cil).empty()) << start << " " << cil;
    const long a = IndexKodu(start);
    for (int i = 0; i < 200 && HlavniNavestidla[a].OdkazCesty == 0; ++i) Tik();
    ASSERT_EQ(HlavniNavestidla[a].OdkazCesty, 1001);
  }

  static const TPrejezd& B() { return Prejezdy[2]; }
  static const THlavniNavestidlo& AL() { return HlavniNavestidla[9]; }
};

TEST_F(PrejezdyNaCeste, ARouteWhoseTrainIsFarAwayClearsWithTheCrossingOpenWhichClosesAsTheTrainComes) {
  // The train runs toward Modrava in the second section of line track 2,
  // having entered it just now: 57 s for it, 57 s for the first.
  VlakNaUseku(9, 0, 570);
  PostavCestu(1009, 1005);  // AL -> A4 over crossing B
  // Registered, not requested: the signal clears with the crossing open.
  EXPECT_EQ(PrejezdyCestyV[1].view(), "B");
  EXPECT_EQ(PrejezdPotvrzenV[1], 1);
  EXPECT_EQ(PrejezdPozadanV[1], 0);
  EXPECT_EQ(B().Priznaky & 0x0B, 0);
  EXPECT_EQ(B().Pocet, 0);
  EXPECT_EQ(AL().Barva, 10);
  // The reserve noted at the signal: closing time + 6 s from the route's
  // start.
  EXPECT_EQ(AL().DobaPriblizeni, 36);

  // The approach time to the crossing piece: the rest of the train's
  // section and the whole first one.
  VlakNaUseku(9, 0, 570);
  EXPECT_EQ(DobaPriblizeni(23, 'A'), 57 + 57);

  // The train enters the first section; the crossing is requested once its
  // approach time is below 30 + 6 s, and starts closing at the next step.
  while (SimulacniCas % 10 != 0) Tik();
  Useky[9].Barva = 8;
  Useky[9].Vlak = 0;
  VlakNaUseku(8, 0, 570);
  int sekund = 0;
  while (!(B().Priznaky & 0x0A) && sekund < 60) {
    Sekundy(1);
    ++sekund;
  }
  EXPECT_EQ(sekund, 22);  // 35 s left of the section
  EXPECT_EQ(B().Priznaky & 0x0B, 0x08);
  EXPECT_EQ(B().Pocet, 1);
  Sekundy(1);
  EXPECT_EQ(B().Priznaky & 0x0B, 0x02);
  EXPECT_EQ(B().Termin, SimulacniCas + 300);
  // Closed at the first step after its closing time.
  Sekundy(30);
  EXPECT_EQ(B().Priznaky & 0x03, 0x02);
  Sekundy(1);
  EXPECT_EQ(B().Priznaky & 0x03, 0x01);
  EXPECT_EQ(B().Termin, kNikdy);

  // The train passes: the piece occupied, then free behind it. The count
  // falls with it and the next state step opens the crossing.
  KresliPrvek(23, 12);
  Sekundy(1);
  EXPECT_EQ(B().Priznaky & 0x03, 0x01);
  EXPECT_EQ(B().Pocet, 1);
  KresliPrvek(23, 8);
  EXPECT_EQ(B().Pocet, 0);
  EXPECT_EQ(B().Priznaky & 0x03, 0x01);
  Sekundy(1);
  EXPECT_EQ(B().Priznaky & 0x03, 0x00);
  EXPECT_EQ(B().Barva, 8);
}

TEST_F(PrejezdyNaCeste, ARouteSetWhileTheTrainIsNearHoldsItsSignalUntilTheCrossingIsClosed) {
  // 17 s left in the section before the signal.
  VlakNaUseku(8, 400, 570);
  PostavCestu(1009, 1005);
  // Requested and closing at once, counted for the route; the signal stays
  // at stop.
  EXPECT_EQ(PrejezdPozadanV[1], 1);
  EXPECT_EQ(PrejezdyCestyV[1].view(), "B");
  EXPECT_EQ(ZadanePrejezdyCestyV[1].view(), "B");
  EXPECT_EQ(B().Priznaky & 0x0B, 0x02);
  EXPECT_EQ(B().Pocet, 1);
  EXPECT_EQ(AL().Barva, 8);
  EXPECT_EQ(AL().Priznaky3 & 1, 0);
  const int32_t termin = B().Termin;
  while (AL().Barva != 10 && SimulacniCas < termin + 100) Tik();
  // The first crossing step after the closing time finds it over: the
  // crossing closed, the signal clears and the train enters the route in
  // the same step.
  EXPECT_EQ(SimulacniCas, (termin / 10 + 1) * 10);
  EXPECT_EQ(B().Priznaky & 0x03, 0x01);
  EXPECT_EQ(AL().Barva, 10);
  EXPECT_EQ(AL().Priznaky3 & 1, 1);
}

TEST_F(PrejezdyNaCeste, ALineTrackRunningAgainstTheRouteAddsAHundredSeconds) {
  PostavCestu(1009, 1005);
  VlakNaUseku(9, 0, 570);
  const uint16_t t = DobaPriblizeni(23, 'A');
  TratoveKoleje[4].Stav &= uint8_t(~0x01);
  EXPECT_EQ(DobaPriblizeni(23, 'A'), t + 100);
}

// Data the crossing logic must survive: rings of routes, speeds of 0,
// references that name no slot, more signals than routes can start at.
TEST_F(PrejezdyNaCeste, RingsOfRoutesEndTheWalks) {
  // A route of AS3 that ends on A3, the track behind AS3 itself: the walk
  // beyond its end comes back to it.
  SeznamCestV[1] = std::string("40144018") + "5003" + char(8) + char(11) + '2';
  HlavniNavestidla[8].OdkazCesty = 1001;
  HlavniNavestidla[8].Barva = 10;
  UzavriPrejezdyNaCeste(SeznamCestV[1].view(), 1, 'V', 1);
  // Two routes each starting in front of a piece the other holds: the
  // approach time follows one into the other and back.
  SeznamCestV[1] = std::string("4013") + "4014" + "5003" + char(8) + char(11) + '2';
  SeznamCestV[2] = std::string("4014") + "4013" + "5001" + char(6) + char(11) + '2';
  KolejoveDily[13].Barva = 10;
  KolejoveDily[14].Barva = 10;
  EXPECT_GT(DobaPriblizeni(14, 'V'), 0);
}

TEST_F(PrejezdyNaCeste, NoSpeedOf0DividesAndNoReferenceNamesSlot0) {
  PostavCestu(1009, 1005);
  RychlostCestyV[1] = 0;
  Useky[8].Rychlost = 0;
  Useky[9].Rychlost = 0;
  VlakNaUseku(9, 0, 0);
  EXPECT_GT(DobaPriblizeni(23, 'A'), 0);
  VlakNaUseku(8, 0, 0);
  Sekundy(2);
  // Counted at the least speed of 1 m/s, the train is far from closing.
  EXPECT_FALSE(CasPrejezduNaCeste(0, 0, 9, 2, 'V'));

  // References of every list that name no slot, or one beyond their list.
  for (int32_t odkaz : {1000, 1075, 2000, 2099, 11000, 5000}) {
    HlavniNavestidla[1].OdkazCesty = odkaz;
    HlavniNavestidla[1].Barva = 8;
    HlavniNavestidla[1].Navest = "00";
    for (char k : {'V', 'H'}) {
      UvolniPrejezdyPrvku(1, k);
      PovolJizduPoUzavreni(1, k);
    }
    EXPECT_EQ(HlavniNavestidla[1].Barva, 8) << odkaz;
  }
  SeradovaciNavestidla[1].OdkazCesty = 3041;
  SeradovaciNavestidla[1].Stav = '0';
  UvolniPrejezdyPrvku(1, 'P');
  PovolJizduPoUzavreni(1, 'P');
  ZavriPrejezdyCesty('P', 0);
  ZavriPrejezdyCesty('V', 61);
  UzavriPrejezdyNaCeste("40234019", 0, 'V', 1);
}

TEST_F(PrejezdyNaCeste, SignalsBeyond255AreNotServedAndThoseBelowAllAre) {
  // 300 main signals: the scan runs to 255, not to 300 mod 256.
  HlavniNavestidla.Alokuj(300);
  for (long a : {200L, 256L}) {
    HlavniNavestidla[a].Barva = 8;
    HlavniNavestidla[a].OdkazCesty = a == 200 ? 1001 : 1002;
  }
  SeznamCestV[1] = std::string("4013") + "5001" + char(200) + char(11) + '2';
  SeznamCestV[2] = std::string("4014") + "5003" + char(0) + char(11) + '2';
  PrejezdyTikPrvky();
  EXPECT_EQ(HlavniNavestidla[200].Barva, 10);
  EXPECT_EQ(HlavniNavestidla[256].Barva, 8);
}

// A train stands on Vidly track 2, due to leave at 10:10 toward Zálesí
// over crossing A; the exit route is set at 10:00.
class HospodarnyPrejezd : public PrejezdyNaCeste {
 protected:
  void SetUp() override {
    PrejezdyNaCeste::SetUp();
    std::string radek = " 5101 1000 Os";
    radek.resize(43, ' ');
    radek += std::string{'B', 0, 10};
    Vlaky[1].RadekVlaku = radek;
    StanicniKoleje[7].Vlak = 1;
    KresliPrvek(36, 12);
    Nastaveni[NastLimitHospodarnych] = 20;
  }
  static const TPrejezd& A() { return Prejezdy[1]; }
  static const THlavniNavestidlo& BS2() { return HlavniNavestidla[20]; }
  static int32_t SekundDoOdjezdu() { return 600 - (SimulacniCas - kStart) / 10; }
};

TEST_F(HospodarnyPrejezd, TheCrossingStaysOpenUntilTheDepartureComesNear) {
  Nastaveni[NastHospodarnePrejezdy] = 1;
  PostavCestu(1020, 1023, 'B');
  // Registered only; the signal waits for the crossing at stop.
  EXPECT_EQ(PrejezdyCestyV[1].view(), "A");
  EXPECT_EQ(A().Priznaky & 0x0B, 0);
  EXPECT_EQ(BS2().Barva, 8);
  EXPECT_EQ(BS2().Priznaky3 & 0x02, 0x02);
  EXPECT_GT(SekundyDoOdjezdu, 500);
  EXPECT_EQ(DobaPriblizeni(49, 'A'), 100);

  while (!(A().Priznaky & 0x0A) && SekundDoOdjezdu() > 0) {
    Sekundy(1);
    ASSERT_EQ(BS2().Barva, 8);
  }
  // The crossing is asked to close once the departure, with the crossing's
  // closing time less the reserve noted at the signal, is no further than
  // the closing time + the setting's 20 s + 2 s.
  EXPECT_EQ(BS2().DobaPriblizeni, 23);
  EXPECT_EQ(SekundDoOdjezdu() + 25 - 23, 47);
  EXPECT_EQ(BS2().Priznaky3 & 0x02, 0);
  // Closed after its closing time, the signal clears for the departure.
  Sekundy(26);
  EXPECT_EQ(A().Priznaky & 0x03, 0x01);
  EXPECT_EQ(BS2().Barva, 10);
}

TEST_F(HospodarnyPrejezd, WithoutEconomicalCrossingsTheCrossingClosesAtOnce) {
  PostavCestu(1020, 1023, 'B');
  EXPECT_EQ(A().Priznaky & 0x0B, 0x02);
  EXPECT_EQ(PrejezdPozadanV[1], 1);
  EXPECT_EQ(BS2().Barva, 8);
  Sekundy(26);
  EXPECT_EQ(A().Priznaky & 0x03, 0x01);
  EXPECT_EQ(BS2().Barva, 10);
}

}  // namespace
