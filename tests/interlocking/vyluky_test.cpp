// Track possessions on the sample area: the planned possession of mode
// "auto" through its notices, request, penalty and end, the possessions the
// signalman sets on a line track and on a station track, and the menu
// commands that start and end them.
#include "interlocking/vyluky.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "../panel/platno_pomoc.h"
#include "core/cisla.h"
#include "core/nastaveni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/kroky.h"
#include "interlocking/stav.h"
#include "lifecycle/tik.h"
#include "movement/stav.h"
#include "oblast00_pomoc.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "timetable/stav.h"
#include "tests/profil_vtestu.h"
#include "ui/povely.h"

namespace {

constexpr long kM1 = 3;   // line track M1 "A1B", Modrava - Vidly track 1
constexpr long kA2 = 2;   // station track A2 at Modrava

class Vyluky : public Plan00 {
 protected:
  void SetUp() override {
    Plan00::SetUp();
    SirkaRozlozeni = SirkaKresleni = 800;
    ZacatekZprav = 400;
    Nastaveni[NastCetnostMimoradnych] = 0;
    Nastaveni[NastVylukyTratovych] = 1;
    ZapniTimer6(true);
    NaCas(1000);
    Skore = 100;
    DalsiRadekZprav = 1;
  }
  void TearDown() override {
    ZapniTimer6(false);
    Plan00::TearDown();
  }

  // The clock at c (a whole second), the time of day 08:00:00 at 1000.
  static void NaCas(int32_t c) {
    const int32_t s = (c - 1000) / 10 + 8 * 3600;
    CasHodiny = uint8_t(s / 3600 % 24);
    CasMinuty = uint8_t(s / 60 % 60);
    CasSekundy = uint8_t(s % 60);
    CasHHMM = FormatujCisloSNulami(CasHodiny, 2) + FormatujCisloSNulami(CasMinuty, 2);
    CasText = FormatujCisloSNulami(CasHodiny, 2) + ":" + FormatujCisloSNulami(CasMinuty, 2) + ":" +
              FormatujCisloSNulami(CasSekundy, 2);
    SimulacniCas = PosledniSekunda = c;
  }
  // One tick as the program runs it: the second reached last time counted
  // first, then the clock a tenth on and the step list.
  static void Tik() {
    ZpracujSekundu();
    ++SimulacniCas;
    CelaSekunda = SimulacniCas % 10 == 0 ? 1 : 0;
    ProvedKrokSimulace();
  }
  // Ticks until a new operator notice comes (at most n ticks); the clock
  // then, 0 when none came.
  static int32_t DoZpravy(int n) {
    const uint8_t pred = DalsiRadekZprav;
    for (int i = 0; i < n; ++i) {
      Tik();
      if (DalsiRadekZprav != pred) return SimulacniCas;
    }
    return 0;
  }
  static std::string Zprava(uint8_t i) { return ZpravyObsluze[i].str(); }

  // A possession of M1 planned to start at 08:30:15 for two hours.
  static void Planuj() {
    VylukaTrat = kM1;
    VylukaZacatek = 19150;
    VylukaDelka = 72000;
    VylukaStav = 0;
  }
  static void MenuTrate(long trat, uint8_t polozka) {
    PrvekMenu = uint16_t(5000 + trat);
    VybranaPolozka = polozka;
    OtevreneMenu = 5;
    ProvedPovelTratoveKoleje();
  }
  static void MenuKoleje(long kolej, uint8_t polozka) {
    PrvekMenu = uint16_t(6000 + kolej);
    VybranaPolozka = polozka;
    OtevreneMenu = 6;
    ProvedPovelVlaku();
  }
};

TEST_F(Vyluky, NazvyTrati) {
  EXPECT_EQ(NazevTratoveKoleje(kM1), "1.TR.KOL.Mod-Vid");
  // The single line's '0' is a track character like any other.
  EXPECT_EQ(NazevTratoveKoleje(5), "0.TR.KOL.Vid-Zál");
  TratoveKoleje[kM1].Stanice = "A B";
  EXPECT_EQ(NazevTratoveKoleje(kM1), "TR.KOL.Mod-Vid");
  EXPECT_EQ(NazevTrate(99), "-");
}

// Hand-worked seconds (the clock 1000 at 08:00:00; a whole-second step still
// sees the time of day of the second before):
//  plan notice: first whole second after 19150 - 13800 = 5350, so 5360, seen
//    at 08:07:15; start 22 whole minutes ahead of 08:07 reads 8.29;
//  request: first whole second after 19150 - 300, so 18860; deadline 30860;
//  penalty: first whole second after 30860, so 30870, seen at 08:49:46;
//  started at 31200 (08:50:19): ends at 103200 with end minute 10:50, so the
//    report comes at 103210.
TEST_F(Vyluky, PlanovanaVylukaOdPlanuPoKonec) {
  ZachycenyDenik denik;
  Planuj();
  NaCas(5300);
  EXPECT_EQ(DoZpravy(200), 5360);
  EXPECT_EQ(Zprava(1), "08:07:15 PLÁN: VÝLUKA 1.TR.KOL.Mod-Vid OD 8.29 NA 2 HOD.");
  EXPECT_EQ(VylukaStav, 1);

  NaCas(18800);
  EXPECT_EQ(DoZpravy(200), 18860);
  EXPECT_EQ(Zprava(2), "08:29:45 POŽADOVÁNA VÝLUKA 1.TR.KOL.Mod-Vid NA 2 HOD.");
  EXPECT_EQ(VylukaStav, 2);
  EXPECT_EQ(VylukaTermin, 30860);
  EXPECT_TRUE(TratoveKoleje[kM1].Stav & 0x04);

  NaCas(30800);
  int32_t trest = 0;
  for (int i = 0; i < 200 && !trest; ++i) {
    Tik();
    if (Skore != 100) trest = SimulacniCas;
  }
  EXPECT_EQ(trest, 30870);
  EXPECT_EQ(Skore, 80);
  EXPECT_EQ(VylukaTermin, 2147483647);
  EXPECT_TRUE(denik.Obsahuje("08:49:46>POZADOVANA VYLUKA 1.TR.KOL.Mod-Vid NEBYLA ZAHAJENA (-20 b.)."));
  EXPECT_TRUE(panel_test::JakoKresba(400, 556, 799, 599, [] {
    PocetZprav = 0;
    ZapisZpravu("POŽADOVANÁ VÝLUKA 1.TR.KOL.Mod-Vid NEBYLA ZAHÁJENA.");
  }));
  // Once only.
  while (SimulacniCas < 31200) Tik();
  EXPECT_EQ(Skore, 80);
  EXPECT_EQ(DalsiRadekZprav, 3);

  // The signalman starts it from the line's menu: no points on a line with
  // a track number.
  MenuTrate(kM1, 3);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(VylukaStav, 103200);
  EXPECT_EQ(TratoveKoleje[kM1].CasZmeny, 103200);
  EXPECT_EQ(TratoveKoleje[kM1].TextCasu.view(), "1050");
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x24, 0x20);
  EXPECT_EQ(Skore, 80);
  // The partner record shows the same.
  EXPECT_EQ(TratoveKoleje[6].Stav, TratoveKoleje[kM1].Stav);
  EXPECT_EQ(TratoveKoleje[6].CasZmeny, 103200);

  NaCas(103100);
  EXPECT_EQ(DoZpravy(200), 103210);
  EXPECT_EQ(Zprava(3), "10:50:20 VÝLUKU 1.TR.KOL.Mod-Vid MOŽNO UKONČIT.");
  EXPECT_EQ(VylukaStav, 2);
  EXPECT_TRUE(TratoveKoleje[kM1].Stav & 0x04);
  EXPECT_EQ(CasNahodneUdalosti, 103210 + 21000);

  MenuTrate(kM1, 3);
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x24, 0);
  EXPECT_EQ(VylukaStav, 0);
  EXPECT_EQ(VylukaTrat, 0);
  EXPECT_EQ(CasNahodneUdalosti, SimulacniCas);
  EXPECT_EQ(TratoveKoleje[kM1].TextCasu.view(), "      ");
}

TEST_F(Vyluky, PlanKratceNezZacatkemOhlasenIPozadovanVJedneSekunde) {
  Planuj();
  NaCas(18900);
  EXPECT_EQ(DoZpravy(20), 18910);
  EXPECT_EQ(Zprava(1), "08:29:50 PLÁN: VÝLUKA 1.TR.KOL.Mod-Vid OD 8.29 NA 2 HOD.");
  EXPECT_EQ(Zprava(2), "08:29:50 POŽADOVÁNA VÝLUKA 1.TR.KOL.Mod-Vid NA 2 HOD.");
  EXPECT_EQ(VylukaStav, 2);
}

// A line without a track character: in areas "02" and "2N" its notices read
// "NA 30 MIN.", elsewhere it has none; it moves through the states the same
// and is never penalised.
TEST_F(Vyluky, TratBezPismene) {
  struct Pripad {
    const char* oblast;
    const char* plan;
    const char* pozadavek;
  };
  const Pripad pripady[] = {
      {"00", nullptr, nullptr},
      {"02", "PLÁN: VÝLUKA TR.KOL.Mod-Vid OD 8.29 NA 30 MIN.", "POŽADOVÁNA VÝLUKA TR.KOL.Mod-Vid NA 30 MIN."},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.oblast);
    ZachycenyDenik denik;
    KodOblasti = p.oblast;
    TratoveKoleje[kM1].Stanice = "A B";
    TratoveKoleje[kM1].Stav = 0x80;
    DalsiRadekZprav = 1;
    Skore = 100;
    Planuj();
    for (int32_t od : {5300, 18800, 30800}) {
      NaCas(od);
      while (SimulacniCas < od + 200) Tik();
    }
    EXPECT_EQ(VylukaStav, 2);
    EXPECT_EQ(VylukaTermin, 2147483647);
    EXPECT_TRUE(TratoveKoleje[kM1].Stav & 0x04);
    EXPECT_EQ(Skore, 100);
    EXPECT_FALSE(denik.Obsahuje("VYLUKA"));
    if (p.plan) {
      EXPECT_EQ(DalsiRadekZprav, 3);
      EXPECT_EQ(Zprava(1), "08:07:15 " + std::string(p.plan));
      EXPECT_EQ(Zprava(2), "08:29:45 " + std::string(p.pozadavek));
    } else {
      EXPECT_EQ(DalsiRadekZprav, 1);
    }
    // Started on a single line the possession earns 50 points.
    MenuTrate(kM1, 3);
    EXPECT_TRUE(TratoveKoleje[kM1].Stav & 0x20);
    EXPECT_EQ(Skore, 150);
  }
}

// Mode "uživ.": the signalman takes a free line out of service for 30
// minutes; the step reports it when its end minute has come.
TEST_F(Vyluky, UzivatelskaVylukaTrate) {
  Nastaveni[NastVylukyTratovych] = 2;
  NaCas(1200);  // 08:00:20
  MenuTrate(kM1, 3);
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x20, 0x20);
  EXPECT_EQ(TratoveKoleje[kM1].CasZmeny, 1200 + 18000);
  EXPECT_EQ(TratoveKoleje[kM1].TextCasu.view(), "0830");
  EXPECT_EQ(Skore, 100);
  // Ending before the report does nothing.
  MenuTrate(kM1, 3);
  EXPECT_TRUE(TratoveKoleje[kM1].Stav & 0x20);

  NaCas(19100);
  EXPECT_EQ(DoZpravy(300), 19210);
  EXPECT_EQ(Zprava(1), "08:30:20 VÝLUKU 1.TR.KOL.Mod-Vid MOŽNO UKONČIT.");
  EXPECT_TRUE(TratoveKoleje[kM1].Stav & 0x04);
  // Reported once.
  EXPECT_EQ(DoZpravy(300), 0);
  MenuTrate(kM1, 3);
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x24, 0);
  // A second free possession is refused while the second state byte says so.
  TratoveKoleje[kM1].StavPohybu |= 0x04;
  MenuTrate(kM1, 3);
  EXPECT_EQ(TratoveKoleje[kM1].Stav & 0x20, 0);
}

// A station track: started from its window's menu with free possessions,
// drawn yellow, reported when its end minute has come, ended after it.
TEST_F(Vyluky, VylukaStanicniKoleje) {
  Nastaveni[NastVylukyStanicnich] = 2;
  const long e = DejPrvekKoleje(kA2);
  NaCas(1200);
  MenuKoleje(kA2, 5);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(KolejoveDily[e].Barva, 14);
  EXPECT_TRUE(KolejoveDily[e].Priznaky & 0x0800);
  EXPECT_EQ(StanicniKoleje[kA2].CasPrijezdu, 19200);
  EXPECT_EQ(StanicniKoleje[kA2].TextCasu.view(), "0830");
  // Before the report the item ends nothing.
  MenuKoleje(kA2, 5);
  EXPECT_EQ(KolejoveDily[e].Barva, 14);

  NaCas(19100);
  EXPECT_EQ(DoZpravy(300), 19210);
  EXPECT_EQ(Zprava(1), "08:30:20 VÝLUKU 2.KOL.VE ST.Mod MOŽNO UKONČIT.");
  EXPECT_EQ(StanicniKoleje[kA2].CasPrijezdu, 0);
  EXPECT_TRUE(KolejoveDily[e].Priznaky & 0x0400);

  MenuKoleje(kA2, 5);
  EXPECT_EQ(KolejoveDily[e].Priznaky & 0x0C00, 0);
  EXPECT_EQ(KolejoveDily[e].Barva, 8);
  EXPECT_EQ(StanicniKoleje[kA2].TextCasu.view(), "      ");

  // In planned mode the item never starts one.
  Nastaveni[NastVylukyStanicnich] = 1;
  MenuKoleje(kA2, 5);
  EXPECT_EQ(KolejoveDily[e].Barva, 8);
}

// The editions' possession step, called once a whole second from `od` to
// `po` (the clock and the time of day together); the clock of the first
// new notice, 0 when none came.
class VylukyEdice : public Vyluky, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  static int32_t KrokujDoZpravy(int32_t od, int32_t po) {
    const uint8_t pred = DalsiRadekZprav;
    for (int32_t c = od; c <= po; c += 10) {
      NaCas(c);
      VylukaTik();
      if (DalsiRadekZprav != pred) return c;
    }
    return 0;
  }
  ProfilVTestu profil_{*GetParam()};
};

// From the plan to the penalty the notices are the universal program's;
// the score does not fall below 0.
TEST_P(VylukyEdice, FromThePlanToThePenalty) {
  ZachycenyDenik denik;
  Skore = 10;
  Planuj();
  EXPECT_EQ(KrokujDoZpravy(5300, 5400), 5360);
  EXPECT_EQ(Zprava(1), "08:07:16 PLÁN: VÝLUKA 1.TR.KOL.Mod-Vid OD 8.29 NA 2 HOD.");
  EXPECT_EQ(KrokujDoZpravy(18800, 18900), 18860);
  EXPECT_EQ(Zprava(2), "08:29:46 POŽADOVÁNA VÝLUKA 1.TR.KOL.Mod-Vid NA 2 HOD.");
  EXPECT_TRUE(TratoveKoleje[kM1].Stav & 0x04);
  EXPECT_EQ(VylukaTermin, 30860);
  for (int32_t c = 30800; c <= 30860; c += 10) {
    NaCas(c);
    VylukaTik();
  }
  EXPECT_EQ(Skore, 10) << "the deadline itself has not passed";
  const auto zpravPred = PocetZprav;
  NaCas(30870);
  VylukaTik();
  EXPECT_EQ(Skore, 0);
  EXPECT_EQ(VylukaTermin, 2147483647);
  EXPECT_TRUE(denik.Obsahuje("08:49:47>POZADOVANA VYLUKA 1.TR.KOL.Mod-Vid NEBYLA ZAHAJENA (-20 b.)."));
  EXPECT_EQ(PocetZprav, zpravPred + 1);
  NaCas(30880);
  VylukaTik();
  EXPECT_EQ(PocetZprav, zpravPred + 1) << "once only";
}

// A possession in force is reported in the second after its stored end
// time has passed, whatever the minute its time text names: a situation
// loaded after the end minute reports at once (the universal program waits
// for the text's minute, here the next day's).
TEST_P(VylukyEdice, AnEndIsReportedInTheSecondItPasses) {
  Nastaveni[NastVylukyStanicnich] = 2;
  const long e = DejPrvekKoleje(kA2);
  const uint8_t stavTrate = TratoveKoleje[kM1].Stav;
  const struct {
    const char* nazev;
    uint8_t rezimTrati;  // settings: 1 planned line possessions, 2 the signalman's
    const char* zprava;
  } pripady[] = {
      {"planned", 1, "VÝLUKU 1.TR.KOL.Mod-Vid MOŽNO UKONČIT."},
      {"line track", 2, "VÝLUKU 1.TR.KOL.Mod-Vid MOŽNO UKONČIT."},
      {"station track", 1, "VÝLUKU 2.KOL.VE ST.Mod MOŽNO UKONČIT."},
  };
  for (const auto& p : pripady) {
    for (const int32_t konec : {103200, 103800}) {
      SCOPED_TRACE(std::string(p.nazev) + " ending at " + std::to_string(konec));
      Nastaveni[NastVylukyTratovych] = p.rezimTrati;
      VylukaTrat = 0;
      TratoveKoleje[kM1].Stav = stavTrate;
      KolejoveDily[e].Barva = 8;
      StanicniKoleje[kA2].CasPrijezdu = 0;
      DalsiRadekZprav = 1;
      if (p.nazev == pripady[2].nazev) {
        KolejoveDily[e].Barva = 14;
        StanicniKoleje[kA2].CasPrijezdu = konec;
        StanicniKoleje[kA2].TextCasu = "1050";
      } else {
        TratoveKoleje[kM1].Stav |= 0x20;
        TratoveKoleje[kM1].CasZmeny = konec;
        TratoveKoleje[kM1].TextCasu = "1050";
        if (p.rezimTrati == 1) {
          VylukaTrat = kM1;
          VylukaStav = konec;
        }
      }
      // 10:51:20 at 103800: the end of 103200 passed a minute ago, that of
      // 103800 passes in the next second.
      EXPECT_EQ(KrokujDoZpravy(103800, 103900), konec == 103800 ? 103810 : 103800);
      EXPECT_EQ(Zprava(1), CasText + " " + p.zprava);
      EXPECT_EQ(KrokujDoZpravy(SimulacniCas + 10, SimulacniCas + 100), 0) << "reported once";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Edice, VylukyEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
