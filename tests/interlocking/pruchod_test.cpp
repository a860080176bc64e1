// Route passage: tying a train to a set route and untying it, the line
// track's run slots and the line-entry records, and the bounds that keep
// damaged data from running away.
#include <gtest/gtest.h>

#include <string>

#include "../movement/pohyb_pomoc.h"
#include "interlocking/pruchod.h"
#include "interlocking/stav.h"

namespace {

using namespace pohyb;

long Vlak(const std::string& cislo, char smer) {
  return Beh(oblastvlaku::Vlak(cislo, "0800", "Pn ", 'D', 'C', ' ', smer, "A0302B0400C0600", "22", "30"));
}

class Pruchod : public Pohyb00 {};

TEST_F(Pruchod, SvazaniSKolejiOznamiVlakAUvolneniHoOdvola) {
  const long v = Vlak("45001", 'S');
  NaUsek(v, 2);
  Cesta(1001, 1006);
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[1].Barva == 10; }, 200));
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "@");
  EXPECT_EQ(StanicniKoleje[1].TextCasu.view(), "080000");
  PostupVlakuPoCesteV(1);
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "");
  EXPECT_EQ(StanicniKoleje[1].Vlak, 0);
  EXPECT_EQ(HlavniNavestidla[1].DalsiNavestidlo, 0);
  VjezdDoCestyV(1);
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "@");
  EXPECT_EQ(StanicniKoleje[1].Vlak, v);
  // A route being released (negative reference) takes no train.
  PostupVlakuPoCesteV(1);
  HlavniNavestidla[1].OdkazCesty = -HlavniNavestidla[1].OdkazCesty;
  HlavniNavestidla[1].Priznaky3 = 0;
  VjezdDoCestyV(1);
  EXPECT_EQ(HlavniNavestidla[1].Priznaky3, 0);
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "");
}

TEST_F(Pruchod, TratovaKolejPrijmeNejvyseDesetJizdAZaznamVstupuJenProPrvniDve) {
  // The line-entry watch of Vidly's entry signal BS (11) appears twice: the
  // later record is the one written.
  VstupyNaTrat[3].Navestidlo = 11;
  VstupyNaTrat[5].Navestidlo = 11;
  VstupyNaTrat[3].CasVjezdu = VstupyNaTrat[5].CasVjezdu = 2147483647;
  const long v = Vlak("45001", 'S');
  NaKolej(v, 1);
  Cesta(1006, 1010);  // AS1 -> line track M1
  ASSERT_TRUE(TikyDokud([] { return HlavniNavestidla[6].Barva == 10; }, 200));
  EXPECT_EQ(TratoveKoleje[3].PocetVlaku, 1);
  EXPECT_EQ(VstupyNaTrat[5].Vlak, v);
  EXPECT_EQ(VstupyNaTrat[5].CasVjezdu, SimulacniCas);
  EXPECT_EQ(VstupyNaTrat[3].CasVjezdu, 2147483647);
  // Tied again while the line holds two more runs: appended as the third,
  // and no record written.
  PostupVlakuPoCesteV(6);
  EXPECT_EQ(TratoveKoleje[3].PocetVlaku, 0);
  TratoveKoleje[3].SlotyVlaku[0] = int16_t(Vlak("45003", 'S'));
  TratoveKoleje[3].SlotyVlaku[1] = int16_t(Vlak("45005", 'S'));
  TratoveKoleje[3].PocetVlaku = 2;
  VstupyNaTrat[5] = TVstupNaTrat{};
  VstupyNaTrat[5].Navestidlo = 11;
  VjezdDoCestyV(6);
  EXPECT_EQ(TratoveKoleje[3].PocetVlaku, 3);
  EXPECT_EQ(TratoveKoleje[3].SlotyVlaku[2], v);
  EXPECT_EQ(VstupyNaTrat[5].Vlak, 0);
  // A line track holding ten runs takes no eleventh.
  PostupVlakuPoCesteV(6);
  TTratovaKolej& t = TratoveKoleje[3];
  for (int i = 0; i < 10; ++i) t.SlotyVlaku[i] = int16_t(i < 2 ? t.SlotyVlaku[i] : 1);
  t.PocetVlaku = 10;
  const TTratovaKolej pred = t;
  VjezdDoCestyV(6);
  EXPECT_EQ(t.PocetVlaku, 10);
  EXPECT_EQ(t.PrvniUsek, pred.PrvniUsek);
  EXPECT_EQ(t.PosledniUsek, pred.PosledniUsek);
  EXPECT_EQ(t.Hodnota, pred.Hodnota);
}

TEST(PruchodKruh, RetezCestVKruhuSeZastavi) {
  // Two exit signals whose routes end each at the other's track: a ring in
  // the data. Tying and untying end instead of recursing for ever.
  PripravCistyPanel();
  Vlaky.Alokuj(2);
  VynulujVlak(1);
  Vlaky[1].RadekVlaku = oblastvlaku::Vlak("45001", "0800", "Pn ", 'D', 'C', ' ', 'S', "A0302", "22", "30").substr(0, 110);
  HlavniNavestidla.Alokuj(2);
  StanicniKoleje.Alokuj(2);
  KolejoveDily.Alokuj(2);
  for (long i = 1; i <= 2; ++i) {
    THlavniNavestidlo& n = HlavniNavestidla[i];
    UlozCtyriSlova(uint16_t(5000 + i), uint16_t(4000 + i), 0, 0, n);
    n.Jmeno = "AS";
    n.Barva = 10;
    n.OdkazCesty = int32_t(1000 + i);
    StanicniKoleje[i].Sousede[3] = uint16_t(1000 + i);
    StanicniKoleje[i].Jmeno = "A1";
    SeznamCestV[i] = "400" + std::to_string(i) + "500" + std::to_string(3 - i) + std::string{char(i), char(22), '2'};
  }
  StanicniKoleje[1].Vlak = 1;
  VjezdDoCestyV(1);
  EXPECT_EQ(StanicniKoleje[2].Popisek.view(), "@");
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "@");
  PostupVlakuPoCesteV(1);
  EXPECT_EQ(StanicniKoleje[2].Popisek.view(), "");
  VynulujStavVsech();
}

}  // namespace
