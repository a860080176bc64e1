// The connection command on the sample area: the waiting train picked on an
// occupied track of Modrava, the awaited train on a track with a train route
// set to it; the delay it may wait for, the message and the diary line, and
// every refusal.
#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "../movement/pohyb_pomoc.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "ui/povely.h"
#include "ui/pripoj.h"
#include "ui/stav.h"
#include "kolej3_oblast00.h"

namespace {

using panel_test::JakoKresba;
using panel_test::JeCerne;
using pohyb::Beh;
using pohyb::NaKolej;

constexpr long kCeka = 3;    // Modrava track 3
constexpr long kPrijede = 1; // Modrava track 1
constexpr long kJinde = 8;   // Vidly track 3

class Pripoj : public Kolej3 {
 protected:
  // A run of the number from the time, stopping at Modrava and Vidly.
  static long Vlak(const std::string& cislo, const std::string& cas) {
    return Beh(oblastvlaku::Vlak(cislo, cas, "Os ", 'D', 'C', ' ', 'S', "A0305B0400"));
  }
  // The run comes into the track on a train route set to it.
  static void Prijizdi(long vlak, long kolej) {
    StanicniKoleje[kolej].Vlak = uint16_t(vlak);
    KresliPrvek(DejPrvekKoleje(kolej), 10);
  }
};

// Each case: the waiting train's number and time, its tolerated delay; the
// awaited train's number, time, delay and track; what is shown.
TEST_F(Pripoj, TabulkaPripadu) {
  struct Pripad {
    const char* popis;
    const char* cekajici;
    const char* casCekajiciho;
    int32_t tolerovane;
    const char* ocekavany;
    const char* casOcekavaneho;
    int32_t zpozdeni;
    long kolej;
    int32_t tolerovanePak;  // the waiting train's tolerated delay afterwards
    const char* hlaseni;    // the message line; nullptr none
    bool chyba;             // "CHYBNÝ PŘÍKAZ" in the log
  } pripady[] = {
      {"late train", "5101", "0800", 0, "5103", "0750", 5, kPrijede, 5, "NASTAVEN PŘÍPOJ OD VL.5103 NA VL.5101", false},
      {"already waiting longer", "5101", "0800", 8, "5103", "0750", 5, kPrijede, 8, nullptr, false},
      {"on time", "5101", "0800", 0, "5103", "0750", 0, kPrijede, 0, nullptr, true},
      {"early", "5101", "0800", 0, "5103", "0750", -3, kPrijede, 0, nullptr, false},
      {"delay not known yet", "5101", "0800", 0, "5103", "0750", 1000, kPrijede, 0, nullptr, true},
      {"another station", "5101", "0800", 0, "5103", "0750", 5, kJinde, 0, nullptr, true},
      {"due after the departure", "5101", "0800", 0, "5103", "0805", 5, kPrijede, 0, nullptr, true},
      {"39999 waits and is awaited", "39999", "0800", 0, "39997", "0750", 4, kPrijede, 4,
       "NASTAVEN PŘÍPOJ OD VL.39997 NA VL.39999", false},
      {"40001 cannot be awaited", "5101", "0800", 0, "40001", "0750", 5, kPrijede, 0, nullptr, true},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    TearDown();
    SetUp();
    ZachycenyDenik denik;
    const long w = Vlak(p.cekajici, p.casCekajiciho);
    NaKolej(w, kCeka);
    Vlaky[w].ZpozdeniPripoje = p.tolerovane;
    const long q = Vlak(p.ocekavany, p.casOcekavaneho);
    Vlaky[q].Zpozdeni = p.zpozdeni;
    Prijizdi(q, p.kolej);

    NastavPripoj(1, kCeka);
    ASSERT_EQ(StavPripoje, 1);
    EXPECT_EQ(InfoText, "URČETE VLAK, NA KTERÝ SE ČEKÁ");
    NastavPripoj(2, uint16_t(p.kolej));

    EXPECT_EQ(Vlaky[w].ZpozdeniPripoje, p.tolerovanePak);
    EXPECT_EQ(StavPripoje, 0);
    EXPECT_EQ(CekajiciVlak, 0);
    EXPECT_EQ(InfoText, "");
    EXPECT_TRUE(LogUkazuje(p.chyba ? std::initializer_list<const char*>{"CHYBNÝ PŘÍKAZ"}
                                   : std::initializer_list<const char*>{}));
    if (p.hlaseni) {
      EXPECT_TRUE(JakoKresba(0, 566, 399, 587, [&] { Hlaseni(p.hlaseni, 1); }));
      const std::string cisla = std::string(p.hlaseni).substr(std::string("NASTAVEN PŘÍPOJ").size());
      EXPECT_TRUE(denik.Obsahuje("VE ST.Mod NASTAVEN PRIPOJ" + cisla)) << denik.Radky().size();
    } else {
      EXPECT_TRUE(JeCerne(0, 566, 399, 587));
      EXPECT_TRUE(denik.Radky().empty());
    }
  }
}

TEST_F(Pripoj, CekajiciVlakMusiStatNaObsazeneKoleji) {
  struct Pripad {
    const char* popis;
    const char* cislo;
    int barva;
    bool prijato;
  } pripady[] = {
      {"occupied", "5101", 12, true},
      {"39999", "39999", 12, true},
      {"40001", "40001", 12, false},
      {"a route set to it", "5101", 10, false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    TearDown();
    SetUp();
    const long w = Vlak(p.cislo, "0800");
    NaKolej(w, kCeka);
    KresliPrvek(DejPrvekKoleje(kCeka), p.barva);
    NastavPripoj(1, kCeka);
    EXPECT_EQ(StavPripoje, p.prijato ? 1 : 0);
    EXPECT_EQ(CekajiciVlak, p.prijato ? w : 0);
    EXPECT_EQ(StaniceCekajiciho, p.prijato ? 'A' : ' ');
    EXPECT_TRUE(LogUkazuje(p.prijato ? std::initializer_list<const char*>{}
                                     : std::initializer_list<const char*>{"CHYBNÝ PŘÍKAZ"}));
  }
  // No run on the track, a track out of the area: nothing or a refusal.
  TearDown();
  SetUp();
  NastavPripoj(1, kCeka);
  EXPECT_TRUE(LogUkazuje({"CHYBNÝ PŘÍKAZ"}));
  StanicniKoleje[kCeka].Vlak = 9999;  // a damaged record
  NastavPripoj(1, kCeka);
  EXPECT_EQ(StavPripoje, 0);
  NastavPripoj(1, 0);
  NastavPripoj(1, 999);
  EXPECT_EQ(PocetZprav, 2);
}

TEST_F(Pripoj, PravyKlikPrikazZrusi) {
  const long w = Vlak("5101", "0800");
  NaKolej(w, kCeka);
  NastavPripoj(1, kCeka);
  ASSERT_EQ(StavPripoje, 1);
  NastavPripoj(3, 1);
  EXPECT_EQ(StavPripoje, 0);
  EXPECT_EQ(CekajiciVlak, 0);
  EXPECT_EQ(InfoText, "");
  EXPECT_TRUE(JeCerne(0, 589, 399, 599));
  EXPECT_TRUE(LogUkazuje({}));
}

}  // namespace
