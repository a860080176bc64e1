// The topology loader on the sample area "00" (checked against the object
// list beside its data) and on small texts that show single rules. The
// rules of single kinds, the damaged files and what the editions read
// otherwise run as one table under every build's profile, each case with
// the value of the universal program and that of the editions where they
// differ; the running-time shares and "jen2tu" are tables of their own over
// the builds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "core/trate.h"
#include "platform/app.h"
#include "tests/core/denik_zachyceni.h"
#include "tests/core/objekty.h"
#include "tests/docasny_adresar.h"
#include "tests/profil_vtestu.h"
#include "tests/spusteni_s_argumentem.h"

namespace {

const std::string kOblast00 = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";

class Topologie : public ::testing::Test {
 protected:
  void SetUp() override { VynulujStavJadra(); }
  void TearDown() override { VynulujStavJadra(); }

  void NactiOblast00() {
    KodOblasti = "00";
    AdresarDat = kOblast00;
    ASSERT_TRUE(NactiTopologii());
  }
};

// The same under each build's profile: the universal program's, then the
// three editions'.
class TopologieSestaveni : public ::testing::TestWithParam<const ProfilSestaveni*> {
 protected:
  void SetUp() override { VynulujStavJadra(); }
  void TearDown() override { VynulujStavJadra(); }
  bool Edice() const { return GetParam()->edice; }

  ProfilVTestu profil_{*GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Sestaveni, TopologieSestaveni, ::testing::ValuesIn(kProfilySestaveni), JmenoProfilu());

// --- The sample area ---

// Every array has the count that OBJEKTY.txt gives.
TEST_F(Topologie, SampleAreaArraysHaveTheCountsOfTheObjectList) {
  ZachycenyDenik denik;
  NactiOblast00();
  objekty::OverPocty(objekty::NactiSoubor(kOblast00 + "OBJEKTY.txt"));
  // The side tables follow their kinds; the runs are one per section and
  // station track, every one free.
  EXPECT_EQ(JizdniDobyUseku.Pocet(), Useky.Pocet());
  EXPECT_EQ(DoplnkyTrati.Pocet(), TratoveKoleje.Pocet());
  ASSERT_EQ(Vlaky.Pocet(), Useky.Pocet() + StanicniKoleje.Pocet());
  for (const TVlak& v : Vlaky) {
    EXPECT_TRUE(v.RadekVlaku.empty());
    EXPECT_EQ(v.Zpozdeni, 1000);
    EXPECT_EQ(v.ProcentoRychlosti, 100);
  }
  // A well-formed area loads without a single diary line.
  EXPECT_TRUE(denik.Radky().empty()) << denik.Radky().front();
}

// Station tracks, line tracks and the window take their links from the
// signals beside them; OBJEKTY.txt lists them as "derived links".
TEST_F(Topologie, SampleAreaDerivedLinksMatchTheObjectList) {
  NactiOblast00();
  EXPECT_EQ(objekty::OverOdvozeneVazby(objekty::NactiSoubor(kOblast00 + "OBJEKTY.txt")), 10 + 6 + 5);
}

// The rest of what OBJEKTY.txt says about the loaded records.
TEST_F(Topologie, SampleAreaRecordsAsTheObjectListDescribesThem) {
  NactiOblast00();
  // "Speed +221 ...: 28 m/s on tracks with speed code 4, 17 m/s on tracks 3
  // and 4 (code 1); the twin A4a ... keeps the load value 50. No piece has
  // flag 0x2, so no +153 mark." A4 names its twin A4a ("dp010").
  const std::map<long, uint16_t> rychlosti = {{1, 28}, {2, 28}, {3, 17}, {4, 17}, {5, 28},
                                              {6, 28}, {7, 28}, {8, 17}, {9, 17}, {10, 50}};
  for (const auto& [k, v] : rychlosti) {
    EXPECT_EQ(StanicniKoleje[k].Rychlost, v) << "track " << k;
    EXPECT_EQ(StanicniKoleje[k].CasPrijezdu, 0) << "track " << k;
    EXPECT_EQ(StanicniKoleje[k].KolejDp, k == 4 ? 10 : 0) << "track " << k;
  }
  // The served-stations texts: 1a serves Vidly and Zálesí, 4 and its twin
  // 4a Modrava and Lesná.
  for (long k = 1; k <= 10; ++k)
    EXPECT_EQ(StanicniKoleje[k].Text1, k == 6 ? "BC" : k == 4 || k == 10 ? "AD" : "ABCD") << "track " << k;
  // "State byte +40 at load: W1 0x00, W2 0x81, M1 0x80, M2 0x81, E 0x80,
  // M1' 0x80. Side record class: W1 and W2 700, M1, M2, E and M1' 1000."
  const uint8_t stavy[] = {0x00, 0x81, 0x80, 0x81, 0x80, 0x80};
  const uint16_t tridy[] = {700, 700, 1000, 1000, 1000, 1000};
  for (long t = 1; t <= 6; ++t) {
    EXPECT_EQ(TratoveKoleje[t].Stav, stavy[t - 1]) << "line track " << t;
    EXPECT_EQ(DoplnkyTrati[t].Trida, tridy[t - 1]) << "line track " << t;
  }
  EXPECT_EQ(DoplnkyTrati[5].RychlostPrvniho, 22);
  EXPECT_EQ(DoplnkyTrati[5].RychlostPosledniho, 22);
  // The partner of M1 lies beyond any panel and names no partner itself.
  EXPECT_EQ(TratoveKoleje[3].Dvojce, 6);
  EXPECT_GT(TratoveKoleje[6].X, 9000);
  EXPECT_EQ(TratoveKoleje[6].X % 1000, 20);
  EXPECT_EQ(TratoveKoleje[6].Dvojce, 0);
  EXPECT_EQ(TratoveKoleje[6].Stanice, TratoveKoleje[3].Stanice);
  EXPECT_EQ(NajdiTratovouKolej(6), 3);
  EXPECT_EQ(NajdiTratovouKolej(3), 3);
  // Stations: "No station has a forward station (+8 stays blank);
  // PosledniPismenoStanice = B." Vidly alone works automatically.
  EXPECT_EQ(PosledniPismenoStanice, 'B');
  for (const TStanice& s : Stanice) EXPECT_EQ(s.PismenoZa, ' ');
  for (long s = 1; s <= Stanice.Pocet(); ++s) EXPECT_EQ(Stanice[s].Priznaky, s == 2 ? 0x02 : 0) << "station " << s;
  EXPECT_EQ(Stanice[3].Nazev, "Zál");
  EXPECT_EQ(Stanice[1].Poloha, 17500);
  EXPECT_EQ(Stanice[3].Hranice, -1);
  EXPECT_EQ(Stanice[1].Spojeni, "*0204@0301");
  // "No name has '#': VstupyNaTrat stays empty, PocetKrizku = 0."
  EXPECT_EQ(PocetKrizku, 0);
  for (const TVstupNaTrat& v : VstupyNaTrat) {
    EXPECT_EQ(v.Navestidlo, 0);
    EXPECT_EQ(v.CasVjezdu, 2147483647);
    EXPECT_EQ(v.Barva, 13);
  }
  // Capability S on the exit signals only: flag 0x40.
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    const bool odjezdove = (i >= 2 && i <= 8) || (i >= 13 && i <= 16) || (i >= 19 && i <= 22);
    EXPECT_EQ((HlavniNavestidla[i].Priznaky & 0x40) != 0, odjezdove) << HlavniNavestidla[i].Jmeno.view();
  }
  EXPECT_EQ(HlavniNavestidla[24].Jmeno, "ASn");
  EXPECT_EQ(HlavniNavestidla[24].Priznaky, 0x09);
  // Shunting signals named from the file names "A4", "B1" ... with their
  // orientation.
  const char* jmena[] = {"ASe4", "BSe1", "BSe2", "BSe3", "ASe5", "ASe6", "ASe7", "ASe8"};
  const uint16_t orientace[] = {0, 0x80, 0, 0x80, 0x80, 0, 0, 0x80};
  ASSERT_EQ(SeradovaciNavestidla.Pocet(), 8);
  for (long i = 1; i <= 8; ++i) {
    EXPECT_EQ(SeradovaciNavestidla[i].Jmeno, jmena[i - 1]);
    EXPECT_EQ(SeradovaciNavestidla[i].Priznaky, orientace[i - 1]) << jmena[i - 1];
  }
  // Point machine R001 "A1/2" (written A1|2 in the file).
  EXPECT_EQ(Prestavniky[1].Jmeno, "A1/2");
  EXPECT_EQ(Prestavniky[1].Poloha, 1);
  // Turnout 9 of the spur: a1 (+14) and a1d (-14), tongue 3 on a1.
  EXPECT_EQ(Prestavniky[14].Jmeno, "A9");
  EXPECT_EQ(Prestavniky[14].Vazby[0], 17);
  EXPECT_EQ(VazbyPrestavniku[17].Dil, 1);
  EXPECT_EQ(KolejoveDily[1].Prestavniky[0], 14);
  EXPECT_EQ(KolejoveDily[50].Prestavniky[0], -14);
  // The exit piece toward Lesná: speed code 4 and the exit flag 0x80.
  EXPECT_EQ(KolejoveDily[2].Priznaky, 4 | 0x80);
  // The two scrambled lines: X001 "BPZ1" 724,271, 1 track, 25 s, equipment 4;
  // D001 742,222, line track 5, watched piece 4049, orientation L.
  EXPECT_EQ(Prejezdy[1].Jmeno, "BPZ1");
  EXPECT_EQ(Prejezdy[1].X, 724);
  EXPECT_EQ(Prejezdy[1].Koleje, 1);
  EXPECT_EQ(Prejezdy[1].DobaZavirani, 25);
  EXPECT_EQ(Prejezdy[1].Vybaveni, 4);
  EXPECT_EQ(Prejezdy[1].Termin, 2147483647);
  EXPECT_EQ(Souhlasy[1].X, 742);
  EXPECT_EQ(Souhlasy[1].Trat, 5);
  EXPECT_EQ(Souhlasy[1].Prvek, 4049);
  EXPECT_EQ(Souhlasy[1].Priznaky, 0x80);
  EXPECT_EQ(Souhlasy[1].Nabidky[0], "     ");
  EXPECT_EQ(Souhlasy[1].Fronta[4], -1);
  // X002 "APZ2" over both tracks where the line to Vidly leaves Modrava.
  EXPECT_EQ(Prejezdy[2].Jmeno, "APZ2");
  EXPECT_EQ(Prejezdy[2].Koleje, 2);
  EXPECT_EQ(Prejezdy[2].DobaZavirani, 30);
  EXPECT_EQ(KolejoveDily[23].Prestavniky[1], 2);
  EXPECT_EQ(KolejoveDily[24].Prestavniky[1], 2);
  // D002 and D003 watch the two tracks from Lesná, whose letter texts differ
  // only in the track character (the digit keys move an offer between them).
  EXPECT_EQ(Souhlasy[2].Trat, 1);
  EXPECT_EQ(Souhlasy[3].Trat, 2);
  EXPECT_EQ(Souhlasy[2].Priznaky, 0);
  EXPECT_EQ(Souhlasy[3].Priznaky, 0);
  EXPECT_EQ(TratoveKoleje[1].Stanice, "D1A");
  EXPECT_EQ(TratoveKoleje[2].Stanice, "D2A");
  // The post of the siding: its area text, the ends of its signal BS3
  // (track B3 and piece 39), gauge 1 of station B.
  ASSERT_EQ(Stavedla.Pocet(), 1);
  EXPECT_EQ(Stavedla[1].Jmeno, "Bvlečka");
  EXPECT_EQ(Stavedla[1].TextNavestidla, "1021404340444047404820034053");
  EXPECT_EQ(Stavedla[1].KodKonce1, 5008);
  EXPECT_EQ(Stavedla[1].PrvekKonce2, 39);
  EXPECT_EQ(Stavedla[1].Hodnota6, 1);
  EXPECT_EQ(TabulkaG[1].X, 304);
  EXPECT_EQ(TabulkaG[1].Prvek, 48);
  EXPECT_EQ(TabulkaG[1].Okno, 1);
  EXPECT_EQ(OknaVlaku[TabulkaG[1].Okno].Jmeno.Znak(1), 'B');
  // Piece 4049 is level crossing 1 (second machine link); section 12 has the
  // halt flag; the symbols of the bridge; the help, legend and header tabs.
  EXPECT_EQ(KolejoveDily[49].Prestavniky[1], 1);
  EXPECT_EQ(Useky[12].Priznaky, 1);
  EXPECT_EQ(Useky[2].Sklon, -2);
  EXPECT_EQ(Sipky[1].Symbol, 'D');
  EXPECT_EQ(PolozkyLisy[7].Titulek, "ZPRÁVY");
  EXPECT_EQ(LegendaMapy.Radky[0].view().substr(0, 7), "Modrava");
  EXPECT_EQ(Napoveda.Radky[12].view(), "návěstidlo Se4: vlaky směru S ji nepoužívají.");
  for (const TPolozkaG& g : TabulkaG) EXPECT_EQ(g.Text, "  ");
}

// A second load gives the same area, and nothing of a larger earlier area
// stays behind.
TEST_F(Topologie, ReloadStartsAfresh) {
  NactiTopologiiZTextu("1001,1,1,S,---,A,0,0,0,0,0\n1002,1,1,S,---,A#1,0,0,0,0,0\n9001,5,5,Abc  ,1,0,\n"
                       "9002,5,5,Bcd  ,1,0,\nG002,1,2,3,4004,7001\n");
  EXPECT_EQ(PocetKrizku, 1);
  EXPECT_EQ(PosledniPismenoStanice, 'B');
  NactiOblast00();
  EXPECT_EQ(PosledniPismenoStanice, 'B');
  EXPECT_EQ(PocetKrizku, 0);
  EXPECT_EQ(TabulkaG[2].X, 0);
  NactiTopologiiZTextu("1001,1,1,S,---,A,0,0,0,0,0\n");
  EXPECT_EQ(HlavniNavestidla.Pocet(), 1);
  EXPECT_EQ(Useky.Pocet(), 0);
  EXPECT_EQ(Stanice.Pocet(), 0);
  EXPECT_EQ(Vlaky.Pocet(), 0);
  EXPECT_EQ(PosledniPismenoStanice, '@');
}

// --- Field readers ---

TEST(PoleTopologie, FieldsEndAtCommaThenAtSlash) {
  struct Pripad {
    const char* radek;
    std::vector<std::string> pole;
  } pripady[] = {
      {"a,b,c", {"a", "b", "c", ""}},
      {"a/b,c", {"a/b", "c", ""}},          // a ',' further on wins over '/'
      {"a,b/c/d", {"a", "b", "c", "d"}},    // without ',' the '/' separates
      {"~~x,~y~,z", {"x", "y~", "z"}},      // leading '~' go
      {",,", {"", "", ""}},
      {"", {"", ""}},
  };
  for (const Pripad& p : pripady) {
    std::string r = p.radek;
    for (const std::string& ocekavane : p.pole) {
      std::string pole = "?";
      CtiPole(r, pole);
      EXPECT_EQ(pole, ocekavane) << p.radek;
    }
  }
}

TEST(PoleTopologie, CharFieldKeepsTildeAndGivesBlankWhenEmpty) {
  std::string r = "~L,,x";
  EXPECT_EQ(CtiZnakPole(r), '~');
  EXPECT_EQ(CtiZnakPole(r), ' ');  // an empty field
  EXPECT_EQ(CtiZnakPole(r), 'x');
  EXPECT_EQ(r, "");
  EXPECT_EQ(CtiZnakPole(r), ' ');
  EXPECT_EQ(r, "");
}

// --- Rules of single kinds ---

// The editions keep neither bit 0x10 ('3' second) nor 0x08 ('!') of the
// second flag word; the 'P' of a text longer than four characters stays.
TEST_P(TopologieSestaveni, MainSignalCapabilityBitsAndTheBarPrefix) {
  NactiTopologiiZTextu(
      "|1001,10,20,L,S5k,A1,5001,4001,0,0,0x100\n"
      "1002,0,0,S,S3kPL!,A2,0,0,0,0,0\n"
      "1003,0,0,S,S3kP,A3,0,0,0,0,0\n"
      "1004,0,0,S,,A4,0,0,0,0,0\n");  // a capability text too short reads as blanks
  const THlavniNavestidlo& a = HlavniNavestidla[1];
  EXPECT_EQ(a.Priznaky, 0x80 | 0x40 | 0x400 | 0x200 | 0x100);
  EXPECT_EQ(a.Priznaky2, 0);
  EXPECT_EQ(a.X, 10);
  EXPECT_EQ(a.Sousede[0], 5001);
  EXPECT_EQ(a.Barva, 8);
  EXPECT_EQ(a.Navest, "00");
  EXPECT_EQ(HlavniNavestidla[2].Priznaky, 0x40 | 0x200);
  EXPECT_EQ(HlavniNavestidla[2].Priznaky2, Edice() ? 0x1 : 0x10 | 0x1 | 0x8);
  EXPECT_EQ(HlavniNavestidla[3].Priznaky2, Edice() ? 0 : 0x10);
  EXPECT_EQ(HlavniNavestidla[4].Priznaky, 0);
}

TEST_P(TopologieSestaveni, ShuntingSignalNameAndFlags) {
  NactiTopologiiZTextu("2001,0,0,r,a12T,7001,4002,0,0\n2002,0,0,l,xyzT,0,0,0,0\n2003,0,0,S,,0,0,0,0\n");
  EXPECT_EQ(SeradovaciNavestidla[1].Jmeno, "ASe12");
  EXPECT_EQ(SeradovaciNavestidla[1].Priznaky, 0x1 | 0x4 | 0x40);
  EXPECT_EQ(SeradovaciNavestidla[2].Priznaky, 0x80 | 0x1 | 0x4 | 0x40);
  EXPECT_EQ(SeradovaciNavestidla[2].Jmeno, "XSeyz");
  EXPECT_EQ(SeradovaciNavestidla[3].Jmeno, "Se");
  EXPECT_EQ(SeradovaciNavestidla[1].CasovaZnacka, 2147483647);
  EXPECT_EQ(SeradovaciNavestidla[1].Stav, '0');
}

// Station track 1 lies behind main signal 1 (facing S) with a piece of piece
// flag 0x2 in front; its "dp" twin, track 2, takes its links at the end. A
// shunting signal facing L links a window. The editions read no "dp", give
// no twin the links and set no time mark behind flag 2; the speed still
// comes from the piece.
TEST_P(TopologieSestaveni, StationTracksWindowsAndTwins) {
  NactiTopologiiZTextu(
      "1001,0,0,S,---,AS1,5001,4001,0,0,0\n"
      "1002,0,0,L,---,AL1,0,0,5001,4002,0\n"
      "2001,0,0,L,A1,0,0,7001,4002\n"
      "4001,0,0,R,0,0,0,A,0,0,0,0,0,0,10,8,2\n"
      "4002,0,0,R,0,0,0,A,0,0,0,0,0,0,10,1,0\n"
      "5001,5,6,A1,3,AA,hlavni,,dp002\n"
      "5002,5,6,A1a,3,AA,hlavni,\n"
      "7001,1,1,Aokno\n");
  const TStanicniKolej& k = StanicniKoleje[1];
  EXPECT_EQ(k.Sousede[0], 1002);
  EXPECT_EQ(k.Sousede[1], 4002);  // the later signal wins slot 2 and the speed
  EXPECT_EQ(k.Sousede[3], 1001);
  EXPECT_EQ(k.Rychlost, 17);
  EXPECT_EQ(k.CasPrijezdu, Edice() ? 0 : 2147465647);
  EXPECT_EQ(k.KolejDp, Edice() ? 0 : 2);
  EXPECT_EQ(k.TextPrijezdu, "    ");
  EXPECT_EQ(k.CasZnacky, 2147483647);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(StanicniKoleje[2].Sousede[s], Edice() ? 0 : k.Sousede[s]);
  EXPECT_EQ(StanicniKoleje[2].Rychlost, 50);  // the twin keeps its own speed and mark
  EXPECT_EQ(OknaVlaku[1].Sousede[0], 2001);
  EXPECT_EQ(OknaVlaku[1].Sousede[1], 4002);
}

// Line tracks: state byte and tens from field 10, optional stop counts
// (none in the editions), the side record from sections listed before them;
// a '#' signal with a line track behind and a section in front gets a line
// entry, one beside a station track none.
TEST_P(TopologieSestaveni, LineTracksAndLineEntries) {
  NactiTopologiiZTextu(
      "3001,0,0,0,0,1,17,10,0,6001,1001,0,0\n"
      "6001,0,0,8,0,-3,1,1,A0B,23,2,\n"
      "6002,0,0,2,0,0,1,1,A1B,7\n"
      "6003,0,0,0,0,0,1,1,A0B,0,3,4\n"
      "1001,0,0,L,---,AL#S1,0,0,6001,3001,0\n"
      "1002,0,0,S,---,AS#4,5001,4001,0,0,0\n"
      "5001,0,0,A1,0,AA,,\n4001,0,0,R,0,0,0,A,0,0,0,0,0,0,1,1,0\n");
  const TTratovaKolej& t = TratoveKoleje[1];
  EXPECT_EQ(t.Stav, 0x80 | 3);
  EXPECT_EQ(t.Rezim, 2);
  EXPECT_EQ(t.Hodnota, -3);
  EXPECT_EQ(t.Stanice, "A0B");
  EXPECT_EQ(t.Sousede[0], 1001);
  EXPECT_EQ(t.TextCasu, "      ");
  EXPECT_EQ(DoplnkyTrati[1].ZastavkyPrvni, Edice() ? 0 : 2);
  EXPECT_EQ(DoplnkyTrati[1].ZastavkyDruhy, 0);
  EXPECT_EQ(DoplnkyTrati[1].Trida, 400);
  EXPECT_EQ(DoplnkyTrati[1].RychlostPrvniho, 17);
  EXPECT_EQ(TratoveKoleje[2].Stav, 7);  // flag 0x2: no 0x80
  EXPECT_EQ(DoplnkyTrati[3].ZastavkyPrvni, Edice() ? 0 : 3);
  EXPECT_EQ(DoplnkyTrati[3].ZastavkyDruhy, Edice() ? 0 : 4);
  EXPECT_EQ(PocetKrizku, 2);
  EXPECT_EQ(VstupyNaTrat[1].Navestidlo, 1);
  EXPECT_EQ(VstupyNaTrat[1].Usek, 1);
  EXPECT_EQ(VstupyNaTrat[1].Navesti, "S1");
  EXPECT_EQ(VstupyNaTrat[1].CasOdjezdu, "    ");
  EXPECT_EQ(VstupyNaTrat[2].Navestidlo, 0);
}

TEST_P(TopologieSestaveni, StationsLettersFlagsAndForwardStations) {
  NactiTopologiiZTextu(
      "9001,10,10,Abcvx,100,50,\n"
      "9002,10,10,Bcd@ ,200,-1,@A\n"    // drawn, but its link text begins with '@'
      "9003,0,0,Abc  a,300,-1,\n"       // off panel, same name as A; worked automatically
      "9004,0,10,DefNa,0000123,0,\n");  // an 'a' in the fifth place marks nothing
  EXPECT_EQ(Stanice[1].Priznaky, 0x4 | 0x8);
  EXPECT_EQ(Stanice[2].Priznaky, 0x10);
  EXPECT_EQ(Stanice[3].Priznaky, 0x2);
  EXPECT_EQ(Stanice[4].Priznaky, 0x20);
  EXPECT_EQ(Stanice[4].Poloha, 123);
  EXPECT_EQ(Stanice[1].TextyPrikazu[4], "             ");
  EXPECT_EQ(Stanice[1].CasyUvolneni[2], 2147483647);
  EXPECT_EQ(Stanice[1].HodnotaZruseni, 10);
  EXPECT_EQ(Stanice[1].Rezim, 'Z');
  EXPECT_EQ(PosledniPismenoStanice, 'A');
  // Station B names A: every other station named like A is served by B.
  EXPECT_EQ(Stanice[1].PismenoZa, 'B');
  EXPECT_EQ(Stanice[3].PismenoZa, 'B');
  EXPECT_EQ(Stanice[2].PismenoZa, ' ');
  EXPECT_EQ(Stanice[4].PismenoZa, ' ');
}

// A post's '@' lines append to its text; the element words come from the
// signal the text begins with and are derived only once.
TEST_P(TopologieSestaveni, PostsAndTheirSignalTexts) {
  NactiTopologiiZTextu(
      "1005,0,0,L,---,X,0,0,5001,4007,0\n"
      "K001,10,20,30,40,Post\n"
      "@001,1005,4007\n"
      "@001,5001\n"
      "K002,0,0,0,0,P2\n"
      "@002,1\n");  // too short to name a signal yet
  const TStavedlo& s = Stavedla[1];
  EXPECT_EQ(s.TextNavestidla, "100540075001");
  EXPECT_EQ(s.KodKonce1, 5001);
  EXPECT_EQ(s.PrvekKonce2, 7);
  EXPECT_EQ(s.Jmeno, "Post");
  EXPECT_EQ(s.Hodnota6, 40);
  EXPECT_EQ(s.Text, "  ");
  EXPECT_EQ(s.CasZpracovani, 2147483647);
  EXPECT_EQ(Stavedla[2].PrvekKonce2, 0);
}

TEST_P(TopologieSestaveni, FurnitureAndFixedTables) {
  NactiTopologiiZTextu(
      "G002,1,2,3,4004,17001\nM003,2,40,TABULE\nS002,legenda\nH100,posledni\nP001,x\nP002\n"
      "R001,1,-2,Abcdefghijklmn|o|\nV001,3,4\nE001,1,2,3,D,E\nL001,1,2,3,4,5,6\nT001,1,2,Text\n"
      "X001,1,2,PZ,2,30,1\n;9001,1,1,Xyz  ,1,1,\nF001,1,1\n");
  EXPECT_EQ(TabulkaG[2].Prvek, 4);
  EXPECT_EQ(TabulkaG[2].Okno, 1);
  EXPECT_EQ(TabulkaG[2].Hodnota, 3);
  EXPECT_EQ(PolozkyLisy[3].Titulek, "TABULE");
  EXPECT_EQ(PocetRadkuLisy, 1u);
  EXPECT_EQ(LegendaMapy.Radky[1], "legenda");
  EXPECT_EQ(Napoveda.Radky[99], "posledni");
  EXPECT_EQ(PocetRezervP, 2u);
  EXPECT_EQ(Prestavniky[1].Jmeno, "Abcdefghijklm");
  EXPECT_EQ(Prestavniky[1].Vazby[1], -2);
  EXPECT_EQ(Prestavniky[1].KonecPrestaveni, 2147483647);
  EXPECT_EQ(VazbyPrestavniku[1].Strana, 4);
  EXPECT_EQ(Sipky[1].Symbol, 'D');
  EXPECT_EQ(Cary[1].Dalsi, 6);
  EXPECT_EQ(Prejezdy[1].Jmeno, "PZ");
  EXPECT_EQ(Prejezdy[1].DobaZavirani, 30);
  EXPECT_EQ(Stanice.Pocet(), 0);  // comment and unknown kinds are ignored
}

// A consent box is oriented L by a field beginning with 'L'; in the editions
// only by the field "L" itself.
TEST_P(TopologieSestaveni, ConsentBoxOrientation) {
  NactiTopologiiZTextu("D001,0,0,1,4001,L\nD002,0,0,1,4001,Lx\nD003,0,0,1,4001,S\n");
  EXPECT_EQ(Souhlasy[1].Priznaky, 0x80);
  EXPECT_EQ(Souhlasy[2].Priznaky, Edice() ? 0 : 0x80);
  EXPECT_EQ(Souhlasy[3].Priznaky, 0);
}

// The editions keep one automatic route-setting record per main signal,
// empty until the area's table fills it; the universal program none.
// Names of route starts: the editions have no calling-on codes.
TEST_P(TopologieSestaveni, SignalSideRecordsAndRouteStartNames) {
  NactiTopologiiZTextu(
      "1001,0,0,L,S3kPL!,AL1,4001,0,5001,4002,0\n"
      "1002,0,0,S,---,AS1,5001,4002,0,0,0\n"
      "2001,0,0,S,A7,0,0,0,0\n"
      "4001,0,0,R,0,0,0,A,0,0,1001,0,0,0,10,4,0\n"
      "5001,5,6,A1,3,AA,AB,\n");
  ASSERT_EQ(DoplnkyNavestidel.Pocet(), Edice() ? 2 : 0);
  for (const TNavestidloDoplnek& d : DoplnkyNavestidel) {
    EXPECT_EQ(d.Pismeno, '@');
    for (const auto& skupina : d.Skupiny)
      for (int16_t k : skupina) EXPECT_EQ(k, 0);
  }
  EXPECT_EQ(DejJmenoObjektu(1001), "L1");
  EXPECT_EQ(DejJmenoObjektu(2002), "S1");
  EXPECT_EQ(DejJmenoObjektu(3001), "Se7");
  EXPECT_EQ(DejJmenoObjektu(11001), Edice() ? "" : "L1");
  EXPECT_EQ(DejJmenoObjektu(4001), "");
}

// A route string names its start signal in one byte: every build tells the
// area's author how many signals, main and shunting, are numbered above
// 255; an area without one hears nothing.
TEST_P(TopologieSestaveni, SignalsAbove255AreCountedInTheDiary) {
  const struct {
    const char* text;
    const char* radek;  // "" for none
  } pripady[] = {
      {"1001,0,0,S,---,A1,0,0,0,0,0\n1255,0,0,S,---,A255,0,0,0,0,0\n2255,0,0,S,A1,0,0,0,0\n", ""},
      {"1001,0,0,S,---,A1,0,0,0,0,0\n1256,0,0,S,---,A256,0,0,0,0,0\n",
       "TOPOLOGIE: NAVESTIDLA S CISLEM NAD 255 NEMOHOU ZACINAT CESTU, POCET 1"},
      {"1257,0,0,S,---,A257,0,0,0,0,0\n2256,0,0,S,A1,0,0,0,0\n",
       "TOPOLOGIE: NAVESTIDLA S CISLEM NAD 255 NEMOHOU ZACINAT CESTU, POCET 3"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.text);
    VynulujStavJadra();
    ZachycenyDenik denik;
    NactiTopologiiZTextu(p.text);
    const std::vector<std::string> radky = denik.Radky();
    if (*p.radek == '\0') {
      EXPECT_TRUE(radky.empty()) << radky.front();
    } else {
      ASSERT_EQ(radky.size(), 1u);
      EXPECT_NE(radky[0].find(p.radek), std::string::npos) << radky[0];
    }
  }
}

// --- Damaged files ---

// Record numbers: 0 and numbers above the kind's bound are skipped with a
// diary line; a gap sizes the array by the highest number, zero-filled.
TEST_P(TopologieSestaveni, RecordNumbersOutsideTheKindAreSkipped) {
  ZachycenyDenik denik;
  NactiTopologiiZTextu(
      "1000,1,1,S,---,N0,0,0,0,0,0\n"    // record 0
      "1005,5,5,S,---,N5,0,0,0,0,0\n"    // a gap: records 1..4 stay empty
      "9027,1,1,Zzz  ,1,1,\n"            // station beyond 'Z'
      "3201,0,0,0,0,0,1,1,0,0,0,0,0\n"   // section beyond 200
      "G004,1,1,1,1,1\nM051,1,1,X\nH101,x\nS007,x\n@001,1001\nA101,1,1\n");
  EXPECT_EQ(HlavniNavestidla.Pocet(), 5);
  EXPECT_EQ(HlavniNavestidla[5].Jmeno, "N5");
  EXPECT_EQ(HlavniNavestidla[2].Jmeno, "");
  EXPECT_EQ(Stanice.Pocet(), 1);  // one line: one record, empty
  EXPECT_EQ(Stanice[1].Nazev, "");
  EXPECT_EQ(Useky.Pocet(), 1);
  EXPECT_EQ(SvisleZnacky.Pocet(), 1);
  EXPECT_EQ(PosledniPismenoStanice, '@');
  const std::vector<std::string> radky = denik.Radky();
  EXPECT_EQ(radky.size(), 9u);
  EXPECT_TRUE(denik.Obsahuje("TOPOLOGIE, RADEK 1: CISLO ZAZNAMU 0 MIMO ROZSAH, RADEK VYNECHAN"));
  EXPECT_TRUE(denik.Obsahuje("RADEK 3: CISLO ZAZNAMU 27 MIMO ROZSAH"));
  EXPECT_TRUE(denik.Obsahuje("RADEK 9: CISLO ZAZNAMU 1 MIMO ROZSAH"));  // '@' without a post
}

// Links that name nothing are never followed; the step is skipped with a
// diary line. The editions read no twin track to name.
TEST_P(TopologieSestaveni, LinksToNothingAreNotFollowed) {
  ZachycenyDenik denik;
  NactiTopologiiZTextu(
      "1001,0,0,S,---,A#1,5009,4001,0,0,0\n"   // no station track 9
      "1002,0,0,S,---,B,5001,4077,0,0,0\n"     // no piece 77: the track is linked, no speed
      "1003,0,0,S,---,C#,6004,3001,0,0,0\n"    // no line track 4
      "2001,0,0,S,D,7003,0,0,0\n"
      "5001,0,0,A1,0,AA,,,dp077\n"
      "6001,0,0,0,0,0,0,250,A0B,0\n"           // sections 0 and 250 do not exist
      "9001,1,1,Abc  ,1,1,@Q\n"
      "K001,0,0,0,0,K\n@001,1099\n");
  EXPECT_EQ(StanicniKoleje[1].Sousede[3], 1002);
  EXPECT_EQ(StanicniKoleje[1].Sousede[1], 4077);
  EXPECT_EQ(StanicniKoleje[1].Rychlost, 50);
  EXPECT_EQ(VstupyNaTrat[1].Navestidlo, 0);
  EXPECT_EQ(DoplnkyTrati[1].RychlostPrvniho, 0);
  EXPECT_EQ(Stavedla[1].PrvekKonce2, 0);
  for (const char* text : {"NAVESTIDLO 1001: SOUSED 5009 NEEXISTUJE", "NAVESTIDLO 1002: SOUSED 4077 NEEXISTUJE",
                           "NAVESTIDLO 1003: SOUSED 6004 NEEXISTUJE", "NAVESTIDLO 2001: SOUSED 7003 NEEXISTUJE",
                           "TRAT 1: USEK 0 NEEXISTUJE", "TRAT 1: USEK 250 NEEXISTUJE",
                           "STANICE A: SPOJENI @Q NEEXISTUJE", "STAVEDLO 1: NAVESTIDLO 1099 NEEXISTUJE"})
    EXPECT_TRUE(denik.Obsahuje(text)) << text;
  EXPECT_EQ(denik.Obsahuje("KOLEJ 5001: KOLEJ DP 77 NEEXISTUJE"), !Edice());
}

// The line-entry table holds 20 entries; a 21st qualifying signal is left
// out with a diary line.
TEST_P(TopologieSestaveni, TwentyFirstLineEntryIsLeftOut) {
  ZachycenyDenik denik;
  std::string text = "6001,0,0,0,0,0,1,1,A0B,0\n3001,0,0,0,0,0,20,10,0,6001,0,0,0\n";
  for (int i = 1; i <= 21; ++i) {
    char radek[64];
    std::snprintf(radek, sizeof radek, "1%03d,0,0,S,---,S#%d,6001,3001,0,0,0\n", i, i);
    text += radek;
  }
  NactiTopologiiZTextu(text);
  EXPECT_EQ(PocetKrizku, 21);
  EXPECT_EQ(VstupyNaTrat[20].Navestidlo, 20);
  EXPECT_EQ(VstupyNaTrat[20].Navesti, "20");
  EXPECT_TRUE(denik.Obsahuje("NAVESTIDLO 1021: TABULKA VSTUPU NA TRAT PLNA"));
}

// Short lines, missing fields, empty lines, garbage: everything loads, the
// missing parts read as blanks and zeros.
TEST_P(TopologieSestaveni, ShortAndGarbledLinesLoad) {
  const std::string garbage("\x01\xff\x00,\x80/\x1a\r\r,,,\xfe", 14);
  NactiTopologiiZTextu("1001\n\n/\n|\n2\n3001,1\n4001,,,,\n5001\n6001,1,1\n7001\n8001,1,1\n9001,1,1,A\n"
                       "D001\nE001,1,1,1\nK001\n@001\nR001\nV001\nX001\n" + garbage + "\n" +
                       std::string(300, '1') + "\n99999999999999999999,1\n\r\n");
  // "1001" and the line of ones: its number stops at ten digits, 1111111111
  // mod 1000 is record 111, so the array holds 111 records.
  EXPECT_EQ(HlavniNavestidla.Pocet(), 111);
  EXPECT_EQ(HlavniNavestidla[1].Priznaky, 0);
  EXPECT_EQ(Stanice[1].Nazev, "A");
  EXPECT_EQ(Stanice[1].Priznaky, 0);
  EXPECT_EQ(Sipky[1].Symbol, ' ');
  EXPECT_EQ(Souhlasy[1].Priznaky, 0);
}

// A file that cannot be read leaves every array empty (also those of an
// earlier load) and says so in the diary; an empty file is an empty area.
TEST_F(Topologie, MissingOrEmptyFile) {
  NactiOblast00();
  ZachycenyDenik denik;
  KodOblasti = "99";
  AdresarDat = kOblast00;
  EXPECT_FALSE(NactiTopologii());
  EXPECT_EQ(HlavniNavestidla.Pocet(), 0);
  EXPECT_EQ(Stanice.Pocet(), 0);
  EXPECT_EQ(Vlaky.Pocet(), 0);
  EXPECT_EQ(PolozkyLisy[1].Sirka, 0);
  EXPECT_EQ(SouborTopologie(), kOblast00 + "topo99.dat");
  EXPECT_TRUE(denik.Obsahuje("SOUBOR " + kOblast00 + "topo99.dat NELZE NACIST."));
  NactiTopologiiZTextu("");
  EXPECT_EQ(KolejoveDily.Pocet(), 0);
}

// --- The running-time shares ---

// A line of two sections, the first with the speed scale's flag 0x100 and a
// gradient of +5, the second slower; 1200 between the stations, 1000 in the
// sections; the line track's flag 0x2 that the universal program reads.
constexpr const char* kTrat =
    "9001,0,0,Aaa  ,0,-1,\n"
    "9002,0,0,Bbb  ,1200,-1,\n"
    "3001,0,0,256,0,1,20,5,5,6001,0,0,3002\n"
    "3002,0,0,0,0,2,10,5,0,6001,3001,0,0\n"
    "6001,0,0,2,0,0,1,2,A0B,0\n";

// The shares of the two sections at step 20 (56 m/s, so every section runs
// at its limit) in direction S, worked out by hand for the coefficients of
// "09" and "3U": the sections' times and the remainder of 200 halved into
// approach and exit at 0.93 of the end sections' speeds.
TEST(JizdniDobySestaveni, SharesWorkedOutByHand) {
  struct Podil {
    const char* oblast;
    const ProfilSestaveni* profil;
    int trida;
    double t1, t2;  // the sections' times
    double prijezd, odjezd;
  };
  const double prijezd = 100 / (0.93 * 20), odjezd = 100 / (0.93 * 10);
  const Podil pripady[] = {
      // Class 1: the speed scale on the flagged section, 1.12 in TELVO-9, 1 in 3U.
      {"09", &kProfilTelvo9, 1, 500 / (20 * 1.12), 500 / 10.0, prijezd, odjezd},
      {"3U", &kProfilTelvo3U, 1, 500 / 20.0, 500 / 10.0, prijezd, odjezd},
      // Class 5 (goods): gradient factor 0.035 or 0.06, deduction 0.1.
      {"09", &kProfilTelvo9, 5, 500 / ((1 - 5 * 0.035 - 0.1) * 20), 500 / (0.9 * 10), prijezd, odjezd},
      {"3U", &kProfilTelvo3U, 5, 500 / ((1 - 5 * 0.06 - 0.1) * 20), 500 / (0.9 * 10), prijezd, odjezd},
      // Class 4: deduction 0.02 or 0.07.
      {"09", &kProfilTelvo9, 4, 500 / ((1 - 5 * 0.03 - 0.02) * 20), 500 / (0.98 * 10), prijezd, odjezd},
      {"3U", &kProfilTelvo3U, 4, 500 / ((1 - 5 * 0.03 - 0.07) * 20), 500 / (0.93 * 10), prijezd, odjezd},
      // The universal program reads the flag: no approach, the whole
      // remainder at the exit.
      {"09", &kProfilDorvik, 1, 500 / (20 * 1.12), 500 / 10.0, 0, 200 / (0.93 * 10)},
  };
  for (const Podil& p : pripady) {
    SCOPED_TRACE(std::string(p.profil->program) + " class " + std::to_string(p.trida));
    VynulujStavJadra();
    ProfilVTestu profil(*p.profil);
    KodOblasti = p.oblast;
    NastavPromenneOblasti(p.oblast);
    NactiTopologiiZTextu(kTrat);
    const double s = p.t1 + p.t2 + p.prijezd + p.odjezd;
    EXPECT_NEAR(JizdniDobyUseku[1].Hodnota(p.trida, 1, 20), p.t1 / s, 1e-12);
    EXPECT_NEAR(JizdniDobyUseku[2].Hodnota(p.trida, 1, 20), p.t2 / s, 1e-12);
  }
  VynulujStavJadra();
}

// --- "jen2tu" ---

// "jen2tu" in TELVO-3U moves exactly the listed sections off the panel; any
// other argument, or another build, moves none.
class SkryteUseky : public ::testing::Test {
 protected:
  void TearDown() override {
    VynulujStavJadra();
    ::unsetenv("SIM_SCRIPT");
    plat::app::InitForTests();
  }
  // 120 sections at x 100.
  static std::string Useky120() {
    std::string t;
    for (int i = 1; i <= 120; ++i) {
      char r[64];
      std::snprintf(r, sizeof r, "3%03d,100,20,0,0,0,20,5,0,0,0,0,0\n", i);
      t += r;
    }
    return t;
  }
  DocasnyAdresar adresar_;
};

TEST_F(SkryteUseky, Jen2tuMovesTheListedSectionsIn3UOnly) {
  const int skryte[] = {2, 3, 8, 9, 16, 17, 20, 21, 28, 29, 49, 50, 51, 57, 58, 59, 65, 66, 67, 97, 98, 103, 104, 109};
  struct Pripad {
    const ProfilSestaveni* profil;
    const char* argument;
    bool skryva;
  } pripady[] = {
      {&kProfilTelvo3U, "jen2tu", true}, {&kProfilTelvo3U, "JEN2TU", false}, {&kProfilTelvo3U, "jen2tu ", false},
      {&kProfilTelvo3U, "", false},      {&kProfilTelvo3N, "jen2tu", false}, {&kProfilTelvo9, "jen2tu", false},
      {&kProfilDorvik, "jen2tu", false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::string(p.profil->program) + " '" + p.argument + "'");
    SpustSArgumentem(adresar_, "telvo3u", p.argument);
    VynulujStavJadra();
    ProfilVTestu profil(*p.profil);
    NactiTopologiiZTextu(Useky120());
    for (long u = 1; u <= 120; ++u) {
      bool clen = false;
      for (int s : skryte) clen |= s == u;
      EXPECT_EQ(Useky[u].X, p.skryva && clen ? 2100 : 100) << "section " << u;
    }
  }
}

}  // namespace
