// The editions' station-track supervision and arrivals on the sample area's
// Modrava, under each edition profile: the missing exit route, the delay a
// held train gets, the auxiliary post's countdown, the departure notices,
// the number entry and emergency shortening, the judgement of an entry, the
// search for a train taking the set over, the end of a run, the platform
// and boarding penalties and the move to the twin track. Where a case shows
// how an edition differs, the universal program's outcome stands beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "../movement/pohyb_pomoc.h"
#include "../ui/volba_oblast00.h"
#include "core/cisla.h"
#include "core/kody.h"
#include "core/nahoda.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "interlocking/stav.h"
#include "movement/itinerar.h"
#include "movement/konec_jizdy.h"
#include "movement/kroky.h"
#include "movement/prijezd.h"
#include "movement/stanicni_koleje.h"
#include "movement/stav.h"
#include "movement/vlaky.h"
#include "movement/vlaky_na_kolejich.h"
#include "movement/zkraceni.h"
#include "movement/zpravy_obsluze.h"
#include "panel/stav.h"
#include "panel/zpravy.h"
#include "platform/app.h"
#include "tests/docasny_adresar.h"
#include "tests/profil_vtestu.h"
#include "timetable/stav.h"

namespace {

constexpr int32_t kZadnyCas = 2147483647;

std::string Sloupce(long v, long c, long n) { return Kopiruj(Vlaky[v].RadekVlaku.view(), c, n); }
void Sloupce(long v, long c, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) Vlaky[v].RadekVlaku.NastavZnak(size_t(c) + i, text[i]);
}

// Runs of the sample area's station Modrava (A) on its tracks, the clock at
// 08:00, the message log from x 400, under the profile of the case.
class StaniceEdice : public Vstup00, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  void SetUp() override {
    Vstup00::SetUp();
    Nastaveni[NastVystrahy] = 1;
    Cas("0800", 5000);
    NastavProfil(*GetParam());
  }
  void TearDown() override {
    NastavProfil(kProfilDorvik);
    Vstup00::TearDown();
  }

  static void Cas(const std::string& hhmm, int32_t tiky) {
    CasHHMM = hhmm;
    CasText = hhmm.substr(0, 2) + ":" + hhmm.substr(2, 2) + ":00";
    SimulacniCas = tiky;
  }
  // A run of the line from Lesná (D) to Zálesí (C) at `cas`, with no delay
  // yet, standing on track k of Modrava as an arrival leaves it.
  static long NaKoleji(long k, const std::string& cislo, const std::string& kategorie, char smer,
                       const std::string& zastavky, const std::string& delka = "20", const std::string& cas = "0757") {
    const long v =
        pohyb::Beh(oblastvlaku::Vlak(cislo, cas, kategorie, 'D', 'C', ' ', smer, zastavky, "22", delka));
    Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
    pohyb::NaKolej(v, k);
    return v;
  }
  // The timetable file holding these lines.
  static void GVD(const std::vector<std::string>& radky) {
    SouborGVD.Data.clear();
    for (const std::string& r : radky) SouborGVD.Data += " " + oblastvlaku::Radek(r) + ".\r\n";
    PocetRadkuVlaku = int32_t(radky.size());
  }
  // Runs f under the universal program's profile.
  void JakoDorvik(const std::function<void()>& f) {
    NastavProfil(kProfilDorvik);
    f();
    NastavProfil(*GetParam());
  }
  // Runs f under the universal program's profile or the case's.
  void Pod(bool dorvik, const std::function<void()>& f) {
    if (dorvik)
      JakoDorvik(f);
    else
      f();
  }
  // The lines of the operator message list written since the count n.
  static std::vector<std::string> ZpravyOd(uint16_t n) {
    std::vector<std::string> z;
    for (uint16_t i = n; i < DalsiRadekZprav; ++i) z.push_back(ZpravyObsluze[i].str());
    return z;
  }
  // A fresh case: no run, an empty message log.
  static void Znovu() {
    for (long i = 1; i <= PocetZaznamuVlaku(); ++i)
      if (!Vlaky[i].RadekVlaku.empty()) VynulujVlak(i);
    SmazZpravy(0);
  }
};

INSTANTIATE_TEST_SUITE_P(Edice, StaniceEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

// Train 12345 has no stop at Modrava, stands ready to leave on track 1 with
// its exit signal AS1 not clear: the check costs the class's penalty at
// once, before its planned departure too, and once per stop.
TEST_P(StaniceEdice, ChybejiciOdjezdovaCestaStojiJednouZaZastaveni) {
  const uint16_t odkaz = StanicniKoleje[1].Sousede[3];
  ASSERT_EQ(DruhKodu(odkaz), 1u);
  ASSERT_EQ(HlavniNavestidla[IndexKodu(odkaz)].Jmeno.view(), "AS1");
  struct Pripad {
    const char* popis;
    std::function<void(long)> priprava;
    bool trest;
  };
  const Pripad pripady[] = {
      {"ready, before its departure", [](long) {}, true},
      {"column 24 '1'", [](long v) { Sloupce(v, 24, "1"); }, false},
      {"a track without the check", [](long) { StanicniKoleje[1].Priznaky |= 0x80; }, false},
      {"not ready", [](long v) { Sloupce(v, 28, "F"); }, false},
      {"the exit signal clear", [odkaz](long) { HlavniNavestidla[IndexKodu(odkaz)].Barva = 10; }, false},
      {"it stops here", [](long v) { Sloupce(v, 46, std::string(1, char(2))); }, false},
  };
  const uint8_t barva = HlavniNavestidla[IndexKodu(odkaz)].Barva;
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    Znovu();
    ZachycenyDenik denik;
    const long v = NaKoleji(1, "12345", "Os ", 'S', "A0300B0400C0600");
    StanicniKoleje[1].Priznaky = 3;
    HlavniNavestidla[IndexKodu(odkaz)].Barva = barva;
    p.priprava(v);
    Cas("0750", 5000);
    const int32_t body = Vlaky[v].Body, trest = TrestBezCesty[UrciTriduVlaku(Vlaky[v].RadekVlaku.view())];
    const uint16_t zpravy = DalsiRadekZprav;
    KontrolujJizdniCestu(1);
    KontrolujJizdniCestu(1);
    EXPECT_EQ(body - Vlaky[v].Body, p.trest ? trest : 0);
    EXPECT_TRUE(p.trest ? LogUkazuje({"VL.12345 NEMÁ POSTAVENU JÍZDNÍ CESTU."}) : LogUkazuje({}));
    EXPECT_EQ(denik.Radky(),
              p.trest ? std::vector<std::string>{"07:50:00>ST.Mod,NAV.S1 NA STUJ PRO VL.12345. (-" +
                                                 std::to_string(trest) + " b.)"}
                      : std::vector<std::string>{});
    EXPECT_TRUE(ZpravyOd(zpravy).empty()) << "nothing for the operator list";
  }
  // The universal program waits for the planned departure.
  Znovu();
  const long v = NaKoleji(1, "12345", "Os ", 'S', "A0300B0400C0600");
  StanicniKoleje[1].Priznaky = 3;
  const int32_t body = Vlaky[v].Body;
  JakoDorvik([] { KontrolujJizdniCestu(1); });
  EXPECT_EQ(Vlaky[v].Body, body);
}

// A train stopping at Modrava (08:00-08:02) held on its track: on a track
// with flag 2 the delay is set from the departure to the clock even when
// that lowers it; a track without the flag never updates it, however long
// the train has stood.
TEST_P(StaniceEdice, ZpozdeniDrzenehoVlaku) {
  struct Pripad {
    const char* popis;
    uint16_t priznaky;
    int32_t pred, stal, edice, dorvik;
  };
  const Pripad pripady[] = {
      {"delay 5, 2 minutes past the departure", 3, 5, 100, 2, 5},
      {"delay 0, 2 minutes past the departure", 3, 0, 100, 2, 2},
      {"no flag 2, stood its dwell and 2 minutes more", 1, 0, 1500, 0, 2},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    for (bool dorvik : {false, true}) {
      Znovu();
      const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600");
      StanicniKoleje[1].Priznaky = p.priznaky;
      StanicniKoleje[1].CasPrijezdu = SimulacniCas - p.stal;
      Vlaky[v].Zpozdeni = p.pred;
      Cas("0804", 5000);
      Pod(dorvik, [] { KontrolujJizdniCestu(1); });
      EXPECT_EQ(Vlaky[v].Zpozdeni, dorvik ? p.dorvik : p.edice) << (dorvik ? "Dorvik" : "edition");
    }
  }
}

// An auxiliary post working a set on a train-number window: the count runs
// down a step at a time only while the label carries "P1" (or "L1"); a set
// marked "S1" reads as 0 and is done at the first step. A step lasts 200
// ticks when the draw of 0..9 is above 5, else 250.
TEST_P(StaniceEdice, OdpocetStavedla) {
  ASSERT_GE(OknaVlaku.Pocet(), 1);
  struct Pripad {
    const char* popisek;
    std::vector<std::string> pocty;  // the label's count after each step
  };
  const Pripad pripady[] = {
      {"+=P1Z05", {"05", "04", "03", "02"}},
      {"+=L1Z03", {"03", "02", "01"}},
      {"+=S1Z05", {"05", ""}},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popisek);
    TStavedlo& s = Stavedla[1];
    s.Priznaky = 1;
    s.KodKonce1 = 7001;
    s.PrvekKonce2 = DejPrvekKoleje(1);
    s.CasovaZnacka = kZadnyCas;
    s.Hodnota6 = 0;
    OknaVlaku[1].Popisek = p.popisek;
    RandSeed = 12345;
    // The step that a draw now gives.
    const auto krok = [] {
      const uint32_t seme = RandSeed;
      const int32_t k = NahodneCislo(10) > 5 ? 200 : 250;
      RandSeed = seme;
      return k;
    };
    int32_t cekej = krok();
    OdpocitavejZaznamyK();
    ASSERT_EQ(s.CasovaZnacka - SimulacniCas, cekej) << "the first step starts";
    for (size_t i = 1; i < p.pocty.size(); ++i) {
      // The step's end counts, and the next step starts at once.
      ASSERT_NE(s.CasovaZnacka, kZadnyCas);
      SimulacniCas = s.CasovaZnacka + 1;
      cekej = krok();
      OdpocitavejZaznamyK();
      if (p.pocty[i].empty()) {
        EXPECT_EQ(OknaVlaku[1].Popisek.view(), "") << "the set is done";
        continue;
      }
      EXPECT_EQ(Kopiruj(OknaVlaku[1].Popisek.view(), 6, 2), p.pocty[i]);
      EXPECT_EQ(s.CasovaZnacka - SimulacniCas, cekej);
    }
  }
}

// Notices 15 and 10 minutes before the departure of each train a window's
// '#' groups name, on an occupied track: the first to the operator list,
// the second to the message line as well, each once.
TEST_P(StaniceEdice, OznameniPredOdjezdem) {
  const long v1 = NaKoleji(1, "5101", "Os ", 'S', "A0300B0400C0600", "20", "0827");
  const long v2 = NaKoleji(2, "5103", "Os ", 'S', "A0300B0400C0600", "20", "0827");
  Vlaky[v1].PismenoStanice = 'A';
  Vlaky[v2].PismenoStanice = ' ';
  StanicniKoleje[1].Popisek = "#=" + FormatujCisloSNulami(int32_t(v1), 5) + "@#=" + FormatujCisloSNulami(int32_t(v2), 5);
  StanicniKoleje[2].Popisek = "";
  const uint16_t zpravy = DalsiRadekZprav;
  const auto minuta = [](const char* hhmm) {
    Cas(hhmm, 5000);
    KontrolujOdjezdy();
  };
  minuta("0815");
  EXPECT_EQ(ZpravyOd(zpravy), (std::vector<std::string>{"08:15:00 15 MIN. DO ODJ.VL.5101 ZE ST.Mod. SV NA KOL.1",
                                                         "08:15:00 15 MIN. DO ODJ.VL.5103. SV NA KOL.1"}));
  EXPECT_TRUE(LogUkazuje({}));
  for (const char* m : {"0815", "0816", "0819"}) minuta(m);
  EXPECT_EQ(DalsiRadekZprav, zpravy + 2);
  minuta("0820");
  minuta("0820");
  minuta("0821");
  EXPECT_EQ(ZpravyOd(zpravy + 2), (std::vector<std::string>{"08:20:00 10 MIN. DO ODJ.VL.5101 ZE ST.Mod. SV NA KOL.1",
                                                             "08:20:00 10 MIN. DO ODJ.VL.5103. SV NA KOL.1"}));
  EXPECT_TRUE(LogUkazuje({"10 MIN. DO ODJ.VL.5101 ZE ST.Mod. SV NA KOL.1", "10 MIN. DO ODJ.VL.5103. SV NA KOL.1"}));
  // A free piece gives none.
  KresliPrvek(DejPrvekKoleje(1), 8);
  for (long i : {v1, v2}) Vlaky[i].Priznaky &= ~0x40;
  minuta("0815");
  EXPECT_EQ(DalsiRadekZprav, zpravy + 4);
}

// The number entry for the train on track 1: a number the timetable lacks,
// one an active train carries, and one found only as the continuing number
// (columns 39-43) of a line, from which the train is rebuilt.
TEST_P(StaniceEdice, ZadaniCislaVlaku) {
  std::string navazny = oblastvlaku::Vlak("5201", "0900", "Os ", 'D', 'C', ' ', 'S', "A0302B0400C0600");
  navazny.replace(38, 5, " 5301");
  GVD({navazny});
  struct Pripad {
    const char* popis;
    const char* cislo;
    const char* zprava;  // nullptr: the train takes the number
  };
  const Pripad pripady[] = {
      {"not in the timetable", "99999", "ZADANÉ ČÍSLO VLAKU NENÍ V GVD"},
      {"in use", " 5102", "DUPLICITNÍ ČÍSLO VLAKU."},
      {"a continuing number", " 5301", nullptr},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    Znovu();
    const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600");
    pohyb::Beh(oblastvlaku::Vlak("5102", "0700", "Os ", 'D', 'C', ' ', 'S', "A0302B0400C0600"));
    ZadejCisloVlaku(0, p.cislo, "", 1, false);
    EXPECT_TRUE(p.zprava ? LogUkazuje({p.zprava}) : LogUkazuje({}));
    EXPECT_EQ(Sloupce(v, 1, 5), p.zprava ? " 5101" : p.cislo);
  }
}

// Emergency shortening of the train on track 1, whose piece is made 250 m
// long: a train of 300 m is cut to 230 m for 20 points of the score, which
// stops at 0; a train of 200 m fits; one that has not stood its time waits.
TEST_P(StaniceEdice, NouzoveZkraceni) {
  struct Pripad {
    const char* popis;
    const char* delka;
    int32_t stal, skore, skorePo;
    int predpona;
    const char* delkaPo;
    std::vector<std::string> denik;
    const char* zprava;
  };
  const Pripad pripady[] = {
      {"300 m", "30", 100, 30, 10, 0, "23", {"08:00:00>NOUZOVE ZKRACEN VL.5101. (-20 b.)"}, "NOUZOVĚ ZKRÁCEN VL.5101."},
      {"by F5, score 10", "30", 100, 10, 0, 1, "23", {"08:00:00>F5-NOUZOVE ZKRACEN VL.5101. (-20 b.)"},
       "NOUZOVĚ ZKRÁCEN VL.5101."},
      {"200 m", "20", 100, 30, 30, 0, "20", {}, nullptr},
      {"not yet stood", "30", -100, 30, 30, 0, "30", {}, "VYČKEJTE ZASTAVENÍ VLAKU."},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    Znovu();
    ZachycenyDenik denik;
    const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600", p.delka);
    StanicniKoleje[1].CasPrijezdu = SimulacniCas - p.stal;
    KolejoveDily[DejPrvekKoleje(1)].Delka = 25;
    Skore = p.skore;
    ZkratVlakNouzove(1, p.predpona, 0);
    EXPECT_EQ(Sloupce(v, 25, 2), p.delkaPo);
    EXPECT_EQ(Skore, p.skorePo);
    EXPECT_EQ(denik.Radky(), p.denik);
    EXPECT_TRUE(p.zprava ? LogUkazuje({p.zprava}) : LogUkazuje({}));
  }
}

// The departure minute of a train ending its run here: column 28 becomes
// 'T' and the station letter stays in column 17 (the universal program
// blanks it).
TEST_P(StaniceEdice, OdjezdPonechaSloupec17) {
  for (bool dorvik : {false, true}) {
    Znovu();
    const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600");
    Sloupce(v, 17, "A");
    Sloupce(v, 28, "F");
    StanicniKoleje[1].TextOdjezdu = "0802";
    Cas("0802", 5000);
    Pod(dorvik, [] { AktualizujVlakNaKoleji(1); });
    EXPECT_EQ(Sloupce(v, 17, 1), dorvik ? " " : "A");
    EXPECT_EQ(Sloupce(v, 28, 2), "T ");
  }
}

// A track with no standing train whose set route brings a run still out on
// the line: the editions leave its label alone; the universal program
// couples the engine standing after '@' to that run.
TEST_P(StaniceEdice, KolejBezStojicihoVlaku) {
  for (bool dorvik : {false, true}) {
    Znovu();
    const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600");
    Sloupce(v, 29, "O");
    StanicniKoleje[1].Vlak = 0;
    StanicniKoleje[1].Popisek = "@*= 5101";
    Vlaky[v].Poloha = 6001;
    Pod(dorvik, [] { KontrolujVlakNaKoleji(1); });
    EXPECT_EQ(StanicniKoleje[1].Popisek.view(), dorvik ? "@" : "@*= 5101");
  }
}

// A train whose column 22 names Modrava on a track without flag 2 and no
// exit route set: the editions judge its entry, the universal program does
// not.
TEST_P(StaniceEdice, PosudekVjezduBezPriznakuKoleje) {
  for (bool dorvik : {false, true}) {
    Znovu();
    const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600");
    Sloupce(v, 22, "A");
    StanicniKoleje[1].Priznaky = 1;
    Pod(dorvik, [] { ZpracujVlakNaKoleji(1, 0); });
    EXPECT_EQ(Sloupce(v, 28, 2), dorvik ? "T " : "FZ");
    EXPECT_EQ((Vlaky[v].Priznaky & 0x10) != 0, !dorvik);
  }
}

// After a stop, the set of a train that does not end here is looked up for
// a train taking it over at this station: one due later marks it 'O'; the
// universal program looks only for trains ending here.
TEST_P(StaniceEdice, HledaniNavaznehoVlaku) {
  std::string prebira = oblastvlaku::Vlak("5203", "0830", "Os ", 'A', 'C', ' ', 'S', "A0002B0400C0600");
  prebira.replace(16, 1, "A");
  prebira.replace(30, 5, " 5101");
  struct Pripad {
    const char* popis;
    std::vector<std::string> gvd;
    const char* edice;
    const char* dorvik;
  };
  const Pripad pripady[] = {
      {"taken over later", {prebira}, "O", "Z"},
      {"nobody takes it over", {}, "Z", "Z"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    GVD(p.gvd);
    for (bool dorvik : {false, true}) {
      Znovu();
      const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600");
      Pod(dorvik, [] { PosudVjezd(1, 'A'); });
      EXPECT_EQ(Sloupce(v, 28, 2), std::string("F") + (dorvik ? p.dorvik : p.edice));
    }
  }
}

// The end of a run at Modrava that turns it ('L' in column 37 against 'S'):
// the '!' of column 11 stays in the editions.
TEST_P(StaniceEdice, VykricnikZustane) {
  for (bool dorvik : {false, true}) {
    Znovu();
    const long v = NaKoleji(1, "5103", "Os ", 'S', "A0302B0400C0600");
    Sloupce(v, 11, "!");
    Sloupce(v, 17, "A");
    Sloupce(v, 37, "L");
    Sloupce(v, 39, " 5104");
    StanicniKoleje[1].TextPrijezdu = "0800";
    Pod(dorvik, [] { ZpracujPrijezd(1); });
    EXPECT_EQ(Sloupce(v, 11, 1), dorvik ? " " : "!");
  }
}

// A shunting run ending on track 1 of its destination stays as a set of
// its length; the track's second run word stays in the editions.
TEST_P(StaniceEdice, SoupravaPonechaDruhyBeh) {
  for (bool dorvik : {false, true}) {
    Znovu();
    const long v = NaKoleji(1, "POSUN", "Mn ", 'S', "A0302");
    Sloupce(v, 17, "A");
    Sloupce(v, 18, "A");
    StanicniKoleje[1].VlakCesty = 7;
    StanicniKoleje[1].TextPrijezdu = "0800";
    Pod(dorvik, [] { ZpracujPrijezd(1); });
    EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "+=S__20");
    EXPECT_EQ(StanicniKoleje[1].Vlak, 0);
    EXPECT_EQ(StanicniKoleje[1].VlakCesty, dorvik ? 0 : 7);
    EXPECT_TRUE(Vlaky[v].RadekVlaku.empty());
  }
}

// Penalties of an arriving passenger train with a stop at Modrava, whose
// platform list is "A0102": a track without a platform, a platform taken
// by the next track of the group, and the boarding of a passenger train
// standing on an earlier track endangered by an entry.
TEST_P(StaniceEdice, NastupisteANastup) {
  struct Pripad {
    const char* popis;
    std::function<void()> priprava;
    long kolej;  // where the judged or entering train stands
    bool nastup; // the entry endangers boarding (else the arrival is judged)
    const char* zprava;
    std::string denik;  // with the station and points of p = 2
  };
  const Pripad pripady[] = {
      {"no platform", [] { StanicniKoleje[1].Priznaky = 2; }, 1, false, "VL.5101 VJEL NA KOLEJ BEZ NÁSTUPIŠTĚ.",
       "VL.5101 VJEL VE ST.Mod NA KOLEJ BEZ NASTUPISTE. (-4 b.)"},
      // The next track's piece is 120 m with 40 m taken: a free part of 80 m.
      {"platform taken",
       [] {
         KolejoveDily[DejPrvekKoleje(2)].Delka = 12;
         KresliPrvek(DejPrvekKoleje(2), 12);
         StanicniKoleje[2].ObsazenaDelka = 4;
       },
       1, false, "VL.5101 NEMÁ VOLNÉ NÁSTUPIŠTĚ.", "VE ST.Mod OBSAZENE NASTUPISTE U VL.5101. (-4 b.)"},
      {"boarding endangered", [] {}, 2, true, "OHROŽEN NÁSTUP U VL.5101.", "VE ST.Mod OHROZEN NASTUP U VL.5101 (-4 b.)"},
  };
  Stanice[1].Spojeni = "A0102";
  DocasnyAdresar zvuky;
  zvuky.Zapis("zv3.wav", "RIFF");
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    Znovu();
    Nastaveni[NastZvuk] = 1;
    plat::app::PlayedSounds().clear();
    ZachycenyDenik denik;
    StanicniKoleje[1].Priznaky = StanicniKoleje[2].Priznaky = 3;
    StanicniKoleje[2].ObsazenaDelka = 0;
    KolejoveDily[DejPrvekKoleje(2)].Delka = 60;
    KresliPrvek(DejPrvekKoleje(2), 8);
    const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600");
    Sloupce(v, 30, "T");
    ASSERT_EQ(TrestBezCesty[UrciTriduVlaku(Vlaky[v].RadekVlaku.view())], 2);
    p.priprava();
    const int32_t body = Vlaky[v].Body;
    if (p.nastup)
      HlidejNastup(p.kolej, 'S');
    else
      PosudVjezd(p.kolej, 'A');
    EXPECT_EQ(body - Vlaky[v].Body, 4);
    EXPECT_TRUE(LogUkazuje({p.zprava}));
    EXPECT_EQ(denik.Radky(), std::vector<std::string>{"08:00:00>" + p.denik});
    EXPECT_EQ(plat::app::PlayedSounds(), std::vector<std::string>{"zv3.wav"}) << "every penalty sounds";
  }
  // The universal program endangers boarding silently.
  JakoDorvik([&] {
    Znovu();
    Nastaveni[NastZvuk] = 1;
    plat::app::PlayedSounds().clear();
    const long v = NaKoleji(1, "5101", "Os ", 'S', "A0302B0400C0600");
    Sloupce(v, 30, "T");
    StanicniKoleje[1].Priznaky = StanicniKoleje[2].Priznaky = 3;
    HlidejNastup(2, 'S');
    EXPECT_TRUE(LogUkazuje({"OHROŽEN NÁSTUP U VL.5101."}));
    EXPECT_TRUE(plat::app::PlayedSounds().empty());
  });
  // The rule of a short track: the universal program counts a free part of
  // 80 m on a 120 m piece as room.
  KresliPrvek(DejPrvekKoleje(2), 12);
  KolejoveDily[DejPrvekKoleje(2)].Delka = 12;
  StanicniKoleje[2].ObsazenaDelka = 4;
  EXPECT_TRUE(JeNastupisteObsazene(1));
  JakoDorvik([] { EXPECT_FALSE(JeNastupisteObsazene(1)); });
  StanicniKoleje[2].ObsazenaDelka = 1;
  EXPECT_FALSE(JeNastupisteObsazene(1)) << "a free part of 110 m";
}

// A train turning on track 2 (no flag 2) is moved with its route onto
// track 1 (flag 2), the track behind the signal beyond the route's first
// piece.
TEST_P(StaniceEdice, PresunNaDvojiciBezPriznakuKoleje) {
  ASSERT_EQ(NajdiNavestidloDleSouseda(4013), 5001);
  for (bool dorvik : {false, true}) {
    Znovu();
    const long v = NaKoleji(2, "5103", "Os ", 'S', "A0302B0400C0600");
    Sloupce(v, 17, "A");
    Sloupce(v, 37, "L");
    StanicniKoleje[1].Priznaky = 3;
    StanicniKoleje[2].Priznaky = 1;
    StanicniKoleje[1].Vlak = 0;
    StanicniKoleje[1].VlakCesty = uint16_t(v);
    StanicniKoleje[1].Popisek = "";
    StanicniKoleje[2].TextPrijezdu = "0800";
    StanicniKoleje[2].TextOdjezdu = "0802";
    KresliPrvek(13, 12);
    const std::string ocas{char(7), char(10), char(6)};
    SeznamCestV[1] = "4013401540125002" + ocas;
    uint8_t presunut = 9;
    uint16_t cil = 9;
    Pod(dorvik, [&] { PresunVlakNaKolej(2, presunut, cil); });
    EXPECT_EQ(presunut, dorvik ? 0 : 1);
    EXPECT_EQ(cil, dorvik ? 0 : 1);
    if (dorvik) continue;
    EXPECT_EQ(SeznamCestV[1].view().substr(0, 16), "4012401540135001");
    EXPECT_EQ(StanicniKoleje[1].Vlak, v);
    EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "@");
    EXPECT_EQ(StanicniKoleje[1].TextPrijezdu.view(), "0800");
    EXPECT_EQ(StanicniKoleje[1].TextOdjezdu.view(), "0802");
  }
}

}  // namespace
