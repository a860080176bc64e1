// The lines of station tracks, windows, consent boxes and line sections,
// and the label entries' texts; the lines of tracks, windows and consent
// boxes under every build.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "timetable/index.h"
#include "timetable/stav.h"
#include "ui/info.h"
#include "info_pomoc.h"

namespace {

using infotest::Info;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

// Adds nothing to InfoSestaveni; it only gives the TEST_P cases below a suite name of their own,
// which the instantiation at the end runs once per build profile.
class RadkySestaveni : public infotest::InfoSestaveni {};

// Os 5103 at 08:00 from A over B (dwell 2) to C.
std::string Cekajici() { return Vlak("5103", "0800", "Os", ' ', 'C', ' ', 'S', "A0001B0502C0400", "22", "12"); }

// The universal program's line puts a blank after the track's name and a
// comma before the departure; the editions' keeps the length of a run and
// reads a shunting set's time from the track's second time.
TEST_P(RadkySestaveni, RadekKoleje) {
  // Train 1234 is the only one with a timetable line, so "*= 1234" gets its stations and time
  // while the 555xx numbers further down stay bare.
  ZapisGVD({Vlak("1234", "0730", "Os", ' ', 'C', ' ', 'S', "A0000C0500"), "; konec"});
  ASSERT_TRUE(OtevriSouborGVD());
  PocetRadkuVlaku = 1;
  struct Pripad {
    const char* popis;
    // Changes only what the case is about; the loop hands it track A1 already emptied by
    // PrazdnaKolej1.
    std::function<void(TStanicniKolej&)> uprav;
    std::string dorvik, edice;
  } pripady[] = {
      {"an empty track", [](TStanicniKolej&) {}, "Alf 1K, 450 m", "Alf 1K,450 m"},
      {"a platform for direction ->", [](TStanicniKolej& k) { k.Priznaky = 0x103; },
       "Alf 1K, 450 m,NÁST.PRO SMĚR ->", "Alf 1K,450 m,NÁST.PRO SMĚR ->"},
      {"a platform for direction <- on a long name",
       [](TStanicniKolej& k) {
         // Bit 0x200 stands where the case above has 0x100, and the arrow turns. The name changes
         // too, and the line then has neither a comma nor NÁST. before PRO SMĚR.
         k.Priznaky = 0x203;
         k.Jmeno = "A12a";
       },
       "Alf 12aK, 450 mPRO SMĚR <-", "Alf 12aK,450 mPRO SMĚR <-"},
      {"a set without locomotive on it",
       [](TStanicniKolej& k) {
         std::string l = Cekajici();
         // Written over the full line before Beh compacts it, as column positions hold only in the
         // uncompacted form.
         Sloupce(l, 29, "O");
         Beh(2, l);
         k.Vlak = 2;
         k.Popisek = "@";
       },
       "Alf 1K, 450 m,5103 BEZ LOK.", "Alf 1K,450 m,5103 BEZ LOK."},
      {"loose cars: two commas in the editions",
       [](TStanicniKolej& k) {
         k.Popisek = "       ";
         // In tens of metres, so 12 reads 120 m. PrazdnaKolej1 does not clear this field, so it
         // stays set for the later cases; the shunting sets there show 80 m, from the 08 in their
         // label.
         k.ObsazenaDelka = 12;
       },
       "Alf 1K, 450 m,SPR.VOZY 120 m", "Alf 1K,450 m,,SPR.VOZY 120 m"},
      {"a shunting set ready at 09:35 by the arrival text",
       [](TStanicniKolej& k) {
         // A label is a row of seven-character entries; here "+", four places for the engine and
         // the length in tens of metres, 08 for 80 m.
         k.Popisek = "+    08";
         k.TextPrijezdu = "0935";
       },
       "Alf 1K, 450 m,POSUN 80 m (9.35)", "Alf 1K,450 m,POSUN 80 m"},
      {"a shunting set with the track's second time",
       [](TStanicniKolej& k) {
         k.Popisek = "+    08";
         // The two times differ so that the result shows which one each build reads: 11.11 from
         // the arrival text, 9.35 from the departure text.
         k.TextPrijezdu = "1111";
         k.TextOdjezdu = "0935";
       },
       "Alf 1K, 450 m,POSUN 80 m (11.11)", "Alf 1K,450 m,POSUN 80 m (9.35)"},
      {"a shunting set without engine", [](TStanicniKolej& k) { k.Popisek = "+__  08"; },
       "Alf 1K, 450 m,POSUN BEZ LOK.,80 m", "Alf 1K,450 m,POSUN BEZ LOK.,80 m"},
      {"a shunting set without engine, the arrival text alone",
       [](TStanicniKolej& k) {
         // The "__" after the plus is what makes the set one without engine; the blanks of the
         // cases above do not.
         k.Popisek = "+__  08";
         k.TextPrijezdu = "0935";
       },
       "Alf 1K, 450 m,POSUN BEZ LOK.,80 m (9.35)", "Alf 1K,450 m,POSUN BEZ LOK.,80 m"},
      {"a set waiting for a train the timetable knows", [](TStanicniKolej& k) { k.Popisek = "*= 1234"; },
       "Alf 1K, 450 m,*1234 (Alf-Cvk,7.30)", "Alf 1K,450 m,*1234 (Alf-Cvk,7.30)"},
      {"a banking engine", [](TStanicniKolej& k) { k.Popisek = "*=?????"; }, "Alf 1K, 450 m,*?????",
       "Alf 1K,450 m,*?????"},
      {"an unknown entry is skipped whole", [](TStanicniKolej& k) { k.Popisek = "x@@@@@@+    05"; },
       "Alf 1K, 450 m,POSUN 50 m", "Alf 1K,450 m,POSUN 50 m"},
      {"a run waiting at its station",
       [](TStanicniKolej& k) {
         // The entry "#=00003" names run 3, and the run's station letter picks the departure. From
         // 8:00 the train leaves A after 1 minute, at 8:01, reaches B 5 minutes later, at 8:06,
         // and leaves after the dwell of 2, at 8:08.
         Beh(3, Cekajici()).PismenoStanice = 'B';
         k.Popisek = "#=00003";
       },
       "Alf 1K, 450 m,Sv VL.5103 DO Cvk, (Z Bre 8.08),120 m", "Alf 1K,450 m,Sv VL.5103 DO Cvk (Z Bre 8.08),120 m"},
      {"a run without a station: the track's",
       [](TStanicniKolej& k) {
         // Making run 3 anew drops the letter B of the case before; the line then falls back on
         // the track's own station A, with 8.01.
         Beh(3, Cekajici());
         k.Popisek = "#=00003";
       },
       "Alf 1K, 450 m,Sv VL.5103 DO Cvk, (Z Alf 8.01),120 m",
       "Alf 1K,450 m,Sv VL.5103 DO Cvk (Z Alf 8.01),120 m"},
      {"a light engine is no Sv",
       [](TStanicniKolej& k) {
         std::string l = Cekajici();
         // Three characters, so the whole type field is overwritten.
         Sloupce(l, 12, "Lv ");
         Beh(3, l);
         k.Popisek = "#=00003";
       },
       "Alf 1K, 450 m,Sv VL.5103 DO Cvk, (Z Alf 8.01),120 m",
       "Alf 1K,450 m,VL.5103 DO Cvk (Z Alf 8.01),120 m"},
      {"an untimed run has no departure",
       [](TStanicniKolej& k) {
         std::string l = Cekajici();
         // 9999 marks an untimed train. The universal program leaves the place of the departure
         // empty between its two commas.
         Sloupce(l, 7, "9999");
         Beh(3, l);
         k.Popisek = "#=00003";
       },
       "Alf 1K, 450 m,Sv VL.5103 DO Cvk,,120 m", "Alf 1K,450 m,Sv VL.5103 DO Cvk,120 m"},
      {"run numbers that name no run in use", [](TStanicniKolej& k) { k.Popisek = "#=00007#=00000#=99999@"; },
       "Alf 1K, 450 m,", "Alf 1K,450 m,"},
      {"run numbers that name no run in use, an unknown entry",
       [](TStanicniKolej& k) { k.Popisek = "#=00007#=00000x@@@@@@+    05"; }, "Alf 1K, 450 m,POSUN 50 m",
       "Alf 1K,450 m,POSUN 50 m"},
      // Sets waiting for trains without a timetable line, enough to pass
      // 100 characters: the editions' line stops there.
      {"at most 100 characters in the editions",
       [](TStanicniKolej& k) {
         std::string popisek;
         // Each entry prints as seven characters, such as ",*55501". The editions' line starts
         // with 12, twelve entries bring it to 96, and the thirteenth is cut after ",*55" at 100.
         // The universal program prints all fourteen.
         for (int i = 0; i < 14; ++i) popisek += "*=" + std::to_string(55501 + i);
         k.Popisek = popisek;
       },
       "Alf 1K, 450 m,*55501,*55502,*55503,*55504,*55505,*55506,*55507,*55508,*55509,*55510,*55511,*55512,*55513,"
       "*55514",
       "Alf 1K,450 m,*55501,*55502,*55503,*55504,*55505,*55506,*55507,*55508,*55509,*55510,*55511,*55512,*55"},
      {"closed without an end time", [](TStanicniKolej&) { KolejoveDily[1].Priznaky = 0xC00; },
       "Alf 1K, 450 m,VÝLUKA ", "Alf 1K,450 m,VÝLUKA "},
      // The universal program takes the end from the time text, 14:30; the
      // editions from the clock value, half an hour from 8:35. Last: it
      // moves the clock.
      {"closed until a time",
       [](TStanicniKolej& k) {
         // The closure sits on the track's piece, not on the track. 0x800 alone comes with an end
         // time, 0xC00 in the case above without one.
         KolejoveDily[1].Priznaky = 0x800;
         k.TextCasu = "1430";
         CasHHMM = "0835";
         SimulacniCas = 6000;
         // The clock counts tenths of a second: 18000 is 1800 s, so 8:35 becomes 9:05.
         k.CasPrijezdu = 6000 + 18000;
       },
       "Alf 1K, 450 m,VÝLUKA DO 14.30", "Alf 1K,450 m,VÝLUKA DO 9.05"},
  };
  for (const Pripad& p : pripady) {
    // PrazdnaKolej1 must run before each change, or labels, times and closures would leak into the
    // next case. Run records and the clock are not reset.
    p.uprav(PrazdnaKolej1());
    EXPECT_EQ(SestavInfoKoleje(1), Podle(p.dorvik, p.edice)) << p.popis;
  }
}

// A window knows waiting sets, runs and shunting sets, with no ready time
// and no "without engine"; anything else is skipped whole.
TEST_P(RadkySestaveni, RadekOknaVlaku) {
  // The length is that of piece 2, the window's neighbour 4002: 30 tens of metres.
  EXPECT_EQ(SestavInfoPosunoveKoleje(1), "Alf 5K,300 m");
  struct Pripad {
    const char* popis;
    // Takes no argument because the cases change the track's times or run 3, not the window; the
    // loop sets the window's label itself.
    std::function<void()> uprav;
    std::string popisek, dorvik, edice;
  } pripady[] = {
      {"a shunting set, a set without locomotive and a banking engine, the arrival text",
       [] { StanicniKoleje[1].TextPrijezdu = "0935"; }, "+__  08@      *=?????",
       "Alf 5K,300 m,POSUN 80 m,*?????", "Alf 5K,300 m,POSUN 80 m,*?????"},
      {"the same with the departure text and blanks after it", [] { StanicniKoleje[1].TextOdjezdu = "0935"; },
       "+__  08@      *=?????       ", "Alf 5K,300 m,POSUN 80 m,*?????",
       "Alf 5K,300 m,POSUN 80 m,*?????"},
      {"a run without a station: the window's", [] { Beh(3, Cekajici()).PismenoStanice = ' '; }, "#=00003",
       "Alf 5K,300 m,Sv VL.5103 DO Cvk, (Z Alf 8.01)",
       "Alf 5K,300 m,Sv VL.5103 DO Cvk (Z Alf 8.01),120 m"},
      {"a light engine: always Sv, with its length",
       [] {
         std::string l = Cekajici();
         Sloupce(l, 12, "Lv ");
         Beh(3, l);
       },
       "#=00003", "Alf 5K,300 m,Sv VL.5103 DO Cvk, (Z Alf 8.01)",
       "Alf 5K,300 m,Sv VL.5103 DO Cvk (Z Alf 8.01),120 m"},
  };
  for (const Pripad& p : pripady) {
    // Clears the times a case left on track A1, which are there to show that the window's line
    // ignores them.
    PrazdnaKolej1();
    p.uprav();
    OknaVlaku[1].Popisek = p.popisek;
    EXPECT_EQ(SestavInfoPosunoveKoleje(1), Podle(p.dorvik, p.edice)) << p.popis;
  }
  // Index 0 is no window: only the fixed parts of the line remain, with an empty name and length
  // 0.
  EXPECT_EQ(SestavInfoPosunoveKoleje(0), " K,0 m");
}

TEST_F(Info, VypisCekajicihoVlaku) {
  struct Pripad {
    const char* popis;
    // Gets the uncompacted line, for changes by column, and the run already made from it.
    std::function<void(std::string&, TVlak&)> uprav;
    std::string text;
  } pripady[] = {
      {"standing at B", [](std::string&, TVlak& v) { v.PismenoStanice = 'B'; }, ",Sv VL.5103 DO Cvk, (Z Bre 8.08)"},
      {"standing at B with its track in the note",
       [](std::string&, TVlak& v) {
         v.PismenoStanice = 'B';
         // The note holds a station letter and a track: C2 is track 2 at the destination C, hence
         // KOL.2.
         v.Poznamka = "C2";
       },
       ",Sv VL.5103 DO Cvk, KOL.2 (Z Bre 8.08)"},
      {"reversing at B",
       [](std::string& l, TVlak& v) {
         v.PismenoStanice = 'B';
         v.Poznamka = "B3";
         // Column 17 is the reversal station. The line then names B with its track first and the
         // destination C after the slash.
         Sloupce(l, 17, "B");
       },
       ",Sv VL.5103 DO Bre, KOL.3/Cvk (Z Cvk 8.08)"},
      {"starting at its first stop",
       [](std::string& l, TVlak&) { Sloupce(l, 16, "A"); },
       ",Sv VL.5103 DO Cvk, (Z Alf 8.01)"},
      {"a number prefix", [](std::string&, TVlak& v) { v.PredcisliVlaku = 2, v.PismenoStanice = 'B'; },
       ",Sv VL.205103 DO Cvk, (Z Bre 8.08)"},
  };
  // In the prefix case, 2 goes before the number padded to five digits: 2 and 05103 give 205103.
  for (const Pripad& p : pripady) {
    std::string l = Cekajici();
    TVlak& v = Beh(3, l);
    p.uprav(l, v);
    // Beh stored the line before the case changed it, so it has to be compacted and stored again.
    v.RadekVlaku = ZhustiRadekGVD(l);
    EXPECT_EQ(VypisVlakyNaKoleji(1, 5, 1, 3), p.text) << p.popis;
  }
  // Run 4 is never made here, and a run without a train gives no text.
  EXPECT_EQ(VypisVlakyNaKoleji(1, 5, 1, 4), "");
}

// The first part is the note up to its first slash; the second is the note's first letter with
// what follows the last slash, so "B1/2/3" gives B1 and B3. Without a slash, or with one only at
// the start, both parts are the whole note.
TEST(UdajeVlaku, PoznamkaSeRozdeliNaStaniciAKolej) {
  struct Pripad {
    const char* poznamka;
    const char* prvni;
    const char* druhy;
  } pripady[] = {
      {"B12/5", "B12", "B5"}, {"B12", "B12", "B12"}, {"B1/2/3", "B1", "B3"}, {"/5", "/5", "/5"}, {"", "", ""},
  };
  for (const Pripad& p : pripady) {
    std::string prvni, druhy;
    DejUdajeVlakuNaKoleji(p.poznamka, prvni, druhy);
    EXPECT_EQ(prvni, p.prvni) << p.poznamka;
    EXPECT_EQ(druhy, p.druhy) << p.poznamka;
  }
}

// The "=" and padding blanks are dropped. A station letter at the end becomes the station's name
// after the first digit, so "*=1234B" reads "*1 Bre". A lone "*" and an empty entry come back
// unchanged.
TEST_F(Info, KodStanice) {
  struct Pripad {
    const char* zaznam;
    const char* text;
  } pripady[] = {
      {"*=?????", "*?????"}, {"*=OPER.", "*OPER."}, {"*AB1234", "*1234"}, {"*=  456", "*456"},
      {"*=Z1234", "*Z1234"}, {"*=1234B", "*1 Bre"}, {"*", "*"},         {"", ""},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(FormatujKodStanice(p.zaznam), p.text) << p.zaznam;
}

// The consent line of an offered train in the universal program's form and
// in the editions' (F1 and F9 over the box): the editions give the speed
// unrounded before the length.
TEST_P(RadkySestaveni, RadekSouhlasu) {
  struct Pripad {
    const char* popis;
    std::function<void(std::string&)> uprav;
    std::string dorvik, edice;
  } pripady[] = {
      {"an offered train", [](std::string&) {}, "Os 1234 : 80 m, 80 km/h, Bre", "Os 1234 : 79 km/h, 80 m, Bre"},
      {"an untimed one", [](std::string& l) { Sloupce(l, 7, "9999"); }, "Mim.Os 1234 : 80 m, 80 km/h, Bre",
       "Mim.Os 1234 : 79 km/h, 80 m, Bre"},
      {"120 m at 33 m/s",
       [](std::string& l) {
         Sloupce(l, 25, "12");
         // 33 m/s is 118.8 km/h: the editions show 119, the universal program 120.
         Sloupce(l, 20, "33");
       },
       "Os 1234 : 120 m, 120 km/h, Bre", "Os 1234 : 119 km/h, 120 m, Bre"},
      {"one that returns to where it came from",
       [](std::string& l) {
         // Origin (column 16) and destination are now both B, so both builds name the reversal
         // station C instead. The next case keeps origin A, and there only the editions do so.
         Sloupce(l, 16, "B");
         Sloupce(l, 17, "C");
       },
       "Os 1234 : 80 m, 80 km/h, Cvk", "Os 1234 : 79 km/h, 80 m, Cvk"},
      {"a reversal station names the destination in the editions", [](std::string& l) { Sloupce(l, 17, "C"); },
       "Os 1234 : 80 m, 80 km/h, Bre",
       "Os 1234 : 79 km/h, 80 m, Cvk"},
      {"a five-digit number", [](std::string& l) { Sloupce(l, 1, "81234"); }, "Os 81234 : 80 m, 80 km/h, Bre",
       "Os 81234 : 79 km/h, 80 m, Bre"},
      // Speed 0 keeps its figure.
      {"no speed", [](std::string& l) { Sloupce(l, 20, "  "); }, "Os 1234 : 80 m, 0 km/h, Bre",
       "Os 1234 : 0 km/h, 80 m, Bre"},
      {"a letter beyond the area's stations", [](std::string& l) { Sloupce(l, 18, "X"); }, "Os 1234 : 80 m, 80 km/h,",
       "Os 1234 : 79 km/h, 80 m,"},
  };
  for (const Pripad& p : pripady) {
    std::string l = Vlak("1234", "0730", "Os", 'A', 'B', ' ', 'S', "A0000B0500");
    p.uprav(l);
    // The request bit 0x01 of the box is not set here; the line is built without it, and it is the
    // keys that show nothing until it is set.
    Souhlasy[1].Nabidky[0] = l;
    // The two forms come from two different functions, so the test picks the function as well as
    // the expected text.
    EXPECT_EQ(Edice() ? SestavNabidkuSouhlasuTelvo(1) : SestavInfoSouhlasu(1), Podle(p.dorvik, p.edice)) << p.popis;
  }
}

TEST_F(Info, RadekUseku) {
  struct Pripad {
    const char* popis;
    // Signed: above zero rises, below zero falls, and the line prints the figure without its sign.
    int8_t sklon;
    uint16_t priznaky, priznakyTrate;
    // Element code of the line track: 6001 is track 1, while 6009 names none in this area, which
    // leaves the start of the line empty.
    uint16_t trat;
    std::string text;
  } pripady[] = {
      {"level", 0, 0, 0, 6001, "AB,1000 m, \x85\x85 0%."},
      {"rising", 3, 0, 0, 6001, "AB,1000 m, \x7F\x80 3%."},
      {"falling", -7, 0, 0, 6001, "AB,1000 m, \x81\x82 7%."},
      {"rising shown reversed", 5, 0, 0x100, 6001, "AB,1000 m, \x81\x82 5%."},
      {"a stop for both", 0, 0x11, 0, 6001, "AB,1000 m, \x85\x85 0%., ZAST.I PRO R"},
      {"automatic block", 0, 0x20, 0, 6001, "AHr,1000 m, \x85\x85 0%."},
      {"no line track", 0, 0, 0, 6009, ",1000 m, \x85\x85 0%."},
  };
  // Every case sets all four fields, so none depends on the one before.
  for (const Pripad& p : pripady) {
    Useky[1].Sklon = p.sklon;
    Useky[1].Priznaky = p.priznaky;
    Useky[1].Sousede[0] = p.trat;
    // Bit 0x100 of the track, not of the section, turns the display round: a slope of 5 is then
    // drawn as falling.
    TratoveKoleje[1].Priznaky = p.priznakyTrate;
    EXPECT_EQ(SestavInfoUseku(1), p.text) << p.popis;
  }
  // The last section of a line track reads "AHr" even without its own bit 0x20, which the last
  // case left clear.
  TratoveKoleje[1].PosledniUsek = 1;
  // The last case left 6009 here, so the link to track 1 has to be put back first.
  Useky[1].Sousede[0] = 6001;
  EXPECT_EQ(SestavZacatekInfoObjektu(1), "AHr");
  EXPECT_EQ(SestavZacatekInfoObjektu(99), "");
}

// The TEST_P cases run only through this line, once for each profile; the TEST_F and TEST cases do
// not need it.
INSTANTIATE_TEST_SUITE_P(Sestaveni, RadkySestaveni, ::testing::ValuesIn(kProfilySestaveni), JmenoProfilu());

}  // namespace
