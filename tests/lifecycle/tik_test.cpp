// The tick and the simulated clock: the cadence at the three speeds, the
// counting of seconds into the time of day, the blink ticks and the gating of
// the step list.
#include "lifecycle/tik.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "../docasny_adresar.h"
#include "core/stav.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/stav.h"
#include "lifecycle/krok_simulace.h"
#include "lifecycle/zivot.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"

namespace {

class Tik : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::app::InitForTests();  // virtual wall clock at 08:00:00.000
    VynulujStavJadra();
    VynulujStavPanelu();
    VynulujStavOknaGVD();
    PozadavekKonce = PozadavekUkonceni = PanelNastaveniOtevren = 0;
    PaintBox1().Fill(0);
    // A run as the start leaves it: clock at 650, time of day set, no second
    // counted yet.
    SimulacniCas = 650;
    PosledniSekunda = 0;
    CasHodiny = 8;
    CasMinuty = CasSekundy = 0;
    CasText = "08:00:00";
    Nastaveni[NastRychlost] = 1;
    Nastaveni[NastDen] = 1;
  }
  void TearDown() override {
    VynulujStavJadra();
    PozadavekKonce = PozadavekUkonceni = PanelNastaveniOtevren = 0;
    plat::app::InitForTests();
  }

  // What Timer6's handler does, every 20 ms of wall time.
  static void Tikni() {
    PosunCas();
    ZpracujTik();
    plat::app::Sleep(20);
  }
  // The ticks of ms of wall time, the one at the end included.
  static void Tikej(int ms) {
    for (int t = 0; t <= ms; t += 20) Tikni();
  }

  // PosunCas at a given wall-clock second and millisecond, as read last.
  static void PosunNa(int sekunda, int ms) {
    CasPC.sekunda = uint16_t(sekunda);
    CasPC.milisekunda = uint16_t(ms);
    PosunCas();
  }
};

TEST_F(Tik, RychlostiHodinZa65Sekund) {
  // speed, SimulacniCas and clock after 65 s of wall time. The first tick
  // counts a second at once (nothing was counted before the start); a second
  // reached on a tick is counted at the start of the next one, so at speed 1
  // the clock reads 08:01:05 when 65 s have passed.
  struct Pripad {
    uint8_t rychlost;
    int32_t cas;
    const char* hodiny;
  };
  for (const Pripad& p : {Pripad{1, 650 + 650, "08:01:05"}, Pripad{2, 650 + 1300, "08:02:10"},
                          Pripad{3, 650 + 2166, "08:03:37"}}) {
    SetUp();
    Nastaveni[NastRychlost] = p.rychlost;
    Tikni();
    EXPECT_EQ(CasText, "08:00:01");
    Tikej(65000 - 20);
    EXPECT_EQ(SimulacniCas, p.cas) << "speed " << int(p.rychlost);
    EXPECT_EQ(CasText, p.hodiny) << "speed " << int(p.rychlost);
  }
}

TEST_F(Tik, KrokyRychlosti2a3DosahujiCelychSekund) {
  struct Pripad {
    uint8_t rychlost;
    int32_t od;
    std::vector<int32_t> casy;
  };
  for (const Pripad& p : {Pripad{3, 650, {653, 656, 660, 663, 666, 670}}, Pripad{2, 651, {654, 656, 658, 660}},
                          Pripad{3, 655, {660, 663}}, Pripad{3, 654, {657, 660}},
                          Pripad{1, 657, {658, 659, 660}}}) {
    SimulacniCas = p.od;
    PosledniSekunda = p.od;  // no second to count
    Nastaveni[NastRychlost] = p.rychlost;
    std::vector<int32_t> casy;
    for (size_t i = 1; i <= p.casy.size(); ++i) {
      PosunNa(0, int(i * 100));
      casy.push_back(SimulacniCas);
      EXPECT_EQ(CelaSekunda, SimulacniCas % 10 == 0 ? 1 : 0);
      PosledniSekunda = SimulacniCas;
    }
    EXPECT_EQ(casy, p.casy) << "speed " << int(p.rychlost);
    PosunNa(0, 0);
  }
  // From speed 3 to 1 in the middle of a second: +1 steps to the next second.
  SimulacniCas = PosledniSekunda = 653;
  Nastaveni[NastRychlost] = 1;
  for (int i = 1; i <= 7; ++i) PosunNa(1, i * 100);
  EXPECT_EQ(SimulacniCas, 660);
  EXPECT_EQ(CelaSekunda, 1);
}

TEST_F(Tik, NovaSetinaJenPriDruhemVolani) {
  // The form's PosunCas sees the fields of the last reading: no new
  // centisecond; the one inside ZpracujTik reads the clock and decides.
  Tikni();
  plat::app::Sleep(30);
  PosunCas();
  EXPECT_EQ(NovaSetina, 0);
  EXPECT_EQ(SimulacniCas, 650);
  ZpracujTik();
  EXPECT_EQ(NovaSetina, 1);
}

TEST_F(Tik, CeleSekundyNaVsechTicichJedneDesetiny) {
  // Ticks every 20 ms: the whole-second state holds for the five ticks of the
  // real tenth in which the clock reached the second, and for no other.
  Tikni();
  int ticichSCelou = 0, ticichSNovou = 0;
  for (int t = 20; t <= 2080; t += 20) {
    Tikni();
    ticichSNovou += NovaSetina;
    if (NovaSetina && CelaSekunda) ++ticichSCelou;
  }
  EXPECT_EQ(ticichSNovou, 104);
  EXPECT_EQ(ticichSCelou, 10);  // two simulated seconds, five ticks each
}

TEST_F(Tik, PauzaAPanelZastaviHodiny) {
  Tikni();
  for (uint8_t* priznak : {&Pauza, &PanelNastaveniOtevren}) {
    const int32_t cas = SimulacniCas;
    const std::string text = CasText;
    *priznak = 1;
    Tikej(3000);
    EXPECT_EQ(SimulacniCas, cas);
    EXPECT_EQ(CasText, text);
    *priznak = 0;
    Tikej(1000);
    EXPECT_GT(SimulacniCas, cas);
  }
}

TEST_F(Tik, PrechodPresPulnocAMinutyNaBajt29) {
  DocasnyAdresar adresar;
  adresar.Zapis("zv2.wav", "RIFF");
  Nastaveni[NastZvuk] = 1;
  plat::app::PlayedSounds().clear();

  CasHodiny = 23, CasMinuty = 59, CasSekundy = 59;
  CasText = "23:59:59";
  Nastaveni[NastDen] = 7;
  UplynuleMinuty = 65535;
  Nastaveni[NastMinutyVysoko] = 4;
  SimulacniCas = 1000;
  PosledniSekunda = 991;  // less than a second ago: nothing yet
  ZpracujSekundu();
  EXPECT_EQ(CasText, "23:59:59");

  PosledniSekunda = 990;
  ZpracujSekundu();
  EXPECT_EQ(CasText, "00:00:00");
  EXPECT_EQ(CasHHMM, "0000");
  EXPECT_EQ(Nastaveni[NastDen], 1);
  EXPECT_EQ(UplynuleMinuty, 0);
  EXPECT_EQ(Nastaveni[NastMinutyVysoko], 5);
  EXPECT_EQ(PosledniSekunda, 1000);
  EXPECT_EQ(plat::app::PlayedSounds(), std::vector<std::string>{"zv2.wav"});
  EXPECT_EQ(plat::app::MainWindow().Title(), "Dorvik 00:00:00");

  // Day 3 goes on to 4; a plain second plays nothing.
  Nastaveni[NastDen] = 3;
  CasHodiny = 23, CasMinuty = 59, CasSekundy = 59;
  SimulacniCas = 1010;
  ZpracujSekundu();
  EXPECT_EQ(Nastaveni[NastDen], 4);
  EXPECT_EQ(UplynuleMinuty, 1);
  SimulacniCas = 1020;
  ZpracujSekundu();
  EXPECT_EQ(CasText, "00:00:01");
  EXPECT_EQ(plat::app::PlayedSounds().size(), 2u);
}

int PocetBodu(int x1, int x2, int barva) {
  int n = 0;
  for (int x = x1; x <= x2; ++x)
    for (int y = 0; y < 20; ++y) n += BarvaBodu(x, y) == barva;
  return n;
}

TEST_F(Tik, HodinyKresliJenZmeneneZnaky) {
  CasText = "08:00:09";
  CasSekundy = 9;
  SimulacniCas = 1000;
  PosledniSekunda = 990;
  ZpracujSekundu();
  EXPECT_EQ(CasText, "08:00:10");
  // Characters 7 and 8 changed and were drawn; the others were not touched.
  EXPECT_GT(PocetBodu(48, 55, 2), 0);
  EXPECT_GT(PocetBodu(56, 63, 2), 0);
  EXPECT_EQ(PocetBodu(0, 47, 2), 0);

  // The old character is erased before the new one is drawn: "10" -> "11"
  // leaves no pixel of the "0" in colour 2 that the "1" does not cover.
  SimulacniCas = 1010;
  ZpracujSekundu();
  const int po = PocetBodu(56, 63, 2);
  PaintBox1().Fill(0);
  Text(56, 1, 2, "1", "Fixedsys", 0, 8);
  EXPECT_EQ(po, PocetBodu(56, 63, 2));

  // The whole clock at the start of a simulation.
  PaintBox1().Fill(0);
  KresliCas();
  EXPECT_GT(PocetBodu(0, 7, 2), 0);
}

TEST_F(Tik, BlikaniPodleSetinVMinute) {
  // wall second, millisecond -> slow blink, fast blink
  struct Pripad {
    int s, ms;
    uint8_t pomaly, rychly;
  };
  const Pripad pripady[] = {
      {0, 0, 0, 0},    {0, 260, 0, 0}, {0, 270, 0, 1},  {0, 530, 0, 0}, {0, 540, 1, 1},
      {0, 800, 0, 0},  {0, 810, 0, 1}, {1, 80, 1, 1},   {59, 990, 1, 1}, {0, 100, 1, 1},  // the minute falls back
  };
  uint8_t faze = FazeBlikani;
  for (const Pripad& p : pripady) {
    PosunNa(p.s, p.ms);
    EXPECT_EQ(BlikPomaly, p.pomaly) << p.s << "." << p.ms;
    EXPECT_EQ(BlikRychly, p.rychly) << p.s << "." << p.ms;
    if (p.pomaly) faze ^= 1;
    EXPECT_EQ(FazeBlikani, faze);
  }
  // Paused, the blink ticks keep what they were.
  Pauza = 1;
  PosunNa(30, 0);
  EXPECT_EQ(BlikPomaly, 1);
}

TEST_F(Tik, SeznamKrokuAJehoPoradi) {
  std::set<int> sekundove;
  for (size_t i = 0; i < kPocetKrokuSimulace; ++i) {
    EXPECT_EQ(KrokySimulace[i].cislo, int(i + 1));
    EXPECT_NE(KrokySimulace[i].proved, nullptr);
    if (KrokySimulace[i].jenCelaSekunda) sekundove.insert(KrokySimulace[i].cislo);
  }
  std::set<int> ocekavane = {26, 27};
  for (int k = 31; k <= 51; ++k) ocekavane.insert(k);
  EXPECT_EQ(sekundove, ocekavane);
  EXPECT_STREQ(KrokySimulace[1].jmeno, "SledujZnackuGVD");
  EXPECT_STREQ(KrokySimulace[47].jmeno, "UlozZaznam");
}

TEST_F(Tik, KrokyBeziPodleTimeru6ACeleSekundy) {
  // Step 2 (the graph window's follow mark) runs on every call, step 48 (the
  // periodic save) only on a whole second, neither without Timer6.
  auto nastav = [] {
    ZnackaGVD = 100;
    SimulacniCas = 1255;
    PosledniAutosave = 650;
  };
  nastav();
  ZapniTimer6(false);
  CelaSekunda = 1;
  ProvedKrokSimulace();
  EXPECT_EQ(ZnackaGVD, 100);
  EXPECT_EQ(PosledniAutosave, 650);

  ZapniTimer6(true);
  CelaSekunda = 0;
  ProvedKrokSimulace();
  EXPECT_EQ(ZnackaGVD, 0);
  EXPECT_EQ(PosledniAutosave, 650);

  nastav();
  CelaSekunda = 1;
  ProvedKrokSimulace();
  EXPECT_EQ(ZnackaGVD, 0);
  EXPECT_EQ(PosledniAutosave, 1255);

  // Less than a minute since the last save, or no save yet ("none" mark).
  for (int32_t posledni : {700, INT_MAX}) {
    PosledniAutosave = posledni;
    ProvedKrokSimulace();
    EXPECT_EQ(PosledniAutosave, posledni);
  }
}

TEST_F(Tik, ZnackaGVDPrekresliPoCtyrechDesetinach) {
  struct Pripad {
    int32_t znacka, cas;
    int32_t potom;
  };
  for (const Pripad& p : {Pripad{100, 104, 100}, Pripad{100, 105, 0}, Pripad{0, 5000, 0}, Pripad{-3, 5000, -3},
                          Pripad{INT_MAX, INT_MAX, INT_MAX}}) {
    ZnackaGVD = p.znacka;
    SimulacniCas = p.cas;
    SledujZnackuGVD();
    EXPECT_EQ(ZnackaGVD, p.potom) << p.znacka << " at " << p.cas;
  }
}

TEST_F(Tik, PozadavekKonceZastaviTimerAHodiny) {
  ZapniTimer6(true);
  Tikni();
  const int32_t cas = SimulacniCas;
  PozadavekKonce = 1;
  plat::app::Sleep(500);
  ZpracujTik();
  EXPECT_FALSE(Timer6Zapnut());
  EXPECT_EQ(SimulacniCas, cas);
}

}  // namespace
