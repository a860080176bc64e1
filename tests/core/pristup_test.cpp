// Accessors of the area records on a tiny hand-built area, including links
// that name records the area does not have.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/koleje.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/trate.h"
#include "core/vlaky.h"
#include "core/znacky.h"
#include "tests/profil_vtestu.h"

namespace {

class MalaOblast : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    // Main signal 1 faces 'S': end 1 (behind) in slot 1, end 2 in slot 2.
    HlavniNavestidla.Alokuj(3);
    UlozCtyriSlova(5001, 4003, 0, 0, HlavniNavestidla[1]);
    HlavniNavestidla[1].Jmeno = "AL1";
    // Main signal 2 faces 'L': its ends are in slots 3 and 4.
    UlozCtyriSlova(0, 0, 6001, 3001, HlavniNavestidla[2]);
    HlavniNavestidla[2].Priznaky = 0x80;
    HlavniNavestidla[2].Jmeno = "BS2";
    // Main signal 3 links to records the area does not have.
    UlozCtyriSlova(5077, 4999, 0, 0, HlavniNavestidla[3]);
    HlavniNavestidla[3].Jmeno = "C";
    SeradovaciNavestidla.Alokuj(1);
    UlozCtyriSlova(7001, 4002, 0, 0, SeradovaciNavestidla[1]);
    SeradovaciNavestidla[1].Jmeno = "ASe12";

    StanicniKoleje.Alokuj(2);
    UlozCtyriSlova(0, 4003, 0, 1001, StanicniKoleje[1]);
    StanicniKoleje[1].Popisek = "12#34*5";
    StanicniKoleje[1].Priznaky = 0x2;
    StanicniKoleje[1].TextCasu = "0905  ";
    StanicniKoleje[2].Popisek = " 4711@ 4712";
    OknaVlaku.Alokuj(2);
    UlozCtyriSlova(2001, 4002, 0, 0, OknaVlaku[1]);
    OknaVlaku[1].Popisek = "abc+";
    OknaVlaku[2].Popisek = "  815";

    Useky.Alokuj(4);
    Useky[1].Rychlost = 20;
    Useky[2].Rychlost = 15;
    Useky[3].Rychlost = 30;
    Useky[4].Rychlost = 25;
    for (long i = 1; i <= 4; ++i) Useky[i].X = uint16_t(100 * i);

    // Line tracks: three between A and B (the second with track character
    // '1', the third under possession), one between B and C.
    TratoveKoleje.Alokuj(4);
    TratoveKoleje[1].Stanice = "A0B";
    TratoveKoleje[1].TextCasu = "123000";
    TratoveKoleje[2].Stanice = "A1B";
    TratoveKoleje[3].Stanice = "A0B";
    TratoveKoleje[3].Stav = 0x20;
    TratoveKoleje[4].Stanice = "B0C";

    Stanice.Alokuj(3);
    Stanice[1].Poloha = 1000;   // A
    Stanice[2].Poloha = 4500;   // B
    Stanice[3].Poloha = -2000;  // C
  }
  void TearDown() override { VynulujStavJadra(); }
};

TEST_F(MalaOblast, NeighbourSlotsFollowTheOrientation) {
  EXPECT_EQ(UrciSlotSouseda(2, 1, 2), 4);  // reversed main signal, end 2
  EXPECT_EQ(UrciSlotSouseda(2, 1, 1), 3);
  EXPECT_EQ(UrciSlotSouseda(1, 2, 1), 1);  // normal shunting signal, end 1
  EXPECT_EQ(UrciSlotSouseda(1, 7, 2), 2);  // any other kind reads the shunting signal
  EXPECT_EQ(UrciSlotSouseda(900, 1, 2), 2);  // no such signal: as an empty record
}

TEST_F(MalaOblast, NeighboursOfSignals) {
  EXPECT_EQ(NajdiSouseda1(1001), 5001);
  EXPECT_EQ(NajdiSouseda2(1001), 4003);
  EXPECT_EQ(NajdiSouseda1(1002), 6001);
  EXPECT_EQ(NajdiSouseda2(1002), 3001);
  EXPECT_EQ(NajdiSouseda1(2001), 7001);
  EXPECT_EQ(NajdiSouseda2(2001), 4002);
  EXPECT_EQ(NajdiSouseda1(1999), 0);  // beyond the array
  EXPECT_EQ(NajdiSouseda2(2000), 0);  // record 0
  EXPECT_EQ(NajdiSouseda1(4003), 0);  // not a signal
  EXPECT_EQ(NajdiNavestidloDleSouseda(3001), 6001);
  EXPECT_EQ(NajdiNavestidloDleSouseda(4003), 5001);
  EXPECT_EQ(NajdiNavestidloDleSouseda(4555), 0);
  EXPECT_EQ(UrciSmerNavestidla(1001), 'S');
  EXPECT_EQ(UrciSmerNavestidla(1002), 'L');
  EXPECT_EQ(UrciSmerNavestidla(2001), 'S');
  EXPECT_EQ(UrciSmerNavestidla(5001), ' ');
}

TEST_F(MalaOblast, NamesOfRouteStarts) {
  EXPECT_EQ(DejJmenoObjektu(1001), "L1");
  EXPECT_EQ(DejJmenoObjektu(2002), "S2");
  EXPECT_EQ(DejJmenoObjektu(11001), "L1");
  EXPECT_EQ(DejJmenoObjektu(3001), "Se12");
  EXPECT_EQ(DejJmenoObjektu(1003), "");    // a one-letter name
  EXPECT_EQ(DejJmenoObjektu(5001), "");    // another kind
  EXPECT_EQ(DejJmenoObjektu(1500), "");    // no such signal
}

TEST_F(MalaOblast, ElementInFrontOfTracksAndWindows) {
  EXPECT_EQ(DejPrvekKoleje(1), 3);
  EXPECT_EQ(DejPrvekKoleje(0), 0);
  EXPECT_EQ(DejPrvekKoleje(77), 0);
  EXPECT_EQ(DejPrvekPopisku(1), 2);
  EXPECT_EQ(DejPrvekPopisku(-1), 0);
}

TEST_F(MalaOblast, LabelsOfStationTracksAndWindows) {
  EXPECT_TRUE(TestujPriznakKoleje(1));
  EXPECT_FALSE(TestujPriznakKoleje(2));
  EXPECT_FALSE(TestujPriznakKoleje(101));
  EXPECT_EQ(FormatujCasKoleje(1), "9.05");
  EXPECT_EQ(NajdiOddelovacVlaku(2), 6);
  EXPECT_EQ(NajdiOddelovacVlaku(1), 0);
  EXPECT_EQ(NajdiOddelovacVlaku(100), 0);

  struct Pripad {
    uint16_t kod;
    uint8_t prvni, posledni;
  };
  for (const Pripad& p : {Pripad{5001, 3, 6},   // "12#34*5"
                          Pripad{7001, 4, 4},   // a single '+'
                          Pripad{5002, 0, 0},   // no marker
                          Pripad{7002, 0, 0},
                          Pripad{5099, 0, 0},   // no such track
                          Pripad{7300, 0, 0}}) {
    uint8_t prvni = 99, posledni = 99;
    NajdiZnackyKonce(p.kod, prvni, posledni);
    EXPECT_EQ(prvni, p.prvni) << p.kod;
    EXPECT_EQ(posledni, p.posledni) << p.kod;
  }
  EXPECT_EQ(NajdiZnacku("a#b#", 'X'), 0);
}

TEST_F(MalaOblast, TrainNumbersInUse) {
  Vlaky.Alokuj(2);
  VynulujVlak(1);
  VynulujVlak(2);
  Vlaky[2].RadekVlaku = std::string(30, ' ') + "  999" + "xx";
  EXPECT_TRUE(JeJmenoPouzito(" 4712"));      // in a station-track label
  EXPECT_TRUE(JeJmenoPouzito("  815"));      // in a window label
  EXPECT_TRUE(JeJmenoPouzito("  999 more"));  // columns 31..35 of a run, first five characters compared
  EXPECT_FALSE(JeJmenoPouzito(" 1234"));
}

TEST_F(MalaOblast, LineTracksBetweenStations) {
  EXPECT_EQ(NajdiTratMeziStanicemi('B', 'A'), 1);
  EXPECT_EQ(NajdiTratMeziStanicemi('C', 'B'), 4);
  EXPECT_EQ(NajdiTratMeziStanicemi('A', 'C'), 0);
  EXPECT_EQ(NajdiNavaznouTrat(1, 0), 2);  // track character not '0'
  EXPECT_EQ(NajdiNavaznouTrat(1, 1), 3);  // possession bit 0x20
  TratoveKoleje[3].Stav = 0;
  EXPECT_EQ(NajdiNavaznouTrat(1, 1), 2);  // pass 2: the first candidate
  EXPECT_EQ(NajdiNavaznouTrat(4, 0), 0);

  EXPECT_EQ(NajdiTratovouKolej(0), 0);
  EXPECT_EQ(NajdiTratovouKolej(2), 2);  // no track carries 2 as its twin
  TratoveKoleje[4].Dvojce = 2;
  EXPECT_EQ(NajdiTratovouKolej(2), 4);
  // The search visits the tracks through their twins: k = 2 now gives
  // track 4, so track 2 is never a candidate and pass 2 takes track 3.
  EXPECT_EQ(NajdiNavaznouTrat(1, 0), 3);
  EXPECT_EQ(FormatujCasTrate(1), "12.30");
  EXPECT_EQ(FormatujCasTrate(90), ".");  // no such track: an empty time text
}

TEST_F(MalaOblast, AreaWithoutLineTracks) {
  TratoveKoleje.Uvolni();
  EXPECT_EQ(NajdiTratMeziStanicemi('A', 'B'), 0);
  EXPECT_EQ(NajdiNavaznouTrat(1, 0), 0);
  EXPECT_EQ(NajdiTratovouKolej(5), 5);
}

TEST_F(MalaOblast, FlagsAndDirectionOfLineTracks) {
  struct Pripad {
    uint16_t priznaky;
    uint8_t stav;
    bool priznak, smer;
  };
  for (const Pripad& p : {Pripad{0x02, 0, true, false}, Pripad{0x04, 0, true, false}, Pripad{0x01, 0, false, false},
                          Pripad{0x10, 1, false, true}, Pripad{0x10, 0, false, false}, Pripad{0x08, 0, false, true},
                          Pripad{0x08, 1, false, false}}) {
    TratoveKoleje[1].Priznaky = p.priznaky;
    TratoveKoleje[1].Stav = p.stav;
    EXPECT_EQ(TestujPriznakTrate(1), p.priznak) << p.priznaky;
    EXPECT_EQ(TestujSmerTrate(1), p.smer) << p.priznaky << "/" << int(p.stav);
  }
  EXPECT_FALSE(TestujSmerTrate(0));
}

TEST_F(MalaOblast, ClassValueOfLineTracks) {
  struct Pripad {
    uint8_t prvni, posledni;
    uint16_t priznaky;
    uint16_t trida;
  };
  // Sections: 1 at 20 m/s, 2 at 15, 3 at 30, 4 at 25.
  for (const Pripad& p : {Pripad{1, 1, 0, 700}, Pripad{2, 2, 0, 400}, Pripad{3, 3, 0, 1000},
                          Pripad{1, 2, 0x14, 700},    // first section decides
                          Pripad{1, 2, 0x02, 400},    // last section
                          Pripad{1, 2, 0x0A, 400},
                          Pripad{1, 2, 0x06, 700},    // both: the first wins
                          Pripad{1, 2, 0x01, 1000},   // neither: v = 0
                          Pripad{4, 3, 0x08, 1000},   // descending, last is 3 at 30
                          Pripad{1, 3, 0x04, 1000},   // three sections
                          Pripad{90, 90, 0, 400},     // no such section: speed 0
                          Pripad{90, 91, 0x02, 1000}}) {
    TratoveKoleje[1].PrvniUsek = p.prvni;
    TratoveKoleje[1].PosledniUsek = p.posledni;
    TratoveKoleje[1].Priznaky = p.priznaky;
    EXPECT_EQ(UrciTriduTrate(1), p.trida) << int(p.prvni) << "-" << int(p.posledni) << " " << p.priznaky;
  }
}

TEST_F(MalaOblast, StopMarksOfSections) {
  struct Pripad {
    uint16_t priznaky;
    const char* kod;
    uint8_t pocet;
  };
  for (const Pripad& p : {Pripad{0x1 | 0x40, "Os z", 2}, Pripad{0x1, "Os z", 1}, Pripad{0x10 | 0x80, "Os z", 0},
                          Pripad{0x10 | 0x80, "R  z", 2}, Pripad{0x1 | 0x40, "R  z", 0}, Pripad{0xFF, "R NS", 0},
                          Pripad{0xFF, "Os", 0}}) {
    Useky[2].Priznaky = p.priznaky;
    EXPECT_EQ(TestujNavestniKod(3002, p.kod), p.pocet) << p.kod << " " << p.priznaky;
  }
  EXPECT_EQ(TestujNavestniKod(3250, "Os z"), 0);
}

TEST_F(MalaOblast, StopsOfAClassOnALineTrack) {
  TratoveKoleje[1].PrvniUsek = 4;
  TratoveKoleje[1].PosledniUsek = 1;
  Useky[1].Priznaky = 0x1;
  Useky[2].Priznaky = 0x1 | 0x10;
  Useky[3].Priznaky = 0x1 | 0x8;  // not counted as a stop
  Useky[4].Priznaky = 0x1;
  Useky[4].X = 0;                 // off the panel
  EXPECT_EQ(SpocitejZastavkyTrate(1, "Os z"), 2);
  EXPECT_EQ(SpocitejZastavkyTrate(1, "Sp z"), 1);  // only the section with 0x10
  EXPECT_EQ(SpocitejZastavkyTrate(1, "Os  "), 0);
  TratoveKoleje[1].PosledniUsek = 200;             // sections beyond the array read as empty
  EXPECT_EQ(SpocitejZastavkyTrate(1, "Os z"), 0);

  // The editions count the section with flag 8 as well.
  TratoveKoleje[1].PosledniUsek = 1;
  for (const ProfilSestaveni* p : kProfilyEdic) {
    ProfilVTestu vTestu(*p);
    EXPECT_EQ(SpocitejZastavkyTrate(1, "Os z"), 3) << p->program;
    EXPECT_EQ(SpocitejZastavkyTrate(1, "Sp z"), 1) << p->program;
  }
}

TEST_F(MalaOblast, EditionsFormatTheEndOfAPossessionFromTheClock) {
  // The editions keep the end as a clock value (line track +44, station
  // track +153): the time of day at which the clock reaches it, a time to
  // come rounded up to the next whole minute.
  const struct {
    const char* ted;
    int32_t posun;  // tenths from now
    const char* text;
  } pripady[] = {
      {"0735", 1, "7.36"},     {"0735", 0, "7.35"},     {"0735", -1198, "7.35"}, {"0735", -1199, "7.34"},
      {"0735", 600, "7.36"},   {"0735", 601, "7.37"},   {"1735", 0, "17.35"},    {"2359", 1, "0.00"},
      {"0005", -6000, "23.56"},  // the past rounds toward now as well
      {"1200", 18000, "12.30"},
  };
  for (const ProfilSestaveni* p : kProfilyEdic) {
    ProfilVTestu vTestu(*p);
    for (const auto& c : pripady) {
      SCOPED_TRACE(std::string(p->program) + " " + c.ted + " " + std::to_string(c.posun));
      CasHHMM = c.ted;
      SimulacniCas = 6000;
      TratoveKoleje[1].CasZmeny = 6000 + c.posun;
      StanicniKoleje[1].CasPrijezdu = 6000 + c.posun;
      EXPECT_EQ(FormatujCasTrate(1), c.text);
      EXPECT_EQ(FormatujCasKoleje(1), c.text);
    }
  }
}

TEST_F(MalaOblast, DistanceBetweenStations) {
  EXPECT_EQ(SpocitejVzdalenostStanic('A', 'B', "00"), 3500);
  EXPECT_EQ(SpocitejVzdalenostStanic('C', 'B', "00"), 6500);
  EXPECT_EQ(SpocitejVzdalenostStanic('A', 'Q', "00"), 1000);  // no such station: position 0
  // Area "05": line track 29 between the two stations gives 3600 whatever their positions.
  TratoveKoleje.Alokuj(30);
  TratoveKoleje[29].Stanice = "A0B";
  EXPECT_EQ(SpocitejVzdalenostStanic('B', 'A', "05"), 3600);
  EXPECT_EQ(SpocitejVzdalenostStanic('B', 'A', "04"), 3500);
  Stanice[1].Poloha = INT32_MIN;
  Stanice[2].Poloha = INT32_MAX;
  EXPECT_EQ(SpocitejVzdalenostStanic('A', 'B', "00"), INT32_MAX);  // no overflow
}

TEST_F(MalaOblast, FreeRunRecord) {
  Vlaky.Alokuj(3);
  Vlaky[2].RadekVlaku = "x";
  Vlaky[2].Poznamka = "p";
  Vlaky[2].Body = 7;
  VynulujVlak(2);
  const TVlak& v = Vlaky[2];
  EXPECT_TRUE(v.RadekVlaku.empty());
  EXPECT_TRUE(v.Poznamka.empty());
  EXPECT_EQ(v.Body, 0);
  EXPECT_EQ(v.Priznaky, 1);
  EXPECT_EQ(v.NavaznyVlak, -1);
  EXPECT_EQ(v.PocetLokomotiv, 1);
  EXPECT_EQ(v.Rezerva2, -1);
  EXPECT_EQ(v.Zpozdeni, 1000);
  EXPECT_EQ(v.HlaseneZpozdeni, 1000);
  EXPECT_EQ(v.ProcentoRychlosti, 100);
  EXPECT_EQ(v.PismenoRady, ' ');
  EXPECT_EQ(v.PismenoStanice, ' ');
  // Outside the array or above 500: nothing happens.
  EXPECT_NO_THROW(VynulujVlak(0));
  EXPECT_NO_THROW(VynulujVlak(4));
  Vlaky.Alokuj(501);
  Vlaky[501].Body = 3;
  VynulujVlak(501);
  EXPECT_EQ(Vlaky[501].Body, 3);
}

TEST(StavJadra, ResetEmptiesTheArea) {
  HlavniNavestidla.Alokuj(2);
  Vlaky.Alokuj(5);
  TabulkaG[2].X = 4;
  PosledniPismenoStanice = 'D';
  PocetRadkuNapovedy = 2;
  VynulujStavJadra();
  EXPECT_EQ(HlavniNavestidla.Pocet(), 0);
  EXPECT_EQ(Vlaky.Pocet(), 0);
  EXPECT_EQ(TabulkaG[2].X, 0);
  EXPECT_EQ(PosledniPismenoStanice, '@');
  EXPECT_EQ(PocetRadkuNapovedy, 0u);
}

}  // namespace
