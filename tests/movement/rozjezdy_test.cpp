// Starting trains at signals and the small judgements of the movement: the
// start's speed, the held starts with their message, the speed choice
// toward the next signal, the group lookup, and runs named by damaged data.
#include <gtest/gtest.h>

#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "interlocking/stav.h"
#include "movement/kroky.h"
#include "movement/posudek.h"
#include "movement/rozjezdy.h"
#include "movement/stav.h"
#include "movement/useky.h"
#include "panel/stav.h"
#include "pohyb_pomoc.h"

namespace {

using namespace pohyb;

long Vlak(const std::string& cislo, char smer, const std::string& rychlost = "22") {
  const long v = Beh(oblastvlaku::Vlak(cislo, "0800", "Pn ", 'D', 'C', ' ', smer, "A0302B0400C0600", rychlost, "30"));
  Vlaky[v].Zpozdeni = Vlaky[v].HlaseneZpozdeni = 0;
  return v;
}

class Rozjezdy : public Pohyb00 {};

TEST_F(Rozjezdy, VlakPredCasemZTrateVyjedeOPetinuPomaleji) {
  // An early train at 25 m/s before the entry signal, no approach wait:
  // it starts 1 s after its time at 25 x 8 / 10 = 20.
  const long v = Vlak("45001", 'S', "25");
  Vlaky[v].Zpozdeni = -2;
  NaUsek(v, 2);
  Cesta(1001, 1006);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[1].Barva == 10; }, 200));
  const long slot = SlotNavestidla(1);
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteV[slot] == 2; }, 2000));
  EXPECT_EQ(RychlostPohybuV[slot], 20);
  // The aspect keeps the route's own speed; the ceiling holds the train
  // below it as it starts.
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteV[slot] == 3; }, 20));
  EXPECT_LE(Vlaky[v].Rychlost, 20);
}

TEST_F(Rozjezdy, PostrkNaTratiDrziOdjezdSJedinouZpravou) {
  // Line track 2 toward Lesná has flag 0x08: a train whose banking engine
  // is to be detached ('0' in column 22) may not go onto it.
  const long v = Vlak("45001", 'L');
  Vlaky[v].RadekVlaku.NastavZnak(22, '0');
  NaKolej(v, 2);
  const uint16_t zpravy = PocetZprav;
  Cesta(1003, 1024);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[3].Barva == 10; }, 200));
  const long slot = SlotNavestidla(3);
  Tiky(300);
  EXPECT_EQ(PoziceVCesteV[slot], 0);
  EXPECT_EQ(PocatekPohybuV[slot], 0xFF);
  EXPECT_EQ(PocetZprav, zpravy + 1) << "the message once";
  EXPECT_EQ(ZpravyObsluze[DalsiRadekZprav - 1].view().substr(9), "U VL.45001 JE NUTNO ODVĚSIT POSTRK!");
  // The engine detached, the train goes.
  Vlaky[v].RadekVlaku.NastavZnak(22, ' ');
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteV[slot] >= 2; }, 10));
  EXPECT_EQ(PocatekPohybuV[slot], 0);
}

TEST_F(Rozjezdy, VlakNaKolejiBezRozjezduNestartuje) {
  // On a station track the train starts only once under way ('T'), and only
  // with '@' at the signal's end of the window's label; a speed of 0 starts
  // nothing.
  const long v = Vlak("45001", 'L');
  NaKolej(v, 2);
  Vlaky[v].RadekVlaku.NastavZnak(28, ' ');
  Cesta(1003, 1024);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[3].Barva == 10; }, 200));
  const long slot = SlotNavestidla(3);
  Tiky(100);
  EXPECT_EQ(PoziceVCesteV[slot], 0);
  Vlaky[v].RadekVlaku.NastavZnak(28, 'T');
  StanicniKoleje[2].Popisek = "4711@";  // AL2 faces L: '@' must come first
  Tiky(100);
  EXPECT_EQ(PoziceVCesteV[slot], 0);
  StanicniKoleje[2].Popisek = "@";
  Vlaky[v].RadekVlaku.NastavZnak(20, '0');
  Vlaky[v].RadekVlaku.NastavZnak(21, '0');
  ASSERT_TRUE(TikyDokud([&] { return PoziceVCesteV[slot] == 2; }, 10));
  Tiky(500);
  EXPECT_EQ(PoziceVCesteV[slot], 2) << "armed, never moving";
  EXPECT_EQ(HlavniNavestidla[3].Barva, 10);
}

TEST_F(Rozjezdy, BehyZPoskozenychDatSeNepouziji) {
  // A line track whose first slot names a free record, a section naming a
  // run beyond the records: nothing starts, nothing moves.
  TratoveKoleje[1].SlotyVlaku[0] = 7;
  TratoveKoleje[1].PocetVlaku = 1;
  Useky[2].Vlak = 7;
  Useky[2].CasVjezdu = 900;
  KresliUsek(2, 12);
  Useky[1].Vlak = 499;
  Useky[1].CasVjezdu = 900;
  Cesta(1001, 1006);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[1].Barva == 10; }, 200));
  Tiky(100);
  EXPECT_EQ(PoziceVCesteV[SlotNavestidla(1)], 0);
  EXPECT_EQ(Useky[1].CasVjezdu, 900);
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "");
}

TEST_F(Rozjezdy, VystupniOknoSeVyprazdniSedmdesatSekundPoOdjezdu) {
  // The exit window toward Lesná on the exit piece 2: a run slot in its
  // label (five digits, as the clean-up of run records reads it too), the
  // piece occupied.
  const long v = Vlak("45001", 'L');
  OknaVlaku[5].Popisek = "#=" + FormatujCisloSNulami(int32_t(v), 5) + "  ";
  OknaVlaku[5].CasovaZnacka = SimulacniCas;
  KresliPrvek(2, 12);
  Vlaky[v].RadekVlaku.NastavZnak(18, 'A');
  const int32_t odjezd = SimulacniCas;
  ASSERT_TRUE(TikyDokud([] { return OknaVlaku[5].Popisek.empty(); }, 1000));
  EXPECT_EQ(SimulacniCas, odjezd + 710) << "the first whole second past 70 s";
  EXPECT_TRUE(Vlaky[v].RadekVlaku.empty());
  EXPECT_EQ(KolejoveDily[2].Barva, 8);
  // A slot that names no run clears the window and frees nothing.
  OknaVlaku[5].Popisek = "#=00450A";
  OknaVlaku[5].CasovaZnacka = SimulacniCas;
  KresliPrvek(2, 12);
  ASSERT_TRUE(TikyDokud([] { return OknaVlaku[5].Popisek.empty(); }, 1000));
}

TEST_F(Rozjezdy, RychlostKDalsimuNavestidlu) {
  // AS (station A) toward AS1 of the same station, whose route runs at 10.
  HlavniNavestidla[6].Barva = 10;
  HlavniNavestidla[6].OdkazCesty = 1005;
  RychlostVlakovychCestMs[5] = 10;
  const std::string dlouha = std::string("3002401340134013") + "\x01\x1e" + "2";
  const std::string kratka = std::string("30024001") + "\x01\x1e" + "2";
  EXPECT_EQ(UrciRychlostJizdy(dlouha, 30, 25, 1, 6), 22);  // ceiling 24, 24 - 14 / 5
  EXPECT_EQ(UrciRychlostJizdy(kratka, 30, 25, 1, 6), 10);  // a short route takes the speed ahead
  // Ahead a signal showing proceed without a route: the speed ahead is 0.
  HlavniNavestidla[6].OdkazCesty = 0;
  EXPECT_EQ(UrciRychlostJizdy(dlouha, 20, 50, 1, 6), 20);
  EXPECT_EQ(UrciRychlostJizdy(dlouha, 40, 50, 1, 6), 32);
  // A next signal of another station: the speed unchanged, above the
  // ceiling too.
  HlavniNavestidla[11].Barva = 10;
  EXPECT_EQ(UrciRychlostJizdy(dlouha, 30, 10, 1, 11), 30);
  // A route ahead faster than the ceiling is brought down to it.
  HlavniNavestidla[6].OdkazCesty = 1005;
  RychlostVlakovychCestMs[5] = 40;
  EXPECT_EQ(UrciRychlostJizdy(dlouha, 30, 25, 1, 6), 24);
  EXPECT_EQ(RychlostVlakovychCestMs[5], 24);
}

TEST(PoradiPrvku, JenPrvniVyskytNaZacatkuSkupiny) {
  EXPECT_EQ(NajdiPoradiPrvku("4012", "401240134014", 4), 1);
  EXPECT_EQ(NajdiPoradiPrvku("4014", "401240134014", 4), 3);
  EXPECT_EQ(NajdiPoradiPrvku("4012", "3401240124013", 4), 0);  // first at 2; the aligned one at 6 is not looked for
  EXPECT_EQ(NajdiPoradiPrvku("4099", "401240134014", 4), 0);
}

}  // namespace
