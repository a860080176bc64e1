// "VLAK>PD" and "PD>VLAK" on the sample area: the refusals as the message
// log shows them, the unit's dwell, the unit turned back first, the
// departure given to the train again, the keys over the window, and the
// split of a shared window onto a parked partner track.
#include <gtest/gtest.h>

#include <string>

#include "../movement/pohyb_pomoc.h"
#include "core/stav.h"
#include "movement/itinerar.h"
#include "movement/vlak_posun.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "timetable/cas.h"
#include "ui/povely.h"
#include "kolej3_oblast00.h"

namespace {

using pohyb::Beh;
using pohyb::NaKolej;

class PosunVlaku : public Kolej3 {
 protected:
  // A run standing on track 3 (the line's departure at Modrava given by
  // its time), `pred` tenths after its arrival.
  static long Vlak(const std::string& cislo, const std::string& cas, const std::string& delka = "30",
                   int32_t pred = 100) {
    const long v = NaKolej3(oblastvlaku::Vlak(cislo, cas, "Os ", 'D', 'C', ' ', 'S', "A0302B0400C0600", "22", delka), pred);
    Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
    return v;
  }
  static long Dil() { return DejPrvekKoleje(kK3); }
};

TEST_F(PosunVlaku, OdmitnutiVlakNaPosunNicNemeni) {
  struct Pripad {
    const char* popis;
    std::string delka;
    void (*priprava)(long vlak);
    const char* zprava;
  } pripady[] = {
      {"longer than its piece less 10 m", "55", [](long) {}, "NEJPRVE VLAK ZKRAŤTE"},
      {"the piece not occupied", "30", [](long) { KresliPrvek(14, 8); }, "CHYBNÝ PŘÍKAZ"},
      {"a route lock on the piece", "30", [](long) { KolejoveDily[14].Priznaky |= 0x1000; }, "CHYBNÝ PŘÍKAZ"},
      {"no run in the track's slot", "30", [](long) { StanicniKoleje[kK3].Vlak = 0; }, "CHYBNÝ PŘÍKAZ"},
      {"not running as a train", "30", [](long v) { Vlaky[v].Priznaky &= ~0x01; }, "CHYBNÝ PŘÍKAZ"},
      {"a set without an engine", "30", [](long v) { Vlaky[v].RadekVlaku.NastavZnak(29, 'O'); },
       "CHYBNÝ PŘÍKAZ. VLAK BEZ LOKOMOTIVY."},
      {"no room for the marker", "30",
       [](long) { StanicniKoleje[kK3].Popisek = std::string(47, 'x') + "@" + std::string(47, 'y'); }, "CHYBNÝ PŘÍKAZ"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    TearDown();
    SetUp();
    const long v = Vlak("5101", "0800", p.delka);
    p.priprava(v);
    const std::string pred = Popisek();
    const uint16_t slot = StanicniKoleje[kK3].Vlak;
    ZmenVlakNaPosun(kK3, Dil());
    EXPECT_TRUE(LogUkazuje({p.zprava}));
    EXPECT_EQ(Popisek(), pred);
    EXPECT_EQ(StanicniKoleje[kK3].Vlak, slot);
    EXPECT_EQ(Vlaky[v].Priznaky & 0x20, 0);
  }
  // 540 m on 550 m fits.
  TearDown();
  SetUp();
  Vlak("5101", "0800", "54");
  ZmenVlakNaPosun(kK3, Dil());
  EXPECT_EQ(Popisek(), "#=00001");
}

// A unit that had stood less than 140 s gets the rest of 180 s, one that
// stood longer 40 s.
TEST_F(PosunVlaku, VlakNaPosunPobytPodleStani) {
  for (const auto& [stal, pobyt] : {std::pair{600, 1200}, std::pair{1399, 401}, std::pair{1400, 400}}) {
    TearDown();
    SetUp();
    const long v = Vlak("5101", "0800", "30", stal);
    ZmenVlakNaPosun(kK3, Dil());
    EXPECT_EQ(Popisek(), "#=00001");
    EXPECT_EQ(StanicniKoleje[kK3].Vlak, 0);
    EXPECT_EQ(StanicniKoleje[kK3].VlakCesty, 0);
    EXPECT_EQ(StanicniKoleje[kK3].CasPrijezdu, SimulacniCas);
    EXPECT_EQ(StanicniKoleje[kK3].Pobyt, pobyt) << stal;
    EXPECT_EQ(Vlaky[v].Priznaky & 0x20, 0x20);
    EXPECT_EQ(KolejoveDily[14].Barva, 12);
  }
}

// The unit whose departure is most overdue comes back first; the train
// stands ready with a fresh dwell and the departure by its kind.
TEST_F(PosunVlaku, PosunNaVlakNejzpozdenejsiPrvniAOdjezdPodleDruhu) {
  struct Pripad {
    std::string cislo;
    int32_t zaMinut;     // the planned departure from now
    int32_t odjezd;      // minutes from now given, -1 the planned time kept
  } pripady[] = {
      {"5101", 2, 5},   // passenger: less than 6 minutes ahead
      {"5101", 6, -1},
      {"45001", 2, 3},  // freight: less than 4 minutes ahead
      {"45001", 10, -1},
      {"45001", -4, 3},  // past
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.cislo + " " + std::to_string(p.zaMinut));
    TearDown();
    SetUp();
    const long a = Vlak("5102", "0800");
    ZmenVlakNaPosun(kK3, Dil());
    const long b = Vlak(p.cislo, "0800");
    StanicniKoleje[kK3].Popisek = "@#=00001";
    ZmenVlakNaPosun(kK3, Dil());
    ASSERT_EQ(Popisek(), "#=00002#=00001");
    const std::string plan = UrciCasVeStanici(b, 'A', 2);
    ASSERT_TRUE(JeCasHHMM(plan));
    // Run a departs two hours later than b: b is the more overdue.
    Vlaky[a].RadekVlaku.NastavZnak(7, '1');
    CasHHMM = PrictiMinuty(plan, -p.zaMinut);
    Vlaky[b].HlaseneZpozdeni = 3;
    EXPECT_EQ(RozeberSoupravu(kK3), 1);

    ZmenPosunNaVlak(kK3, Dil());
    EXPECT_EQ(Popisek(), "@#=00001");
    const TStanicniKolej& k = StanicniKoleje[kK3];
    EXPECT_EQ(k.Vlak, b);
    EXPECT_EQ(k.VlakCesty, b);
    EXPECT_EQ(k.CasPrijezdu, 10);
    EXPECT_TRUE(k.Pobyt >= 400 && k.Pobyt < 550) << k.Pobyt;
    EXPECT_EQ(k.TextPrijezdu.view(), CasHHMM);
    EXPECT_EQ(k.TextOdjezdu.view(), p.odjezd < 0 ? plan : PrictiMinuty(CasHHMM, p.odjezd));
    EXPECT_EQ(Vlaky[b].Poloha, 5000 + kK3);
    EXPECT_EQ(Vlaky[b].Priznaky & 0x70, 0x10);
    EXPECT_EQ(Vlaky[b].Priznaky2 & 0x02, 0x02);
    EXPECT_EQ(Vlaky[b].PismenoStanice, 'A');
    EXPECT_EQ(Vlaky[b].Zpozdeni, p.zaMinut < 0 ? -p.zaMinut : 0);
  }
}

// An extra has no planned time ("****"): its unit is due now, whatever the
// hour (read as 00:00, it lay more than 700 minutes back from 12:01 to
// 12:20 and PD>VLAK refused it). A timed unit overdue still comes first.
TEST_F(PosunVlaku, PosunNaVlakMimoradnyKdykoli) {
  for (const char* ted : {"0005", "1201", "1205", "1220", "2359"}) {
    SCOPED_TRACE(ted);
    TearDown();
    SetUp();
    CasHHMM = ted;
    const long v = Vlak("45902", "9999");
    ZmenVlakNaPosun(kK3, Dil());
    ASSERT_EQ(Popisek(), "#=00001");
    ZmenPosunNaVlak(kK3, Dil());
    EXPECT_EQ(Popisek(), "@");
    EXPECT_EQ(StanicniKoleje[kK3].Vlak, v);
    EXPECT_EQ(StanicniKoleje[kK3].TextOdjezdu.view(), PrictiMinuty(ted, 3));
  }
  TearDown();
  SetUp();
  const long extra = Vlak("45902", "9999");
  ZmenVlakNaPosun(kK3, Dil());
  const long casovany = Vlak("5101", "0800");
  StanicniKoleje[kK3].Popisek = "@#=00001";
  ZmenVlakNaPosun(kK3, Dil());
  ASSERT_EQ(Popisek(), "#=00002#=00001");
  CasHHMM = PrictiMinuty(UrciCasVeStanici(casovany, 'A', 2), 1);
  EXPECT_EQ(RozeberSoupravu(kK3), 1);
  CasHHMM = PrictiMinuty(UrciCasVeStanici(casovany, 'A', 2), -1);
  EXPECT_EQ(RozeberSoupravu(kK3), 8) << "the extra is due now, the timed train in a minute";
  ZmenPosunNaVlak(kK3, Dil());
  EXPECT_EQ(StanicniKoleje[kK3].Vlak, extra);
}

TEST_F(PosunVlaku, PosunNaVlakOdmitnuti) {
  // No unit, a train in the slot, a number that names no run in use, a
  // unit whose departure lies more than 700 minutes back.
  for (const char* popisek : {"", "@#=00001", "#=00077", "#=00001"}) {
    SCOPED_TRACE(popisek);
    TearDown();
    SetUp();
    const long v = Vlak("5101", "0800");
    if (std::string(popisek) != "@#=00001") StanicniKoleje[kK3].Vlak = 0;
    if (std::string(popisek) == "#=00001") CasHHMM = PrictiMinuty(UrciCasVeStanici(v, 'A', 2), -705);
    StanicniKoleje[kK3].Popisek = popisek;
    ZmenPosunNaVlak(kK3, Dil());
    EXPECT_TRUE(LogUkazuje({"CHYBNÝ PŘÍKAZ"}));
    EXPECT_EQ(Popisek(), popisek);
  }
}

// Shift+F8 and Shift+F9 over the window, and the menu's two items.
TEST_F(PosunVlaku, KlavesyAMenu) {
  Vlak("5101", "0800");
  MysX = StanicniKoleje[kK3].X + 5;
  MysY = StanicniKoleje[kK3].Y;
  KlavesaVlakNaPosun();
  EXPECT_EQ(Popisek(), "#=00001");
  KlavesaVlakNaPosun();
  EXPECT_TRUE(LogUkazuje({"CHYBNÝ PŘÍKAZ"})) << "no train on the track";
  KlavesaPosunNaVlak();
  EXPECT_EQ(Popisek(), "@");
  PrvekMenu = uint16_t(5000 + kK3);
  VybranaPolozka = 6;
  ProvedPovelVlaku();
  EXPECT_EQ(Popisek(), "#=00001");
  PrvekMenu = uint16_t(5000 + kK3);
  VybranaPolozka = 7;
  ProvedPovelVlaku();
  EXPECT_EQ(Popisek(), "@");
  MysX = MysY = 0;
  KlavesaPosunNaVlak();
  EXPECT_EQ(Popisek(), "@");
}

// A train and one unit share track 4's window while its partner track 10
// is parked off the panel to the right: the unit moves to track 10, which
// comes back onto the panel, and is turned back there.
TEST_F(PosunVlaku, RozdeleniOknaNaOdstavenouKolej) {
  TStanicniKolej& c = StanicniKoleje[10];
  ASSERT_EQ(StanicniKoleje[4].KolejDp, 10);
  c.X = uint16_t(c.X + 2000);
  const long a = Beh(oblastvlaku::Vlak("5103", "0800", "Os ", 'D', 'C', ' ', 'S', "A0302B0400C0600", "22", "10"));
  NaKolej(a, 4);
  const long b = Beh(oblastvlaku::Vlak("5105", "0800", "Os ", 'D', 'C', ' ', 'S', "A0302B0400C0600", "22", "10"));
  StanicniKoleje[4].Popisek = "@#=0000" + std::to_string(b);
  ZmenPosunNaVlak(4, DejPrvekKoleje(4));
  EXPECT_EQ(StanicniKoleje[4].Popisek.view(), "@");
  EXPECT_EQ(StanicniKoleje[4].Vlak, a);
  EXPECT_EQ(c.Popisek.view(), "@");
  EXPECT_EQ(c.Vlak, b);
  EXPECT_LT(c.X, 2000);
}

}  // namespace
