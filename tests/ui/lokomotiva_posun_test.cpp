// "LV>POS." and F8 on the sample area: a path engine whose last stop is the
// station always stays for shunting, elsewhere for 5 of the 11 draws, any
// other train never; the marker that takes its place in the label; the
// refusals with their texts; the draw that is made for every train.
#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "movement/vlak_posun.h"
#include "panel/stav.h"
#include "ui/klavesnice.h"
#include "ui/povely.h"
#include "kolej3_oblast00.h"

namespace {


// A seed whose next draw below 11 is g.
uint32_t SemenoProLos(int32_t g) {
  for (uint32_t s = 1;; ++s)
    if (int32_t((uint64_t(s * 134775813u + 1u) * 11u) >> 32) == g) return s;
}

class LokomotivaNaPosun : public Kolej3 {
 protected:
  // A run standing on Modrava's track 3 with the itinerary given.
  static long Vlak(const std::string& cislo, const std::string& zastavky) {
    return NaKolej3(oblastvlaku::Vlak(cislo, "0800", "Lv ", 'C', 'A', ' ', 'L', zastavky, "22"), 600);
  }
};

TEST_F(LokomotivaNaPosun, APathEngineAtItsLastStopAlwaysStays) {
  for (int32_t g = 0; g <= 10; ++g) {
    SCOPED_TRACE(g);
    TearDown();
    SetUp();
    const long v = Vlak("71001", "C0302B0400A0600");
    RandSeed = SemenoProLos(g);
    ZmenLokomotivuNaPosun(kK3, 0);
    EXPECT_TRUE(LogUkazuje({}));
    EXPECT_EQ(Popisek(), "*=?????");
    EXPECT_EQ(StanicniKoleje[kK3].Vlak, 0);
    EXPECT_EQ(StanicniKoleje[kK3].VlakCesty, 0);
    EXPECT_TRUE(Vlaky[v].RadekVlaku.empty()) << "the run record is released";
    EXPECT_EQ(KolejoveDily[14].Barva, 12);
  }
}

TEST_F(LokomotivaNaPosun, ElsewhereFiveOfTheElevenDrawsAndNeverForOtherTrains) {
  const struct {
    std::string cislo, zastavky;
    int32_t g;
    bool zmena;
  } pripady[] = {
      {"71001", "C0302A0400B0600", 5, false}, {"71001", "C0302A0400B0600", 6, true},
      {"71001", "C0302A0400B0600", 10, true}, {"71001", "C0302A0400B0600", 0, false},
      {"71001", "", 6, true},                 {"71001", "", 5, false},
      {"5101", "C0302B0400A0600", 10, false}, {"5101", "C0302B0400A0600", 0, false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.cislo + " " + p.zastavky + " " + std::to_string(p.g));
    TearDown();
    SetUp();
    const long v = Vlak(p.cislo, p.zastavky);
    const uint32_t semeno = SemenoProLos(p.g);
    RandSeed = semeno;
    ZmenLokomotivuNaPosun(kK3, 1);
    EXPECT_EQ(RandSeed, semeno * 134775813u + 1u) << "exactly one draw";
    EXPECT_EQ(Popisek(), p.zmena ? "*=?????" : "@");
    EXPECT_EQ(Vlaky[v].RadekVlaku.empty(), p.zmena);
    if (p.zmena) EXPECT_TRUE(LogUkazuje({}));
    else EXPECT_TRUE(LogUkazuje({("U VLAKU " + p.cislo + " NENÍ ZMĚNA MOŽNÁ.").c_str()}));
  }
}

// The marker names the train the engine is to take over: the set's
// follow-up in columns 31-35 when column 35 holds one, else the continuing
// number in columns 39-43; "?????" when that has no fifth character.
TEST_F(LokomotivaNaPosun, TheMarkerNamesTheTrainToTakeOver) {
  const struct {
    std::string s31, s39, znacka;
  } pripady[] = {
      {"     ", "81234", "*=81234"},
      {"  567", "81234", "*=  567"},
      {"5670 ", "81234", "*=81234"},
      {"     ", "8123 ", "*=?????"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.znacka);
    TearDown();
    SetUp();
    const long v = Vlak("71001", "C0302B0400A0600");
    std::string r = Vlaky[v].RadekVlaku.str();
    r.replace(30, 5, p.s31);
    r.replace(38, 5, p.s39);
    Vlaky[v].RadekVlaku = r;
    StanicniKoleje[kK3].Popisek = "#=00009@*=OPER.";
    ZmenLokomotivuNaPosun(kK3, 0);
    EXPECT_EQ(Popisek(), "#=00009" + p.znacka + "*=OPER.");
  }
}

TEST_F(LokomotivaNaPosun, RefusalsAndStandInsChangeNothing) {
  struct Pripad {
    const char* popis;
    void (*priprava)(long vlak);
    const char* zprava;  // nullptr: nothing at all
  } pripady[] = {
      {"the piece not occupied", [](long) { KresliPrvek(14, 8); }, nullptr},
      {"no number in the label", [](long) { StanicniKoleje[kK3].Popisek = "*=OPER."; }, nullptr},
      {"rolling in for 2.9 s",
       [](long) {
         KolejoveDily[14].Priznaky |= 0x4000;
         StanicniKoleje[kK3].CasPrijezdu = SimulacniCas - 29;
       },
       nullptr},
      {"no room for the marker",
       [](long) { StanicniKoleje[kK3].Popisek = std::string(47, 'x') + "@" + std::string(47, 'y'); },
       "CHYBNÝ PŘÍKAZ"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    TearDown();
    SetUp();
    const long v = Vlak("71001", "C0302B0400A0600");
    p.priprava(v);
    const std::string pred = Popisek(), radek = Vlaky[v].RadekVlaku.str();
    ZmenLokomotivuNaPosun(kK3, 0);
    if (p.zprava) EXPECT_TRUE(LogUkazuje({p.zprava}));
    else EXPECT_TRUE(LogUkazuje({}));
    EXPECT_EQ(Popisek(), pred);
    EXPECT_EQ(Vlaky[v].RadekVlaku.str(), radek);
    EXPECT_EQ(StanicniKoleje[kK3].Vlak, v);
  }
  // After 3 s on its route it may go.
  TearDown();
  SetUp();
  Vlak("71001", "C0302B0400A0600");
  KolejoveDily[14].Priznaky |= 0x4000;
  StanicniKoleje[kK3].CasPrijezdu = SimulacniCas - 30;
  ZmenLokomotivuNaPosun(kK3, 0);
  EXPECT_EQ(Popisek(), "*=?????");
}

// F8 over the window; a train with two engines leaves one of them behind
// as "*=OPER." first.
TEST_F(LokomotivaNaPosun, F8AndASecondEngine) {
  const long v = Vlak("71001", "C0302B0400A0600");
  Vlaky[v].PocetLokomotiv = 2;
  MysX = StanicniKoleje[kK3].X + 10;
  MysY = StanicniKoleje[kK3].Y;
  PosledniKlavesa = 255;
  ZpracujKlavesu(119, 0);
  EXPECT_NE(Popisek().find("*=OPER."), std::string::npos) << Popisek();
  EXPECT_NE(Popisek().find("*=?????"), std::string::npos) << Popisek();
  EXPECT_EQ(Popisek().size(), 14u);
  EXPECT_TRUE(Vlaky[v].RadekVlaku.empty());
}

}  // namespace
