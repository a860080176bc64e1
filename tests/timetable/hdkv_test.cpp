// The run schedule: its reader, its pointer placed at the time of day, and
// the records carried out at their minute on the sample area.
#include "timetable/hdkv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../interlocking/oblast00_pomoc.h"
#include "core/sousede.h"
#include "core/vlaky.h"
#include "movement/stav.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "tests/profil_vtestu.h"

namespace {

TEST(HDKV, CteJenZaznamySLomitkemAPole) {
  std::string text = "; note\r\n/0715,123,,1012,3,0\r\n/12\r\n/0716/82B/7/2001/1/4\r\n0800,1,,1,1,1\r\n/~0717,~45,X\n";
  NactiHDKVZTextu(text);
  ASSERT_EQ(PocetZaznamuHDKV, 3);
  const TZaznamHDKV& a = ZaznamyHDKV[1];
  EXPECT_EQ(a.Cas.view(), "0715");
  EXPECT_EQ(a.Vlak.view(), "  123");
  EXPECT_EQ(a.Den, ' ');
  EXPECT_EQ(a.Prvek, 1012);
  EXPECT_EQ(a.Souhlas, 3);
  EXPECT_EQ(a.Kolej, 0);
  const TZaznamHDKV& b = ZaznamyHDKV[2];
  EXPECT_EQ(b.Vlak.view(), "  82B");
  EXPECT_EQ(b.Den, '7');
  EXPECT_EQ(b.Prvek, 2001);
  EXPECT_EQ(b.Kolej, 4);
  EXPECT_EQ(ZaznamyHDKV[3].Cas.view(), "0717");
  EXPECT_EQ(ZaznamyHDKV[3].Vlak.view(), "   45");
  EXPECT_EQ(ZaznamyHDKV[3].Prvek, 0) << "missing fields read as 0";

  // Lines past the 200th record are ignored.
  std::string dlouhy;
  for (int i = 0; i < 230; ++i) dlouhy += "/0700,1,,1001,0,0\n";
  NactiHDKVZTextu(dlouhy);
  EXPECT_EQ(PocetZaznamuHDKV, 200);
  VynulujStavVsech();
}

TEST(HDKV, UkazatelStojiZaAktualnimCasemAPretaci) {
  NactiHDKVZTextu("/0600,1,,1001,0,0\n/0600,2,,1001,0,0\n/0700,3,,1001,0,0\n/0800,4,,1001,0,0\n");
  const struct {
    const char* cas;
    uint16_t ukazatel;
  } pripady[] = {{"0559", 1}, {"0600", 3}, {"0659", 3}, {"0700", 4}, {"2300", 1}};
  for (const auto& p : pripady) {
    CasHHMM = p.cas;
    NastavUkazatelHDKV();
    EXPECT_EQ(UkazatelHDKV, p.ukazatel) << p.cas;
  }
  UkazatelHDKV = 4;
  DalsiZaznamHDKV();
  EXPECT_EQ(UkazatelHDKV, 1);
  VynulujStavVsech();
}

// The editions' step of the pointer also has the dispatcher read the line
// at its pointer again.
TEST(HDKV, TheEditionsStepEmptiesTheLineUnderDispatch) {
  NactiHDKVZTextu("/0600,1,,1001,0,0\n/0700,3,,1001,0,0\n");
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    ProfilVTestu profil(*p);
    RadekVypousteni = "  123 1 0712";
    UkazatelHDKV = 2;
    DalsiZaznamHDKV();
    EXPECT_EQ(UkazatelHDKV, 1) << p->program;
    EXPECT_EQ(RadekVypousteni.empty(), p->edice) << p->program;
  }
  VynulujStavVsech();
}

class HDKV00 : public Plan00 {
 protected:
  void SetUp() override {
    Plan00::SetUp();
    AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";
    Nastaveni[NastDen] = 1;
    Vlaky.Alokuj(20);
    for (long i = 1; i <= 20; ++i) VynulujVlak(i);
    CasHHMM = "0300";
    OtevriSouborGVD();
    NactiGVD();
  }
  // The minute comes: the step runs as the step list runs it once a second.
  static void Minuta(const char* cas) {
    CasHHMM = cas;
    ZpracujHDKV();
  }
  static bool MaZpravu(const std::string& text) {
    for (const auto& z : ZpravyObsluze)
      if (z.view().find(text) != std::string_view::npos) return true;
    return false;
  }
};

TEST_F(HDKV00, ZaznamyMinutySeProvedouVJejiPrvniSekunde) {
  NactiHDKV();
  ASSERT_EQ(PocetZaznamuHDKV, 3);
  NastavUkazatelHDKV();
  EXPECT_EQ(UkazatelHDKV, 1);

  Minuta("1920");
  EXPECT_EQ(UkazatelHDKV, 1) << "nothing before its minute";
  // A record of Sundays only is passed over on a Monday.
  Minuta("1921");
  EXPECT_EQ(UkazatelHDKV, 2);
  EXPECT_TRUE(StanicniKoleje[1].Popisek.empty());

  // The second engine of 5116 beside exit signal S2 of track A2, in front
  // of the label (an 'S' signal), where a train running L takes it.
  Minuta("2018");
  EXPECT_EQ(UkazatelHDKV, 3);
  const TStanicniKolej& a2 = StanicniKoleje[2];
  EXPECT_EQ(a2.Popisek.view(), "*= 5116");
  EXPECT_EQ(a2.ObsazenaDelka, 2);
  EXPECT_EQ(KolejoveDily[12].Barva, 12);
  EXPECT_TRUE(MaZpravu("VE ST.Mod NA KOL.2 LOK.PRO 5116 "));
  EXPECT_TRUE(Souhlasy[3].Priznaky & 0x20) << "the consent box is marked";

  // The set of 45120, a train formed at Modrava, made on track A1 beside
  // its exit signal L1 as a shunting unit of its run.
  Minuta("2110");
  EXPECT_EQ(UkazatelHDKV, 1);
  const TStanicniKolej& a1 = StanicniKoleje[1];
  ASSERT_EQ(a1.Popisek.size(), 7u);
  EXPECT_EQ(a1.Popisek.view().substr(0, 2), "#=");
  const long sv = std::stol(std::string(a1.Popisek.view().substr(2)));
  EXPECT_EQ(Vlaky[sv].RadekVlaku.view().substr(0, 5), "45120");
  EXPECT_EQ(a1.Vlak, 0) << "the set stands as a shunting unit";
  EXPECT_EQ(KolejoveDily[13].Barva, 12);
  EXPECT_TRUE(MaZpravu("VE ST.Mod NA KOL.1 SV PRO VL.45120"));
}

// A start after the minute of a record that forms a train makes its set as
// the record made it, while that train has not yet left (45120: its set at
// 21:10 on track A1, out at 21:30); the pointer that the start sets has
// passed the record, and the train was lost. A start before the record's
// minute, or once its train has gone, makes nothing and draws nothing from
// the run's random numbers, nor does the engine record of 5116, gone too.
TEST_F(HDKV00, StartZaZaznamemUdelaSoupravuCoJesteStoji) {
  const struct {
    const char* ted;
    bool souprava;
  } pripady[] = {{"2100", false}, {"2110", true}, {"2111", true}, {"2129", true}, {"2130", false}, {"2359", false},
                 {"0500", false}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.ted);
    TearDown();
    SetUp();
    NactiHDKV();
    CasHHMM = p.ted;
    NastavUkazatelHDKV();
    const uint16_t ukazatel = UkazatelHDKV;
    const uint32_t semeno = RandSeed;
    ProvedZaznamyPredStartem();
    EXPECT_EQ(UkazatelHDKV, ukazatel);
    const TStanicniKolej& a1 = StanicniKoleje[1];
    EXPECT_TRUE(StanicniKoleje[2].Popisek.empty()) << "no engine of 5116";
    if (!p.souprava) {
      EXPECT_TRUE(a1.Popisek.empty());
      EXPECT_EQ(RandSeed, semeno);
      continue;
    }
    ASSERT_EQ(a1.Popisek.size(), 7u);
    EXPECT_EQ(a1.Popisek.view().substr(0, 2), "#=");
    const long sv = std::stol(std::string(a1.Popisek.view().substr(2)));
    EXPECT_EQ(Vlaky[sv].RadekVlaku.view().substr(0, 5), "45120");
    EXPECT_TRUE(MaZpravu("VE ST.Mod NA KOL.1 SV PRO VL.45120"));
    // Once: the train now runs.
    ProvedZaznamyPredStartem();
    EXPECT_EQ(a1.Popisek.size(), 7u);
  }
}

// An engine record behind the start whose train is still to come (5116,
// which leaves Modrava at 20:21) stands on its free track as the record put
// it there; not once the train has left the record's station by its
// timetable, nor on a track that another run holds. Nothing is drawn from
// the run's random numbers.
TEST_F(HDKV00, StartZaZaznamemLokomotivyNaVolnouKolej) {
  const struct {
    const char* ted;
    bool obsazena;  // another run stands on the track
    const char* popisek;
  } pripady[] = {{"2012", false, "*= 5116"}, {"2020", false, "*= 5116"}, {"2021", false, ""}, {"2012", true, "@"}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::string(p.ted) + (p.obsazena ? " taken" : ""));
    TearDown();
    SetUp();
    NactiHDKVZTextu("/2010,5116,,1007,3,0\n");
    TStanicniKolej& a2 = StanicniKoleje[2];
    ASSERT_EQ(KolejoveDily[DejPrvekKoleje(2)].Barva, 8);
    if (p.obsazena) {
      Vlaky[20].RadekVlaku = "45120";
      a2.Vlak = 20;
      a2.Popisek = "@";
    }
    CasHHMM = p.ted;
    NastavUkazatelHDKV();
    const uint32_t semeno = RandSeed;
    ProvedZaznamyPredStartem();
    EXPECT_EQ(RandSeed, semeno);
    EXPECT_EQ(a2.Popisek.view(), p.popisek);
    EXPECT_EQ(MaZpravu("VE ST.Mod NA KOL.2 LOK.PRO 5116 "), !p.obsazena && *p.popisek != '\0');
  }
}

// An engine whose train field ends in a letter goes "DO" that station: by
// the window of the line to Lesná.
TEST_F(HDKV00, LokomotivaDoStaniceUOkna) {
  NactiHDKVZTextu("/0700,82B,,2008,3,0\n");
  UkazatelHDKV = 1;
  Minuta("0700");
  EXPECT_EQ(OknaVlaku[5].Popisek.view(), "*=  82B");
  EXPECT_TRUE(MaZpravu("VE ST.Mod NA KOL.Lesn"));
  EXPECT_TRUE(MaZpravu("LOK.DO Vid"));
}

// A set is not put on a station track that a train route is set into: the
// train running in would find it before it and never come to a stop. The
// record waits for the train to stand, and once its half hour is out
// (20:49) it makes nothing and the operator messages say so. The engine of
// 5116 at 20:18 beside S2 of track A2.
TEST_F(HDKV00, SoupravaCekaNaVlakVjizdejiciNaKolej) {
  const struct {
    const char* prijezd;  // the minute the train stands on A2, none: never
    bool lokomotiva;
  } pripady[] = {{"2018", true}, {"2031", true}, {"2048", true}, {nullptr, false}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.prijezd ? p.prijezd : "never");
    TearDown();
    SetUp();
    NactiHDKV();
    CasHHMM = "2000";
    NastavUkazatelHDKV();
    TStanicniKolej& a2 = StanicniKoleje[2];
    TKolejovyDil& dil = KolejoveDily[DejPrvekKoleje(2)];
    dil.Barva = 10;
    for (int m = 18; m <= 59; ++m) {
      const std::string cas = "20" + std::to_string(m);
      if (p.prijezd && cas == p.prijezd) {
        dil.Barva = 12;
        a2.Popisek = "@";
      }
      Minuta(cas.c_str());
      if (m == 18) {
        EXPECT_EQ(UkazatelHDKV, 3) << "the pointer goes on";
      }
      if (dil.Barva == 10) {
        EXPECT_EQ(a2.Popisek.view(), "") << cas;
      }
    }
    if (!p.prijezd) dil.Barva = 8;
    Minuta("2100");
    EXPECT_EQ(a2.Popisek.view(), p.lokomotiva ? "*= 5116@" : "");
    EXPECT_EQ(MaZpravu("VE ST.Mod NA KOL.2 LOK.PRO 5116 "), p.lokomotiva);
    EXPECT_EQ(MaZpravu("VE ST.Mod NA KOL.2 NEPŘISTAVENA LOK. PRO VL.5116, KOL"), !p.lokomotiva);
  }
}

// A start whose train takes the track of a set that the run schedule made
// before it has the record wait as in the run: the set comes once the track
// is free.
TEST_F(HDKV00, StartNaObsazenouKolejZaznamCeka) {
  NactiHDKV();
  CasHHMM = "2115";
  NastavUkazatelHDKV();
  TStanicniKolej& a1 = StanicniKoleje[1];
  Vlaky[20].RadekVlaku = "81901";
  a1.Vlak = 20;
  a1.Popisek = "@";
  ProvedZaznamyPredStartem();
  EXPECT_EQ(CekajiciZaznamyHDKV, (std::vector<long>{3}));
  EXPECT_EQ(a1.Popisek.view(), "@");
  a1.Vlak = 0;
  a1.Popisek = "";
  VynulujVlak(20);
  Minuta("2116");
  ASSERT_EQ(a1.Popisek.size(), 7u);
  EXPECT_EQ(a1.Popisek.view().substr(0, 2), "#=");
  EXPECT_TRUE(CekajiciZaznamyHDKV.empty());
}

TEST_F(HDKV00, ZaznamyJedineMinutyNezacykli) {
  // Every record has the same time and is passed over: one call examines
  // each once and ends.
  NactiHDKVZTextu("/0600,5117,7,2001,0,0\n/0600,5117,7,2001,0,0\n");
  UkazatelHDKV = 1;
  Minuta("0600");
  EXPECT_EQ(UkazatelHDKV, 1);
  EXPECT_TRUE(StanicniKoleje[4].Popisek.empty());
}

TEST_F(HDKV00, PlnyPopisekSePreskoci) {
  NactiHDKVZTextu("/0600,5116,,2001,0,0\n");
  StanicniKoleje[4].Popisek = std::string(96, 'x');
  UkazatelHDKV = 1;
  Minuta("0600");
  EXPECT_EQ(StanicniKoleje[4].Popisek.size(), 96u);
  EXPECT_FALSE(MaZpravu("5116"));
}

}  // namespace
