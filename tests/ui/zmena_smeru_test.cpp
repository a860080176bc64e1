// "SMĚR<>" and Alt+F5 on the sample area: the refusals as the message log
// shows them, the reversal with its points and diary line, the departure
// given anew to a train that was about to leave, and the train route from
// the track that starts its movement again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "core/kody.h"
#include "core/stav.h"
#include "interlocking/stav.h"
#include "panel/stav.h"
#include "ui/klavesnice.h"
#include "ui/povely.h"
#include "kolej3_oblast00.h"

namespace {

class ZmenaSmeru : public Kolej3 {
 protected:
  void SetUp() override {
    Kolej3::SetUp();
    Skore = 500;
  }
  // A run of the category standing on track 3 for `stal` tenths.
  static long Vlak(const std::string& cislo, const std::string& kategorie, int32_t stal) {
    return NaKolej3(oblastvlaku::Vlak(cislo, "0800", kategorie, 'D', 'C', ' ', 'S', "A0302B0400C0600", "22"), stal);
  }
  static std::string Radek(long v) { return Vlaky[v].RadekVlaku.str(); }
};

TEST_F(ZmenaSmeru, RefusalsChangeNothing) {
  struct Pripad {
    const char* popis;
    int32_t stal;
    void (*priprava)(long vlak);
    const char* zprava;  // nullptr: nothing at all
  } pripady[] = {
      {"stood 34.9 s", 349, [](long) {}, "VYČKEJTE ZASTAVENÍ VLAKU."},
      {"a route lock on the piece", 600, [](long) { KolejoveDily[14].Priznaky |= 0x1000; },
       "VYČKEJTE ZASTAVENÍ VLAKU."},
      {"moving on a route", 600, [](long) { KolejoveDily[14].Priznaky |= 0x4000; }, "VYČKEJTE ZASTAVENÍ VLAKU."},
      {"no engine", 600, [](long v) { Vlaky[v].RadekVlaku.NastavZnak(29, 'O'); },
       "VLAK 5101 NEMÁ PŘIVĚŠENOU LOKOMOTIVU"},
      {"the piece not occupied", 600, [](long) { KresliPrvek(14, 8); }, nullptr},
      {"no number in the label", 600, [](long) { StanicniKoleje[kK3].Popisek = "*=OPER."; }, nullptr},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    TearDown();
    SetUp();
    ZachycenyDenik denik;
    const long v = Vlak("5101", "Os ", p.stal);
    p.priprava(v);
    const std::string pred = Radek(v);
    ProvedZmenuSmeru(kK3);
    if (p.zprava) EXPECT_TRUE(LogUkazuje({p.zprava}));
    else EXPECT_TRUE(LogUkazuje({}));
    EXPECT_EQ(Radek(v), pred);
    EXPECT_EQ(Skore, 500);
    EXPECT_TRUE(denik.Radky().empty());
  }
}

// A train about to leave turns round after 35 s: 25 points, the diary
// line, and a new departure by its kind, shown in the window's colours.
TEST_F(ZmenaSmeru, TheTrainTurnsAndGetsANewDeparture) {
  const struct {
    std::string cislo, kategorie;
    char stav29;
    std::string odjezd;
    int text, ramecek;
  } pripady[] = {
      {"5101", "Os ", '3', "0803", 12, 9},
      {"2203", "MOs", 'Z', "0806", 0, 19},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.cislo);
    TearDown();
    SetUp();
    ZachycenyDenik denik;
    const long v = Vlak(p.cislo, p.kategorie, 350);
    ProvedZmenuSmeru(kK3);
    EXPECT_TRUE(LogUkazuje({}));
    EXPECT_EQ(Radek(v)[22], 'L');
    EXPECT_EQ(Radek(v).substr(27, 2), std::string("F") + p.stav29);
    EXPECT_EQ(StanicniKoleje[kK3].TextOdjezdu.view(), p.odjezd);
    EXPECT_EQ(StanicniKoleje[kK3].BajtOkna1, p.text);
    EXPECT_EQ(StanicniKoleje[kK3].BajtOkna2, p.ramecek);
    EXPECT_EQ(Skore, 475);
    EXPECT_EQ(denik.Radky(), std::vector<std::string>{"08:00:00>ZMENA SMERU U VL." + p.cislo + ". (-25 b.)"});
  }
  // Not about to leave: only the direction and the points.
  TearDown();
  SetUp();
  const long v = Vlak("5101", "Os ", 350);
  Vlaky[v].RadekVlaku.NastavZnak(28, ' ');
  StanicniKoleje[kK3].TextOdjezdu = "0812";
  ProvedZmenuSmeru(kK3);
  EXPECT_EQ(Radek(v)[22], 'L');
  EXPECT_EQ(Radek(v).substr(27, 2), "  ");
  EXPECT_EQ(StanicniKoleje[kK3].TextOdjezdu.view(), "0812");
  EXPECT_EQ(Skore, 475);
}

// A train route set from the track begins its movement from the head
// again; a shunting route or a signal at stop is left alone.
TEST_F(ZmenaSmeru, TheRouteFromTheTrackStartsAgainFromTheHead) {
  const TStanicniKolej& k = StanicniKoleje[kK3];
  std::vector<long> navestidla;
  for (uint16_t kod : {k.Sousede[0], k.Sousede[3]})
    if (DruhKodu(kod) == 1) navestidla.push_back(long(IndexKodu(kod)));
  ASSERT_FALSE(navestidla.empty());
  const long v = Vlak("5101", "Os ", 400);
  (void)v;
  long slot = 3;
  for (long i : navestidla) {
    HlavniNavestidla[i].Barva = 10;
    HlavniNavestidla[i].OdkazCesty = int32_t(1000 + slot);
    PoziceVCesteV[slot] = 2;
    ++slot;
  }
  PoziceVCesteV[slot] = 2;  // a slot that no signal at the track holds
  ProvedZmenuSmeru(kK3);
  for (long s = 3; s < slot; ++s) EXPECT_EQ(PoziceVCesteV[s], 0) << s;
  EXPECT_EQ(PoziceVCesteV[slot], 2);
}

// Alt+F5 over the window reverses the train; elsewhere nothing happens.
TEST_F(ZmenaSmeru, AltF5OverTheWindow) {
  const long v = Vlak("5101", "Os ", 400);
  MysX = StanicniKoleje[kK3].X + 40;
  MysY = StanicniKoleje[kK3].Y;
  PosledniKlavesa = 255;
  ZpracujKlavesu(116, 2);
  EXPECT_EQ(Radek(v)[22], 'S');
  MysX = StanicniKoleje[kK3].X + 10;
  PosledniKlavesa = 255;
  ZpracujKlavesu(116, 2);
  EXPECT_EQ(Radek(v)[22], 'L');
  EXPECT_EQ(Skore, 475);
}

}  // namespace
