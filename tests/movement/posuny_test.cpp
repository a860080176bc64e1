// Shunting units on the sample area: entered into a shunting route when it
// lights (a copy at the route's end, the unit behind marked as moving),
// withdrawn, armed at the signal, run piece by piece, released behind, and
// carried on into the route set beyond.
//
// Modrava's shunting path: track 3 (body piece 14) -- AL3 (main signal 4,
// facing L) -- pieces 8, 5, 50, 51 -- the lift window 3 (body 51) -- the
// shunting signal A5 (5, facing L) -- piece 52 -- the spur window 4 (body
// 52); back from window 4 by A6 (6, facing S) into window 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stav.h"
#include "interlocking/cesty.h"
#include "interlocking/posun.h"
#include "interlocking/pruchod.h"
#include "interlocking/stav.h"
#include "movement/kroky.h"
#include "movement/posuny.h"
#include "movement/rozjezdy.h"
#include "movement/vlak_posun.h"
#include "pohyb_pomoc.h"
#include "tests/profil_vtestu.h"

namespace {

using namespace pohyb;

constexpr long kAL3 = 4, kA5 = 5, kA6 = 6;
constexpr long kK3 = 3, kOkno3 = 3, kOkno4 = 4;

int32_t Doba(long dil, int32_t v) { return KolejoveDily[dil].Delka * 100 / v + 10; }

// A case of the first release: the label left behind, the approach
// piece's flags, the colour the piece is left in.
struct PripadUvolneni {
  std::string popisek;
  int32_t priznakyDilu;  // +42
  uint16_t priznaky;     // route and kept bits of the flag word
  uint8_t barva;
};

class Posuny : public Pohyb00 {
 protected:
  // A unit on track 3 that stood there long ago, its body piece occupied.
  void NaKoleji3(const std::string& popisek) {
    StanicniKoleje[kK3].Popisek = popisek;
    StanicniKoleje[kK3].CasPrijezdu = SimulacniCas - 1000;
    KresliPrvek(DejPrvekKoleje(kK3), 12);
  }
  // A unit in window 3, given its time there.
  void VOkne3(const std::string& popisek, int32_t cas) {
    OknaVlaku[kOkno3].Popisek = popisek;
    OknaVlaku[kOkno3].CasovaZnacka = cas;
    OknaVlaku[kOkno3].Hodnota2 = 0;
    KresliPrvek(DejPrvekPopisku(kOkno3), 12);
  }
  // AL3 -> window 3 (H) and A5 -> window 4 (P), set and lit.
  static void CestaAL3() {
    ASSERT_FALSE(ZaradCestu('A', 2000 + kAL3, 2000 + kA5, 2).empty());
    ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[kAL3].Barva == 15; }, 300));
  }
  static void CestaA5() {
    ASSERT_FALSE(ZaradCestu('A', 3000 + kA5, 2000 + kA6, 3).empty());
    ASSERT_TRUE(TikyDokud([] { return SeradovaciNavestidla[kA5].Barva == 15; }, 300));
  }
  // AL3's route as its slot holds it once filed: the groups, the start
  // signal, the speed and the shunting mark.
  static std::string RetezecAL3() { return std::string("401440084005405040517003") + char(kAL3) + char(11) + char(2); }
  // Slot 1 of the H list on AL3's route, under way at 8 m/s.
  static void VJizde(uint8_t celo, uint8_t konec, int32_t draha, int32_t cil, TCasyPohybu casy) {
    SeznamCestH[1] = RetezecAL3();
    PoziceVCesteH[1] = celo;
    PocatekPohybuH[1] = konec;
    DrahaPohybuH[1] = draha;
    CilPohybuH[1] = cil;
    RychlostPohybuH[1] = 8;
    CasyPohybuH[1] = casy;
  }
  static long SlotH() { return SlotOdkazu(HlavniNavestidla[kAL3].OdkazCesty); }
  static long SlotP() { return SlotOdkazu(SeradovaciNavestidla[kA5].OdkazCesty); }
  static void PrvniUvolneni(const PripadUvolneni& p);
};

// A lone engine from track 3 to window 3, tick for tick: the start wait of
// an overdue unit, the head entering each piece once the piece before it
// has been run (l x 100 / 8 + 10 ticks), the tail leaving after the unit's
// own 2 x 100 / 8 + 10, the arrival booked in the window, the releases one
// piece at a time, the slot freed with the body piece left red.
TEST_F(Posuny, LokomotivaPrejedeDoOknaPoDilech) {
  NaKoleji3("*=00000");
  CestaAL3();
  const long s = SlotH();
  ASSERT_GT(s, 0);
  EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), "*<00000");
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "*=00000");
  EXPECT_EQ(HlavniNavestidla[kAL3].Navest.view(), "0P");
  EXPECT_EQ(CilPohybuH[s], 2);
  EXPECT_EQ(KolejoveDily[51].PriznakyDilu & 0x0C, 0x04);

  // Armed at once (long overdue): a wait of 10 to 19 s, at 8 m/s.
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteH[s] == 2; }, 50));
  const int32_t cekani = CasyPohybuH[s].Celo - SimulacniCas;
  EXPECT_TRUE(cekani >= 100 && cekani <= 190 && cekani % 10 == 0) << cekani;
  EXPECT_EQ(RychlostPohybuH[s], 8);

  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteH[s] == 3; }, 200));
  int32_t t = SimulacniCas;
  EXPECT_EQ(CasyPohybuH[s].Celo, t);
  EXPECT_EQ(CasyPohybuH[s].Konec, t + 2 * 100 / 8 + 10);
  EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), "");
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "*=00000");
  EXPECT_EQ(HlavniNavestidla[kAL3].OdkazCesty, 0);
  EXPECT_EQ(HlavniNavestidla[kAL3].Navest.view(), "00");
  EXPECT_EQ(KolejoveDily[8].Barva, 12);

  // The first release 36 ticks after the start: the track left empty.
  const int32_t start = t;
  Tiky(35);
  EXPECT_EQ(PocatekPohybuH[s], 0);
  Tik();
  EXPECT_EQ(PocatekPohybuH[s], 2);
  EXPECT_EQ(KolejoveDily[14].Barva, 8);
  EXPECT_EQ(HlavniNavestidla[kAL3].Barva, 8);

  // Each next piece entered one tick after its predecessor's time; each
  // piece behind the tail released one tick after its own time counted
  // from the last release.
  const std::vector<long> dily = {8, 5, 50, 51};
  std::vector<int32_t> vjezd(dily.size(), 0), uvolneni(dily.size(), 0);
  vjezd[0] = start;
  while (SeznamCestH[s].view() != "*" && SimulacniCas < start + 1000) {
    Tik();
    for (size_t k = 0; k < dily.size(); ++k) {
      if (vjezd[k] == 0 && KolejoveDily[dily[k]].Barva == 12) vjezd[k] = SimulacniCas;
      if (vjezd[k] != 0 && uvolneni[k] == 0 && KolejoveDily[dily[k]].Barva == 8) uvolneni[k] = SimulacniCas;
    }
    if (PoziceVCesteH[s] == 6 && OknaVlaku[kOkno3].CasovaZnacka == SimulacniCas) {
      EXPECT_EQ(OknaVlaku[kOkno3].Hodnota2, Doba(51, 8));
      EXPECT_EQ(OknaVlaku[kOkno3].Hodnota1, 2);
    }
  }
  int32_t uvolneno = start + 36;
  for (size_t k = 1; k < dily.size(); ++k) {
    EXPECT_EQ(vjezd[k], vjezd[k - 1] + Doba(dily[k - 1], 8) + 1) << dily[k];
    uvolneno += Doba(dily[k - 1], 8) + 1;
    EXPECT_EQ(uvolneni[k - 1], uvolneno) << dily[k - 1];
  }
  t = vjezd.back();
  EXPECT_EQ(OknaVlaku[kOkno3].CasovaZnacka, t) << "the arrival booked";
  EXPECT_EQ(OknaVlaku[kOkno3].Hodnota1, 2);
  ASSERT_EQ(SeznamCestH[s].view(), "*");
  for (long d : {14, 8, 5, 50}) EXPECT_EQ(KolejoveDily[d].Barva, 8) << d;
  EXPECT_EQ(KolejoveDily[51].Barva, 12);
  EXPECT_EQ(KolejoveDily[51].PriznakyDilu & 0x0C, 0);
  EXPECT_EQ(PoziceVCesteH[s], 0);
  EXPECT_EQ(DrahaPohybuH[s], 0);
  EXPECT_EQ(CasyPohybuH[s].Celo, 0);
  EXPECT_EQ(RychlostPohybuH[s], 0);
  EXPECT_EQ(CilPohybuH[s], 2) << "the unit's length stays";
}

// A unit whose window time is just up waits 6 s; the spur route of three
// groups ends in the tick of its first release.
TEST_F(Posuny, PrveVcasCekaSestSekundAKratkaCestaKonciSPrvnimUvolnenim) {
  VOkne3("*=00000", SimulacniCas + 20);
  CestaA5();
  const long s = SlotP();
  EXPECT_EQ(SeradovaciNavestidla[kA5].Stav, 'P');
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteP[s] == 2; }, 100));
  EXPECT_EQ(CasyPohybuP[s].Celo, SimulacniCas + 60);
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteP[s] == 3; }, 100));
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "");
  EXPECT_EQ(SeradovaciNavestidla[kA5].Stav, '0');
  ASSERT_TRUE(TikyDokud([&] { return PocatekPohybuP[s] != 0 || SeznamCestP[s].view() == "*"; }, 300));
  EXPECT_EQ(SeznamCestP[s].view(), "*");
  EXPECT_EQ(KolejoveDily[51].Barva, 8);
  EXPECT_EQ(KolejoveDily[52].Barva, 12);
  EXPECT_EQ(OknaVlaku[kOkno4].Popisek.view(), "*=00000");
}

// Entry, withdrawal and start over the unit's kinds and the label's forms.
TEST_F(Posuny, VjezdPostupAZruseniPodleJednotky) {
  struct Pripad {
    std::string popisek;    // on track 3
    std::string pozadi;     // track 3 once entered
    std::string okno;       // window 3 once entered
    int32_t delka;          // the slot's length
    uint8_t rychlost;       // m/s when armed (0: never armed)
  } pripady[] = {
      {"*=00000", "*<00000", "*=00000", 2, 8},
      {"+=xxx12", "+<xxx12", "+=xxx12", 12, 8},
      // Run 1, 270 m long.
      {"#=00001", "#<00001", "#=00001", 27, 6},
      // A run number that names no run in use gives no length: not moved.
      {"#=00009", "#<00009", "#=00009", 0, 0},
      // "__" keeps a main signal's unit standing; the start step marks it.
      {"*=00000__", "*=00000__", "*=00000", 2, 8},
      // A unit right of the train number is not the L end's.
      {"@*=00000", "@*=00000", "", 0, 0},
      // The second of two units is left behind.
      {"*=00000+=xxx05", "*<00000+=xxx05", "*=00000", 2, 8},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popisek);
    TearDown();
    SetUp();
    ASSERT_EQ(Beh(oblastvlaku::Vlak("45001", "0800", "Mn ", 'D', 'C', ' ', 'L', "A0302B0400C0600", "22", "27")), 1);
    NaKoleji3(p.popisek);
    CestaAL3();
    const long s = SlotH();
    EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), p.okno);
    EXPECT_EQ(CilPohybuH[s], p.delka);
    EXPECT_EQ(KolejoveDily[51].PriznakyDilu & 0x04, p.okno.empty() ? 0 : 0x04);

    // Withdrawn: the copy gone, the unit standing again, the count down;
    // entered again as the route still shows proceed.
    PostupPoCesteH(kAL3);
    EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "");
    EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), p.popisek);
    EXPECT_EQ(KolejoveDily[51].PriznakyDilu & 0x0C, 0);
    VjezdDoCestyH(kAL3);
    EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), p.okno);
    EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), p.pozadi);

    if (p.rychlost == 0) {
      Tiky(300);
      EXPECT_EQ(PoziceVCesteH[s], 0);
      continue;
    }
    ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteH[s] == 3; }, 400));
    EXPECT_EQ(RychlostPohybuH[s], p.rychlost);
    EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), p.pozadi.substr(7));
    EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), p.okno);
  }
}

// The way back from the spur (A6 faces S): the last unit of window 4 is
// put in front of window 3's label; from a shunting signal a "__" does not
// keep it standing.
TEST_F(Posuny, SmerSDavaJednotkuNaZacatekPopisku) {
  OknaVlaku[kOkno4].Popisek = "+=xxx04*=00000__";
  OknaVlaku[kOkno3].Popisek = "+=xxx09";
  ASSERT_FALSE(ZaradCestu('A', 3000 + kA6, 2007, 3).empty());
  ASSERT_TRUE(TikyDokud([] { return SeradovaciNavestidla[kA6].Barva == 15; }, 300));
  EXPECT_EQ(OknaVlaku[kOkno4].Popisek.view(), "+=xxx04*>00000__") << "the last unit, marked from a shunting signal";
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "*=00000+=xxx09");
  PostupPoCesteP(kA6);
  EXPECT_EQ(OknaVlaku[kOkno4].Popisek.view(), "+=xxx04*=00000__");
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "+=xxx09");
}

// A unit arriving alone in window 3 goes on into the route set beyond it;
// a unit already standing there stops the chain. Withdrawing the first
// route withdraws the chain too.
TEST_F(Posuny, RetezPokracujeJenSJednouJednotkouNaKonci) {
  for (const bool obsazeno : {false, true}) {
    SCOPED_TRACE(obsazeno);
    TearDown();
    SetUp();
    NaKoleji3("*=00000");
    if (obsazeno) OknaVlaku[kOkno3].Popisek = "+=xxx03";
    CestaA5();
    CestaAL3();
    EXPECT_EQ(OknaVlaku[kOkno4].Popisek.view(), obsazeno ? "+=xxx03" : "*=00000") << "the standing group went on";
    if (obsazeno) continue;
    EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "*<00000");
    EXPECT_EQ(KolejoveDily[52].PriznakyDilu & 0x04, 0x04);
    PostupPoCesteH(kAL3);
    EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "");
    EXPECT_EQ(OknaVlaku[kOkno4].Popisek.view(), "");
    EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), "*=00000");
  }
}

// A movement set up on AL3's route just before its tail may go, released.
void Posuny::PrvniUvolneni(const PripadUvolneni& p) {
  SCOPED_TRACE(p.popisek + " " + std::to_string(p.priznakyDilu) + " " + std::to_string(p.priznaky));
  VJizde(3, 0, 3, 2, {SimulacniCas, SimulacniCas - 1});
  KresliPrvek(8, 12);
  KresliPrvek(14, 12);
  StanicniKoleje[kK3].Popisek = p.popisek;
  StanicniKoleje[kK3].CasPrijezdu = 500;
  KolejoveDily[14].PriznakyDilu = p.priznakyDilu;
  KolejoveDily[14].Priznaky = uint16_t((KolejoveDily[14].Priznaky & 0x0FFF) | p.priznaky);
  HlavniNavestidla[kAL3].Navest = "0P";
  ProvadejPosunyH();
  EXPECT_EQ(PocatekPohybuH[1], 2);
  EXPECT_EQ(KolejoveDily[14].Barva, p.barva);
  // Left at 8 or 2 the piece loses its route bits (white sets its own).
  if (p.barva != 15) {
    EXPECT_EQ(KolejoveDily[14].Priznaky & 0x3000, p.barva == 12 ? p.priznaky & 0x3000 : 0);
  }
  EXPECT_EQ(StanicniKoleje[kK3].CasPrijezdu, p.barva == 8 ? 0 : 500);
  EXPECT_EQ(HlavniNavestidla[kAL3].Navest.view(), "00");
}

// The first release over the label left behind and the approach piece's
// flags.
TEST_F(Posuny, PrvniUvolneniBarvaPodlePopiskuADilu) {
  const PripadUvolneni pripady[] = {
      {"", 0, 0, 8},
      {"", 0, 0x1000, 15},
      {"", 0x02, 0x1000, 12},
      {"", 0, 0x4000, 2},
      {"@", 0, 0, 12},
      {"*=00000", 0x04, 0x1000, 15},
      {"*=00000", 0, 0x1000, 12},
      {"*=00000", 0x04, 0x5000, 12},
      {"*=00000", 0x06, 0x1000, 12},
      {"*=00000*=00000", 0, 0, 12},
  };
  for (const PripadUvolneni& p : pripady) PrvniUvolneni(p);
}

// In the editions a piece left with one unit in its label stays red under a
// standing set of cars ("*=", "+=") or a train route's lock, and is white
// in a route otherwise, whatever its passage bits.
class PosunyEdice : public VEdici<Posuny> {};

TEST_P(PosunyEdice, PrvniUvolneniSoupravaDrziDilCerveny) {
  const PripadUvolneni pripady[] = {
      {"", 0, 0, 8},
      {"", 0, 0x1000, 15},
      {"*=00000", 0x04, 0x1000, 12},
      {"+=xxx03", 0x04, 0x1000, 12},
      {"#=00001", 0, 0x1000, 15},
      {"#=00001", 0x04, 0x5000, 12},
  };
  for (const PripadUvolneni& p : pripady) PrvniUvolneni(p);
}

INSTANTIATE_TEST_SUITE_P(Edice, PosunyEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

// A group of cars leaving window 3, where it stood alone, adds its route's
// track length to the route that brought it there and still holds its
// pieces; that route then releases at once.
TEST_F(Posuny, SkupinaVozuUvolniNavazneCesty) {
  VJizde(6, 2, 20, 20, {SimulacniCas - 500, SimulacniCas - 500});
  for (long d : {8, 5, 50, 51}) KresliPrvek(d, 12);
  KolejoveDily[51].Priznaky |= 0x1000;
  ProvadejPosunyH();
  EXPECT_EQ(PocatekPohybuH[1], 2) << "held: the unit is longer than the pieces it occupies";

  VOkne3("+=xxx12", SimulacniCas - 200);
  OknaVlaku[kOkno3].Popisek = "+=xxx12";
  CestaA5();
  const long s = SlotP();
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteP[s] >= 3; }, 400));
  EXPECT_EQ(DrahaPohybuH[1], 20 + KolejoveDily[52].Delka);
  ASSERT_TRUE(TikyDokud([] { return SeznamCestH[1].view() == "*"; }, 400));
  EXPECT_EQ(KolejoveDily[8].Barva, 8);
}

// A piece lit again for another shunting route steps an arrived movement
// back, so that the arrival is booked anew.
TEST_F(Posuny, VraceniPoziceNaPosledniDil) {
  SeznamCestH[2] = RetezecAL3();
  PoziceVCesteH[2] = 6;
  KresliPrvek(51, 12);
  VratPoziceCest();
  EXPECT_EQ(PoziceVCesteH[2], 6);
  KresliPrvek(51, 15);
  VratPoziceCest();
  EXPECT_EQ(PoziceVCesteH[2], 5);
  VratPoziceCest();
  EXPECT_EQ(PoziceVCesteH[2], 5) << "once at the last piece";
}

// A unit does not enter a route whose end label has no room for it whole.
TEST_F(Posuny, PlnyPopisekKonceJednotkuNeprijme) {
  NaKoleji3("*=00000");
  OknaVlaku[kOkno3].Popisek = std::string(95, 'x');
  CestaAL3();
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), std::string(95, 'x'));
  EXPECT_EQ(CilPohybuH[SlotH()], 0);
  // Nor does it start: it would leave its track with no copy anywhere.
  Tiky(300);
  EXPECT_EQ(PoziceVCesteH[SlotH()], 0);
  EXPECT_EQ(StanicniKoleje[kK3].Popisek.size(), 7u);
}

// A train turned into a unit behind a shunting route already lit goes into
// the route; marked as moving it is no unit to turn back, and after its
// dwell it runs into the window at 6 m/s.
TEST_F(Posuny, VlakNaPosunVstoupiDoRozsviceneCesty) {
  const long v = Beh(oblastvlaku::Vlak("5101", "0800", "Os ", 'D', 'C', ' ', 'S', "A0302B0400C0600", "22", "12"));
  NaKolej(v, kK3);
  CestaAL3();
  const long s = SlotH();
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "");
  EXPECT_EQ(CilPohybuH[s], 0);
  Tiky(20);
  EXPECT_EQ(PoziceVCesteH[s], 0) << "no unit, no start";

  ZmenVlakNaPosun(kK3, DejPrvekKoleje(kK3));
  EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), "#<00001");
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "#=00001");
  EXPECT_EQ(CilPohybuH[s], 12);
  // Its time there counts from now: not armed before its dwell is up.
  EXPECT_EQ(PoziceVCesteH[s], 0);
  ZmenPosunNaVlak(kK3, DejPrvekKoleje(kK3));
  EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), "#<00001");

  const int32_t od = SimulacniCas;
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteH[s] == 2; }, 3000));
  EXPECT_GE(SimulacniCas, od + int32_t(StanicniKoleje[kK3].Pobyt));
  EXPECT_EQ(RychlostPohybuH[s], 6);
  ASSERT_TRUE(TikyDokud([&] { return SeznamCestH[s].view() == "*"; }, 3000));
  EXPECT_EQ(StanicniKoleje[kK3].Popisek.view(), "");
  EXPECT_EQ(OknaVlaku[kOkno3].Popisek.view(), "#=00001");
  EXPECT_EQ(OknaVlaku[kOkno3].Hodnota1, 12);
}

TEST_F(Posuny, PrujezdPocitaDveJednotkyADolu) {
  // Bit 0x04 for the first, 0x08 for the second; down 0x08 first.
  KolejoveDily[1].PriznakyDilu = 0x02;
  OznacPrujezdVyhybkou(1, 1);
  EXPECT_EQ(KolejoveDily[1].PriznakyDilu, 0x06);
  OznacPrujezdVyhybkou(1, 1);
  EXPECT_EQ(KolejoveDily[1].PriznakyDilu, 0x0E);
  OznacPrujezdVyhybkou(1, 0);
  EXPECT_EQ(KolejoveDily[1].PriznakyDilu, 0x06);
  OznacPrujezdVyhybkou(1, 7);
  EXPECT_EQ(KolejoveDily[1].PriznakyDilu, 0x06);
  OznacPrujezdVyhybkou(1, 0);
  EXPECT_EQ(KolejoveDily[1].PriznakyDilu, 0x02);
  OznacPrujezdVyhybkou(999, 1);
}

}  // namespace
