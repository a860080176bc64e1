// The itinerary of a run: planned times, dwell, the check of trains held
// without a route, the rating of grown delays and the continuation under a
// new number.
#include "movement/itinerar.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "core/vlaky.h"
#include "movement/kroky.h"
#include "movement/stav.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/profil_vtestu.h"
#include "tests/timetable/oblast_vlaku.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Radek;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

// A compact itinerary of groups (letter, running minutes, dwell).
std::string It(std::initializer_list<std::tuple<char, int, int>> skupiny) {
  std::string s;
  for (const auto& [p, j, d] : skupiny) s += std::string{p, char(j), char(d)};
  return s;
}

class Itinerar : public OblastVlaku {
 protected:
  // Run i from a line whose columns 1-43 start with `zacatek`, with a
  // compact itinerary.
  static void Beh(long i, const std::string& zacatek, const std::string& itinerar) {
    std::string r = Radek(zacatek).substr(0, 43) + itinerar;
    Vlaky[i].RadekVlaku = r.substr(0, 110);
  }
};

TEST(PlanovanyCas, PrijezdyAOdjezdyZItinerare) {
  const std::string it = It({{'A', 5, 0}, {'B', 10, 2}, {'C', 7, 0}});
  EXPECT_EQ(SpoctiCasZItinerare("0955", it, 'B', 1), "1010");
  EXPECT_EQ(SpoctiCasZItinerare("0955", it, 'B', 2), "1012");
  EXPECT_EQ(SpoctiCasZItinerare("0955", it, 'C', 1), "1019");
  // A long stop: two groups of one letter, the dwell in hundreds and units.
  const std::string dlouhy = It({{'A', 0, 0}, {'B', 10, 9}, {'B', 1, 30}, {'C', 5, 0}});
  EXPECT_EQ(SpoctiCasZItinerare("2350", dlouhy, 'B', 1), "0000");
  EXPECT_EQ(SpoctiCasZItinerare("2350", dlouhy, 'B', 2), "0210");
  EXPECT_EQ(SpoctiCasZItinerare("2350", dlouhy, 'C', 1), "0215");
  // Consecutive 'Z' groups are two stops, but 'Z' departs after both.
  const std::string zz = It({{'Z', 2, 1}, {'Z', 3, 4}});
  EXPECT_EQ(SpoctiCasZItinerare("1000", zz, 'Z', 1), "1002");
  EXPECT_EQ(SpoctiCasZItinerare("1000", zz, 'Z', 2), "1506");
  EXPECT_EQ(SpoctiCasZItinerare("9999", it, 'B', 1), "");
  EXPECT_EQ(SpoctiCasZItinerare("1000", it, 'D', 1), "");
}

TEST_F(Itinerar, CasVeStaniciAPobyt) {
  Beh(1, " 5101 0955 Os", It({{'A', 5, 0}, {'B', 10, 2}, {'C', 7, 32}}));
  EXPECT_EQ(UrciCasVeStanici(1, 'B', 2), "1012");
  EXPECT_EQ(UrciCasVeStanici(1, 'D', 2), "****");
  EXPECT_EQ(UrciCasVeStanici(0, 'B', 2), "****");
  EXPECT_EQ(CtiKodZastavky(1, 'B'), 2);
  EXPECT_EQ(CtiKodZastavky(1, 'C'), 32) << "a dwell of 32 is a blank byte at the end";
  EXPECT_EQ(CtiKodZastavky(1, ' '), 0);
  // A byte equal to a letter inside a group is no station.
  Beh(2, " 5101 0955 Os", It({{'A', 'B', 0}}));
  EXPECT_EQ(UrciCasVeStanici(2, 'B', 1), "****");
  // Untimed: none, but an untimed "Mn" is due now; blanks are no time.
  Ted("1234");
  Beh(3, "81901 9999 Mn", It({{'A', 5, 0}}));
  EXPECT_EQ(UrciCasVeStanici(3, 'A', 1), "1234");
  Beh(3, "81901 9999 Pn", It({{'A', 5, 0}}));
  EXPECT_EQ(UrciCasVeStanici(3, 'A', 1), "****");
  Beh(3, "81901       Pn", It({{'A', 5, 0}}));
  EXPECT_EQ(UrciCasVeStanici(3, 'A', 1), "****");
}

TEST_F(Itinerar, PobytNakladnichAObratu) {
  std::string r = Radek("31000 0955 Pn");
  Sloupce(r, 22, "A");
  Beh(1, r, It({{'B', 5, 6}}));
  EXPECT_EQ(CtiKodZastavky(1, 'B'), 0) << "a freight train with a banking mark";
  Sloupce(r, 22, "a");
  Beh(1, r, It({{'B', 5, 6}}));
  EXPECT_EQ(CtiKodZastavky(1, 'B'), 6);
  r = Radek(" 5101 0955 Os");
  Sloupce(r, 38, "o");
  Beh(1, r, It({{'B', 5, 2}}));
  EXPECT_EQ(CtiKodZastavky(1, 'B'), 10);
  r = Radek(" 5103 0955 Os");
  Sloupce(r, 17, "B");
  Sloupce(r, 23, "S");
  Sloupce(r, 37, "L");
  Beh(1, r, It({{'B', 5, 1}}));
  EXPECT_EQ(CtiKodZastavky(1, 'B'), 4) << "a reversal takes four minutes at least";

  Beh(2, "12345 0955 Os", "");
  Beh(3, "12345 0955 MOs", "");
  Beh(4, "45000 0955 Pn", "");
  struct Pripad {
    uint16_t d;
    long beh;
    char c38;
    uint16_t pobyt;
  } pripady[] = {{1, 2, ' ', 1},  {3, 2, ' ', 2},   {12, 2, ' ', 4},  {30, 2, ' ', 15}, {66, 2, ' ', 20},
                 {66, 3, ' ', 14}, {45, 2, ' ', 20}, {90, 4, ' ', 30}, {1, 2, 'o', 10}};
  for (const Pripad& p : pripady) EXPECT_EQ(UrciDobuPobytu(p.d, p.c38, p.beh), p.pobyt) << p.d << " " << p.beh;
}

TEST_F(Itinerar, StojiciPrujezdnyVlakBezCestyJednouZaPobyt) {
  ZachycenyDenik denik;
  adresar_.Zapis("zv3.wav", "RIFF");
  std::string r = Radek("  903 0950 R  ");
  Sloupce(r, 16, "C");
  Sloupce(r, 23, "S");
  Sloupce(r, 28, "T");
  Beh(1, r, It({{'A', 5, 0}, {'B', 4, 1}}));  // passes A at 09:55
  Vlaky[1].Body = 18;
  StanicniKoleje[1].Vlak = 1;
  StanicniKoleje[1].Sousede[3] = 1002;  // its exit signal on the S side, at stop
  StanicniKoleje[1].Priznaky = 0x02;
  KolejoveDily[1].Barva = 12;
  HlavniNavestidla[2].Jmeno = "AS1";
  Ted("0957", 3000);
  KontrolujJizdniCesty();
  EXPECT_EQ(Vlaky[1].Body, 18) << "no check in the first six minutes of a run";
  SimulacniCas = 3650;
  KontrolujJizdniCesty();
  EXPECT_EQ(Vlaky[1].Zpozdeni, 2) << "held two minutes past its time";
  EXPECT_EQ(Vlaky[1].Body, 15);
  EXPECT_TRUE(StanicniKoleje[1].Priznaky & 0x08);
  EXPECT_TRUE(denik.Obsahuje("09:57:00>ST.Alf,NAV.S1 NA STUJ PRO VL.903. (-3 b.)"));
  EXPECT_EQ(plat::app::PlayedSounds(), std::vector<std::string>{"zv3.wav"});
  EXPECT_EQ(Skore, 0);
  KontrolujJizdniCesty();
  EXPECT_EQ(Vlaky[1].Body, 15) << "once per stop";

  // A route set from the signal, or a stop planned here: no penalty.
  StanicniKoleje[1].Priznaky = 0x02;
  HlavniNavestidla[2].Barva = 10;
  KontrolujJizdniCesty();
  EXPECT_EQ(Vlaky[1].Body, 15);
  // A shunting signal beside the track is no exit signal to judge.
  HlavniNavestidla[2].Barva = 8;
  StanicniKoleje[1].Sousede[3] = 2001;
  KontrolujJizdniCesty();
  EXPECT_EQ(Vlaky[1].Body, 15);
}

TEST_F(Itinerar, NarustZpozdeniStojiBodyPoTride) {
  ZachycenyDenik denik;
  Beh(1, " 1201 0955 SC ", "");
  Vlaky[1].Body = 20;
  Vlaky[1].HlaseneZpozdeni = 3;
  VyhodnotZpozdeni(1, 4);
  EXPECT_EQ(Vlaky[1].Body, 20) << "one minute more is not judged";
  VyhodnotZpozdeni(1, 8);
  EXPECT_EQ(Vlaky[1].Body, 5);
  EXPECT_TRUE(denik.Obsahuje(">U VL.1201 SE V OBLASTI ZVYSILO ZPOZDENI O 5 MIN. (-15 b.)"));
  Vlaky[1].HlaseneZpozdeni = 1000;
  VyhodnotZpozdeni(1, 30);
  EXPECT_EQ(Vlaky[1].Body, 5) << "nothing reported yet";
  Beh(2, "45107 0955 Pn ", "");
  Vlaky[2].HlaseneZpozdeni = 0;
  Vlaky[2].Body = 8;
  VyhodnotZpozdeni(2, 30);
  EXPECT_EQ(Vlaky[2].Body, 8) << "freight above 30000 is not judged";
}

TEST_F(Itinerar, PokracovaniPodNovymCislem) {
  std::string vlastni = Vlak("5104", "0538", "Os", ' ', 'A', ' ', 'L', "B0007A0401");
  Sloupce(vlastni, 120, "%obrat");
  ZapisGVD({Vlak("5101", "0420", "Os", 'A', 'B', ' ', 'S', "A0301"), vlastni});
  NactiGVD();
  UkazatelTrasy = 0;
  Ted("0530");
  // Continues as 5104, whose own line starts inside the area.
  std::string r = Vlak("5103", "0530", "Os", 'A', 'B', ' ', 'S', "");
  Sloupce(r, 39, " 5104");
  Beh(1, r, It({{'A', 3, 1}, {'B', 4, 1}}));
  Vlaky[1].Body = 13;  // two points lost so far
  std::string prac = Vlaky[1].RadekVlaku.str().substr(0, 43);
  PrecislujVlak(prac, 1);
  EXPECT_EQ(prac.substr(0, 5), " 5104");
  EXPECT_EQ(prac[22], 'L');
  EXPECT_EQ(prac[15], 'A') << "the entry station stays";
  EXPECT_EQ(prac.substr(43, 6), std::string("B\x00\x07" "A\x04\x01", 6));
  EXPECT_EQ(Vlaky[1].Poznamka, "obrat");
  EXPECT_EQ(Vlaky[1].Body, 13);

  // Without a line of its own: the number changes, the itinerary stays, the
  // board shows it.
  r = Vlak("5103", "0530", "Os", 'A', 'B', ' ', 'S', "");
  Sloupce(r, 39, " 5199");
  Beh(1, r, It({{'A', 3, 1}}));
  prac = Vlaky[1].RadekVlaku.str().substr(0, 43);
  PrecislujVlak(prac, 1);
  EXPECT_EQ(prac.substr(0, 5), " 5199");
  EXPECT_EQ(prac.substr(38, 5), "     ");
  EXPECT_EQ(SeznamyVlaku[1].view().substr(0, 9), "Os   5199");
}

TEST(PrujezdStanic, MaleJenVelkaPismenaPred) {
  const std::string r = std::string(43, ' ') + It({{'A', 3, 1}, {'B', 4, 1}, {'C', 6, 0}}) + "  ";
  std::string o = OznacProjeteStanice(r, 'C', 3);
  EXPECT_EQ(o.substr(43, 9), It({{'a', 3, 1}, {'b', 4, 1}, {'C', 6, 0}}));
  // A second call, or a missing letter, changes nothing more.
  EXPECT_EQ(OznacProjeteStanice(o, 'C', 3), o);
  const std::string bez = OznacProjeteStanice(r, 'D', 3);
  EXPECT_EQ(bez.substr(52), "  ");
  std::string radek = std::string(43, ' ') + "A0301B0401A0500";
  EXPECT_EQ(NajdiStaniciVItinerari(radek, 'A').substr(43), "a0301b0401A0500");
  EXPECT_EQ(NajdiStaniciVItinerari(radek, 'B'), radek);
}

TEST_F(Itinerar, StojiciVlakZpozdujePoMinutach) {
  // The same in every build: the editions' record sizes change nothing here.
  for (const ProfilSestaveni* profil : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    SCOPED_TRACE(profil->program);
    ProfilVTestu vTestu(*profil);
    Beh(1, " 5101 0955 Os", It({{'A', 5, 2}}));  // departs A at 10:02
    Beh(2, " 5102 0955 Os", It({{'B', 5, 2}}));
    StanicniKoleje[1].Vlak = 1;
    StanicniKoleje[2].Vlak = 2;
    StanicniKoleje[1].Priznaky = StanicniKoleje[2].Priznaky = 0x02;
    KolejoveDily[1].Barva = KolejoveDily[2].Barva = 12;
    Vlaky[1].Zpozdeni = 1000;  // not known yet: counts from 0
    Ted("1032");
    AktualizujOdjezdy();
    EXPECT_EQ(Vlaky[1].Zpozdeni, 30);
    Ted("1322");  // 200 minutes late: taken for a day's wrap
    Vlaky[1].Zpozdeni = 0;
    AktualizujOdjezdy();
    EXPECT_EQ(Vlaky[1].Zpozdeni, 0);
    // A run with no departure at its track's station has no delay to grow.
    Beh(2, " 5102 0955 Os", It({{'C', 5, 2}}));
    Vlaky[2].Zpozdeni = 0;
    Ted("0130");
    AktualizujOdjezdy();
    EXPECT_EQ(Vlaky[2].Zpozdeni, 0);
  }
}

TEST_F(Itinerar, NavaznyBehDostavaPolohuIStanici) {
  Beh(1, " 5101", "");
  Beh(2, " 5102", "");
  Vlaky[1].SpojenyVlak = 2;
  Vlaky[1].Poloha = 5001;
  Vlaky[1].PismenoStanice = 'A';
  Vlaky[3].SpojenyVlak = 2;  // a free record links nothing
  Vlaky[3].Poloha = 6002;
  SynchronizujNavazneVlaky();
  EXPECT_EQ(Vlaky[2].Poloha, 5001);
  EXPECT_EQ(Vlaky[2].PismenoStanice, 'A');
  Vlaky[1].SpojenyVlak = 400;
  SynchronizujNavazneVlaky();  // a link outside the records is left alone
}

TEST_F(Itinerar, VstupDoItinerareNaKoleji) {
  Beh(1, " 5101", It({{'B', 4, 1}}));
  Vlaky[1].Poloha = 5001;  // on A1: A is not in its itinerary, B is
  EXPECT_TRUE(OverItinerarVlaku(1, 2));
  EXPECT_FALSE(OverItinerarVlaku(1, 1));
  Vlaky[1].Poloha = 6002;  // on the line B-C: one of its stations is in
  EXPECT_TRUE(OverItinerarVlaku(1, 2));
  TratoveKoleje[2].Priznaky = 0x02;
  EXPECT_FALSE(OverItinerarVlaku(1, 2));
  EXPECT_FALSE(OverItinerarVlaku(0, 2));
}

}  // namespace
