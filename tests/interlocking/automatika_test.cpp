// The automatic working of stations on the sample area, Vidly (B) marked:
// the walk ahead of a train waiting at the entry signal BL from the single
// line E. The sample line has no crossing on it, so the fixture links the
// line's second section on to the crossing piece pz (crossing 1) and files a
// train route over pz: the crossing logic, asked for its approach time
// there, finds that route and notes its speed.
#include "interlocking/automatika.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../movement/pohyb_pomoc.h"
#include "core/stav.h"
#include "interlocking/kroky.h"
#include "interlocking/stav.h"
#include "panel/stav.h"
#include "ui/povely_navestidel.h"

namespace {

using namespace pohyb;

constexpr long kBL = 23;   // L-facing entry signal of Vidly from line E
constexpr long kBS2 = 20;  // S-facing exit signal of Vidly track 2
constexpr long kE = 5;     // line track E: sections 11 (e1), 12 (e2), 13
constexpr long kPz = 49;   // track piece with crossing 1

class Automatika : public Pohyb00 {
 protected:
  void SetUp() override {
    Pohyb00::SetUp();
    ASSERT_TRUE(Stanice[2].Priznaky & 0x02);
    vlak_ = Beh(oblastvlaku::Vlak("5001", "0800", "R  ", 'C', 'B', ' ', 'L', "C0100B0400"));
    TratoveKoleje[kE].Stav |= 0x01;  // running L, toward Vidly
    TratoveKoleje[kE].SlotyVlaku[0] = int16_t(vlak_);
    Useky[12].Sousede[3] = 4000 + kPz;
    SeznamCestV[1] = "1023404904" + std::string(1, char(33));
    RychlostCestyV[1] = 33;
  }
  // Whether one second of the walk asked the crossing logic at pz.
  static bool Dotaz() {
    RychlostHledaneCesty = 0;
    AutomatikaTik();
    return RychlostHledaneCesty == 33;
  }
  long vlak_ = 0;
};

TEST_F(Automatika, ChuzePredVlakemNaTrati) {
  EXPECT_TRUE(Dotaz());
  EXPECT_EQ(TratCekajicihoVlaku, kE);
  EXPECT_EQ(KolejCekajicihoVlaku, 0);

  struct Pripad {
    const char* popis;
    std::function<void(long)> zmena;
  };
  const Pripad pripady[] = {
      {"station not marked", [](long) { Stanice[2].Priznaky &= uint8_t(~0x02); }},
      {"signal lit", [](long) { HlavniNavestidla[kBL].Barva = 10; }},
      {"signal excluded", [](long) { HlavniNavestidla[kBL].Priznaky3 |= 0x10; }},
      {"occupied section without a run", [](long) { Useky[12].Barva = 12; }},
      {"first section not free", [](long v) {
         Useky[11].Barva = 12;
         Useky[11].Vlak = uint16_t(v);
       }},
      {"a plain piece ahead", [](long) { Useky[12].Sousede[3] = 4046; }},
      {"line running away from the signal", [](long) { TratoveKoleje[kE].Stav &= uint8_t(~0x01); }},
      {"run slot naming a free record", [](long) { TratoveKoleje[kE].SlotyVlaku[0] = 499; }},
      {"a stopping train at its halt", [](long v) {
         Vlaky[v].RadekVlaku.NastavZnak(12, 'O');
         Vlaky[v].RadekVlaku.NastavZnak(13, 's');
         Vlaky[v].RadekVlaku.NastavZnak(15, 'z');
         Useky[11].Priznaky |= 0x01;
       }},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    const TUsek u11 = Useky[11], u12 = Useky[12];
    const THlavniNavestidlo bl = HlavniNavestidla[kBL];
    const TTratovaKolej e = TratoveKoleje[kE];
    const std::string radek = Vlaky[vlak_].RadekVlaku.str();
    const uint8_t b = Stanice[2].Priznaky;
    p.zmena(vlak_);
    EXPECT_FALSE(Dotaz());
    Useky[11] = u11;
    Useky[12] = u12;
    HlavniNavestidla[kBL] = bl;
    TratoveKoleje[kE] = e;
    Vlaky[vlak_].RadekVlaku = radek;
    Stanice[2].Priznaky = b;
  }
  EXPECT_TRUE(Dotaz());
}

// The train the route over the line is set for counts when no run on the
// line runs toward the signal; a train on a station track gets no walk.
TEST_F(Automatika, VlakCestyAVlakNaKoleji) {
  TratoveKoleje[kE].SlotyVlaku[0] = 0;
  TratoveKoleje[kE].VlakCesty = uint16_t(vlak_);
  EXPECT_EQ(VlakUNavestidla(1000 + kBL), vlak_);
  EXPECT_EQ(PrvniUsekCekani, 11);
  EXPECT_EQ(PosledniUsekCekani, 13);
  EXPECT_TRUE(Dotaz());

  // BS2 linked in front onto the line's first section: with a train on its
  // track 2 behind it nothing is walked.
  HlavniNavestidla[kBS2].Sousede[1] = 3011;
  Useky[11].Sousede[1] = 4000 + kPz;
  HlavniNavestidla[kBL].Barva = 10;
  TratoveKoleje[kE].VlakCesty = 0;
  StanicniKoleje[7].Vlak = uint16_t(vlak_);
  EXPECT_EQ(VlakUNavestidla(1000 + kBS2), vlak_);
  EXPECT_EQ(KolejCekajicihoVlaku, 7);
  EXPECT_EQ(TratCekajicihoVlaku, 0);
  EXPECT_FALSE(Dotaz());
}

// A signal in automatic working ("AS") keeps its train route after the
// train as 5000 + slot, ready for the next; switching "AS" off releases it.
TEST_F(Automatika, NavestidloASDrziCestuAVypnutiJiUvolni) {
  const long v = Beh(oblastvlaku::Vlak("45001", "0800", "Pn ", 'D', 'C', ' ', 'S', "A0302B0400C0600", "22", "30"));
  NaUsek(v, 2);
  Cesta(1001, 1006);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[1].Barva == 10; }, 200));
  const long slot = SlotNavestidla(1);
  const auto menu = [](uint8_t polozka) {
    PrvekMenu = 1001;
    VybranaPolozka = polozka;
    OtevreneMenu = 1;
    ProvedPovelNavestidla();
  };
  menu(4);
  ASSERT_TRUE(HlavniNavestidla[1].Priznaky & 0x8000);
  // The route's elements (its tail, whose speed the aspects rewrite, aside).
  const std::string cesta = SeznamCestV[slot].str().substr(0, 24);

  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[1].OdkazCesty > 5000; }, 5000));
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 5000 + slot);
  Tiky(1000);
  EXPECT_EQ(StanicniKoleje[1].Vlak, v);
  EXPECT_EQ(SeznamCestV[slot].str().substr(0, 24), cesta);
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 5000 + slot);

  menu(4);
  EXPECT_FALSE(HlavniNavestidla[1].Priznaky & 0x8000);
  EXPECT_EQ(HlavniNavestidla[1].OdkazCesty, 0);
  EXPECT_EQ(SeznamCestV[slot].view(), "*");
  for (long d : {1, 5, 7}) EXPECT_EQ(KolejoveDily[d].Barva, 8) << d;
}

}  // namespace
