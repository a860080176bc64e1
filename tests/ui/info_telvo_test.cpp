// The editions' information lines byte for byte, under each edition's
// profile: the train line, the lines of station tracks and windows, the
// consent line of F1, and what F1 and F9 pick at the cursor.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../panel/platno_pomoc.h"
#include "../profil_vtestu.h"
#include "core/stav.h"
#include "info_pomoc.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"
#include "ui/info.h"
#include "ui/stav.h"

namespace {

using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

// The profile is a member, so it is built after the Info base but before SetUp runs, and destroyed
// after TearDown. Set-up code in this class and in classes derived from it therefore already runs
// under the edition given by the parameter.
class InfoTelvo : public infotest::Info, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};
};

// Os 456 from A to B at 08:00, 120 m, 22 m/s, direction S.
std::string Zakladni() { return Vlak("456", "0800", "Os", 'A', 'B', ' ', 'S', "A0000B0501", "22", "12"); }
// Os 5103 at 08:00 from A over B (dwell 2) to C.
std::string Cekajici() { return Vlak("5103", "0800", "Os", ' ', 'C', ' ', 'S', "A0001B0502C0400", "22", "12"); }

const std::string kS = "\x84 ";  // direction mark 'S' and its blank
// Length column 12 counts tens of metres, giving 120 m. Speed 22 m/s is 79.2 km/h, which the train
// line rounds to 80.
const std::string kZaklad = ":120 m,80 km/h,Alf-Bre";

TEST_P(InfoTelvo, RadekVlaku) {
  struct Pripad {
    const char* popis;
    // A row may change the timetable line, the run record or both. Changes to the line reach the
    // record only because the loop compresses the line again after this call; changes to the
    // record act directly.
    std::function<void(std::string&, TVlak&)> uprav;
    std::string text;
  } pripady[] = {
      {"the stops after a colon, no delay yet", [](std::string&, TVlak&) {}, kS + "Os 456" + kZaklad + ", ZAST.:0"},
      {"3 minutes late", [](std::string&, TVlak& v) { v.Zpozdeni = 3; },
       kS + "Os 456" + kZaklad + ", ZAST.:0,DIF.:+3"},
      {"2 minutes early", [](std::string&, TVlak& v) { v.Zpozdeni = -2; }, kS + "Os 456" + kZaklad + ", ZAST.:0,DIF.:-2"},
      {"on time", [](std::string&, TVlak& v) { v.Zpozdeni = 0; }, kS + "Os 456" + kZaklad + ", ZAST.:0,DIF.:0"},
      {"stops with dwell",
       [](std::string& l, TVlak&) {
         Sloupce(l, 18, "C");
         // Each stop takes five columns: the station letter, two digits of running minutes and two
         // of dwell. A dwells 1 and B dwells 2, so both are listed; C is the destination and is
         // left out.
         Sloupce(l, 44, "A0001B0502C0400");
       },
       kS + "Os 456:120 m,80 km/h,Alf-Cvk, ZAST.:Alf,Bre"},
      {"a service train of 40000 and above, untimed: no stops",
       [](std::string& l, TVlak&) {
         // Both conditions matter for this kind: number 40001 and the time 9999. The next row
         // keeps a number above 40000 but leaves the time 0800, and its stops come back.
         Sloupce(l, 1, "40001");
         Sloupce(l, 7, "9999");
         Sloupce(l, 12, "Mn  ");
       },
       kS + "Mim.Mn 40001" + kZaklad},
      {"a timed one has them",
       [](std::string& l, TVlak&) {
         Sloupce(l, 1, "81234");
         Sloupce(l, 12, "Mn  ");
       },
       kS + "Mn 81234" + kZaklad + ", ZAST.:0"},
      {"the direction check cancelled", [](std::string& l, TVlak&) { Sloupce(l, 11, "!"); },
       kS + "Os 456" + kZaklad + ", ZAST.:0, ODKLON "},
      {"no tolerated delay and no note",
       [](std::string&, TVlak& v) {
         // The tolerated delay and the note are set together with a real delay, so the row shows
         // that only DIF. gets into the text and the other two leave no separator behind.
         v.ZpozdeniPripoje = 4;
         v.Poznamka = "B3";
         v.Zpozdeni = 1;
       },
       kS + "Os 456" + kZaklad + ", ZAST.:0,DIF.:+1"},
      // The area "04" names its junction H in a route through it; an
      // edition names none, whatever its area code.
      {"a route through H in the area 04",
       [](std::string& l, TVlak&) {
         // The area code is a global that outlives the row, hence the reset at the top of the
         // loop. H carries a dwell of 01 here, yet the stop list must still read 0.
         KodOblasti = "04";
         Sloupce(l, 44, "A0000H0501B0500");
       },
       kS + "Os 456" + kZaklad + ", ZAST.:0"},
  };
  for (const Pripad& p : pripady) {
    KodOblasti = "00";
    std::string l = Zakladni();
    TVlak& v = Beh(1, l);
    p.uprav(l, v);
    // This must follow the row's change: the record was filled from the unchanged line, and
    // without compressing it again the column edits would never reach the composed text.
    v.RadekVlaku = ZhustiRadekGVD(l);
    EXPECT_EQ(SestavInfoVlaku(1, 0, 0), p.text) << p.popis;
  }
}

TEST_P(InfoTelvo, RadekKoleje) {
  // The entry station is blank, so the "Alf" expected for train 1234 further down has to come from
  // the first stop of its itinerary.
  ZapisGVD({Vlak("1234", "0730", "Os", ' ', 'C', ' ', 'S', "A0000C0500"), "; konec"});
  // An assertion rather than an expectation, because the row with the set waiting for 1234 depends
  // on finding that train in the timetable just written.
  ASSERT_TRUE(OtevriSouborGVD());
  PocetRadkuVlaku = 1;
  struct Pripad {
    const char* popis;
    std::function<void(TStanicniKolej&)> uprav;
    std::string text;
  } pripady[] = {
      {"an empty track", [](TStanicniKolej&) {}, "Alf 1K,450 m"},
      {"a platform for direction ->", [](TStanicniKolej& k) { k.Priznaky = 0x103; }, "Alf 1K,450 m,NÁST.PRO SMĚR ->"},
      {"a platform for direction <- on a long name",
       [](TStanicniKolej& k) {
         // With the longer name 12a the text loses both the comma and "NÁST." before "PRO SMĚR",
         // while the short name 1 keeps them. The name's first letter gives the station, the rest
         // the track.
         k.Priznaky = 0x203;
         k.Jmeno = "A12a";
       },
       "Alf 12aK,450 mPRO SMĚR <-"},
      {"a set without locomotive on it",
       [](TStanicniKolej& k) {
         std::string l = Cekajici();
         // The 'O' in column 29 marks the set as having no locomotive. It must be written before
         // Beh takes the line into record 2.
         Sloupce(l, 29, "O");
         Beh(2, l);
         k.Vlak = 2;
         k.Popisek = "@";
       },
       "Alf 1K,450 m,5103 BEZ LOK."},
      {"loose cars: two commas", [](TStanicniKolej& k) {
         // A label of blanks names nothing, so the occupied length alone produces the loose cars:
         // 12 tens of metres become 120 m. The doubled comma belongs to the expected text.
         k.Popisek = "       ";
         k.ObsazenaDelka = 12;
       },
       "Alf 1K,450 m,,SPR.VOZY 120 m"},
      {"a shunting unit with the track's second time",
       [](TStanicniKolej& k) {
         // A label entry is seven characters wide, and the last two of a shunting unit are its
         // length in tens of metres, so 08 reads 80 m. The two times differ so that the row proves
         // 9.35 comes from TextOdjezdu and not from TextPrijezdu.
         k.Popisek = "+    08";
         k.TextPrijezdu = "1111";
         k.TextOdjezdu = "0935";
       },
       "Alf 1K,450 m,POSUN 80 m (9.35)"},
      {"a shunting unit, the arrival text alone", [](TStanicniKolej& k) {
         // The underscores after the plus turn the entry into one without a locomotive. The
         // arrival text is filled in to show that it does not supply a time when the departure
         // text is missing.
         k.Popisek = "+__  08";
         k.TextPrijezdu = "0935";
       },
       "Alf 1K,450 m,POSUN BEZ LOK.,80 m"},
      {"a set waiting for a train the timetable knows", [](TStanicniKolej& k) { k.Popisek = "*= 1234"; },
       "Alf 1K,450 m,*1234 (Alf-Cvk,7.30)"},
      {"a run waiting at its station",
       [](TStanicniKolej& k) {
         // The departure is added up along the itinerary as far as the record's station: 08:00,
         // dwell 1 at A, 5 minutes to B and dwell 2 there give 8.08.
         Beh(3, Cekajici()).PismenoStanice = 'B';
         k.Popisek = "#=00003";
       },
       "Alf 1K,450 m,Sv VL.5103 DO Cvk (Z Bre 8.08),120 m"},
      {"a run without a station: the track's",
       [](TStanicniKolej& k) {
         // With no station in the record the track's own station A is used, and 08:00 plus its
         // dwell of 1 gives 8.01.
         Beh(3, Cekajici());
         k.Popisek = "#=00003";
       },
       "Alf 1K,450 m,Sv VL.5103 DO Cvk (Z Alf 8.01),120 m"},
      {"a light engine is no Sv",
       [](TStanicniKolej& k) {
         std::string l = Cekajici();
         Sloupce(l, 12, "Lv ");
         Beh(3, l);
         k.Popisek = "#=00003";
       },
       "Alf 1K,450 m,VL.5103 DO Cvk (Z Alf 8.01),120 m"},
      {"an untimed run has no departure",
       [](TStanicniKolej& k) {
         std::string l = Cekajici();
         // The time 9999 removes the whole bracket, the station as well as the departure.
         Sloupce(l, 7, "9999");
         Beh(3, l);
         k.Popisek = "#=00003";
       },
       "Alf 1K,450 m,Sv VL.5103 DO Cvk,120 m"},
      {"run numbers that name no run in use, an unknown entry",
       [](TStanicniKolej& k) { k.Popisek = "#=00007#=00000x@@@@@@+    05"; }, "Alf 1K,450 m,POSUN 50 m"},
      {"closed without an end time", [](TStanicniKolej&) { KolejoveDily[1].Priznaky = 0xC00; },
       "Alf 1K,450 m,VÝLUKA "},
      {"closed until a clock value, half an hour from 8:35",
       [](TStanicniKolej& k) {
         KolejoveDily[1].Priznaky = 0x800;
         CasHHMM = "0835";
         SimulacniCas = 6000;
         // The clock runs at ten units a second, so 18000 units are 1800 seconds. Half an hour on
         // top of 08:35 gives the expected 9.05.
         k.CasPrijezdu = 6000 + 18000;
       },
       "Alf 1K,450 m,VÝLUKA DO 9.05"},
      // Sets waiting for trains without a timetable line, enough to pass
      // 100 characters: the line stops there.
      {"at most 100 characters",
       [](TStanicniKolej& k) {
         std::string popisek;
         // The track text takes 12 characters and each waiting set 7 with its comma. Twelve sets
         // reach 96, and the thirteenth is cut after ",*55" at exactly 100.
         for (int i = 0; i < 14; ++i) popisek += "*=" + std::to_string(55501 + i);
         k.Popisek = popisek;
       },
       "Alf 1K,450 m,*55501,*55502,*55503,*55504,*55505,*55506,*55507,*55508,*55509,*55510,*55511,*55512,*55"},
  };
  for (const Pripad& p : pripady) {
    p.uprav(PrazdnaKolej1());
    EXPECT_EQ(SestavInfoKoleje(1), p.text) << p.popis;
  }
}

TEST_P(InfoTelvo, RadekOknaVlaku) {
  TOknoVlaku& o = OknaVlaku[1];
  EXPECT_EQ(SestavInfoPosunoveKoleje(1), "Alf 5K,300 m");
  // A window knows waiting sets, runs and shunting units, with no time and
  // no "without engine"; anything else is skipped whole.
  StanicniKoleje[1].TextOdjezdu = "0935";
  // Again entries of seven characters: a shunting unit, an '@' entry, a waiting set and blanks.
  // The underscores would give "BEZ LOK." on a station track, and the departure text set above
  // would give a time; here both stay out.
  o.Popisek = "+__  08@      *=?????       ";
  EXPECT_EQ(SestavInfoPosunoveKoleje(1), "Alf 5K,300 m,POSUN 80 m,*?????");
  // A run: always "Sv", its station else the window's, and its length.
  std::string l = Cekajici();
  // The kind Lv is chosen because on a station track it drops the "Sv"; in a window the same run
  // keeps it.
  Sloupce(l, 12, "Lv ");
  Beh(3, l);
  o.Popisek = "#=00003";
  EXPECT_EQ(SestavInfoPosunoveKoleje(1), "Alf 5K,300 m,Sv VL.5103 DO Cvk (Z Alf 8.01),120 m");
  // Index 0 stands for no window and still yields the bare frame of the line, with an empty name
  // and length zero.
  EXPECT_EQ(SestavInfoPosunoveKoleje(0), " K,0 m");
}

TEST_P(InfoTelvo, RadekSouhlasuF1) {
  struct Pripad {
    const char* popis;
    std::function<void(std::string&)> uprav;
    std::string text;
  } pripady[] = {
      {"an offered train: km/h unrounded, then the length", [](std::string&) {}, "Os 1234 : 79 km/h, 80 m, Bre"},
      {"an untimed one", [](std::string& l) { Sloupce(l, 7, "9999"); }, "Mim.Os 1234 : 79 km/h, 80 m, Bre"},
      {"120 m at 33 m/s",
       [](std::string& l) {
         Sloupce(l, 25, "12");
         // 33 m/s is 118.8 km/h, shown here as 119, where the train line would round the same
         // speed to 120.
         Sloupce(l, 20, "33");
       },
       "Os 1234 : 119 km/h, 120 m, Bre"},
      {"a reversal station names the destination", [](std::string& l) { Sloupce(l, 17, "C"); },
       "Os 1234 : 79 km/h, 80 m, Cvk"},
      {"a five-digit number", [](std::string& l) { Sloupce(l, 1, "81234"); }, "Os 81234 : 79 km/h, 80 m, Bre"},
      // Speed 0 keeps its figure.
      {"no speed", [](std::string& l) { Sloupce(l, 20, "  "); }, "Os 1234 : 0 km/h, 80 m, Bre"},
      {"a letter beyond the area's stations", [](std::string& l) { Sloupce(l, 18, "X"); },
       "Os 1234 : 79 km/h, 80 m,"},
  };
  for (const Pripad& p : pripady) {
    std::string l = Vlak("1234", "0730", "Os", 'A', 'B', ' ', 'S', "A0000B0500");
    p.uprav(l);
    // The offer is stored as the plain timetable line, not compressed as it is for a run record.
    Souhlasy[1].Nabidky[0] = l;
    EXPECT_EQ(SestavNabidkuSouhlasuTelvo(1), p.text) << p.popis;
  }
}

// F1 and F9 at the cursor over the keys' ground, consent box 1 offering an
// untimed train.
class KlavesyTelvo : public InfoTelvo {
 protected:
  // The base set-up comes first, then the keys' ground, and only then the consent box, so that
  // neither earlier step can overwrite the offer. Bit 0x01 makes the box show its request; without
  // it the offered line is not described.
  void SetUp() override {
    InfoTelvo::SetUp();
    PripravKlavesy(Zakladni());
    Souhlasy[1].Priznaky |= 0x01;
    Souhlasy[1].Nabidky[0] = Vlak("1234", "9999", "Os", 'A', 'B', ' ', 'S', "A0000B0500");
  }
  static ::testing::AssertionResult Hlasi(const std::string& text) {
    // The message is checked as a drawing: the expected text is drawn through Hlaseni itself and
    // compared within the message area, so the test does not depend on how the glyphs look.
    return panel_test::JakoKresba(0, 566, 399, 587, [&] { Hlaseni(text, 1); });
  }
};

TEST_P(KlavesyTelvo, F1PopiseVlakNaKoleji) {
  // Even the track that the hover display described last.
  PosledniOknoKoleje = 1;
  Zapomen();
  Mys(410, 300);
  ZobrazInfoPodKurzorem(1);
  EXPECT_TRUE(Hlasi(kS + "Os 456" + kZaklad + ", ZAST.:0"));
  // At ten clock units a second, 300 units keep the view for thirty seconds of simulated time.
  EXPECT_EQ(KonecSeznamu, SimulacniCas + 300) << "the timetable view follows";

  Zapomen();
  // This point lies over the train on the open line, which runs the other way and so has the mark
  // \x83 instead of \x84.
  Mys(115, 198);
  ZobrazInfoPodKurzorem(1);
  EXPECT_TRUE(Hlasi("\x83 Os 457:80 m,80 km/h,Bre-Alf, ZAST.:0"));
}

TEST_P(KlavesyTelvo, F1NadSouhlasemUkazeNabizenyVlak) {
  Zapomen();
  Mys(610, 100);
  ZobrazInfoPodKurzorem(1);
  EXPECT_TRUE(Hlasi("Mim.Os 1234 : 79 km/h, 80 m, Bre"));
  // The same for F9; none while the box shows no request.
  Zapomen();
  ZobrazInfoPodKurzorem(2);
  EXPECT_TRUE(Hlasi("Mim.Os 1234 : 79 km/h, 80 m, Bre"));
  // Only the flag is cleared and the offer stays in place, which shows that the flag decides and
  // not the presence of a line.
  Souhlasy[1].Priznaky &= ~0x01;
  Zapomen();
  ZobrazInfoPodKurzorem(1);
  // An end time of kBezCasu means that no message was put up since Zapomen.
  EXPECT_EQ(KonecHlaseni, kBezCasu);
}

TEST_P(KlavesyTelvo, F9OtviraMenuRychlostiJenNadVlakemNaTrati) {
  Zapomen();
  Mys(410, 300);
  // The same point over a station track where F1 describes Os 456; F9 must neither open a menu nor
  // describe the train there.
  ZobrazInfoPodKurzorem(2);
  EXPECT_EQ(OtevreneMenu, 0);
  EXPECT_EQ(KonecHlaseni, kBezCasu);

  Mys(115, 198);
  ZobrazInfoPodKurzorem(2);
  EXPECT_EQ(OtevreneMenu, 7);
  EXPECT_EQ(PrvekMenu, 7002);
  // The remembered position is the cursor's moved by one each way: 115 becomes 114 and 198 becomes
  // 199.
  EXPECT_EQ(PoziceMysiPredMenu.X, 114);
  EXPECT_EQ(PoziceMysiPredMenu.Y, 199);
  EXPECT_EQ(KonecHlaseni, kBezCasu);

  // With a menu open nothing opens and nothing is described.
  OtevreneMenu = 5;
  // The element has to be cleared by hand, since the call before left 7002 in it and a wrongly
  // opened menu could not be told apart.
  PrvekMenu = 0;
  ZobrazInfoPodKurzorem(2);
  EXPECT_EQ(PrvekMenu, 0);
  EXPECT_EQ(KonecHlaseni, kBezCasu);
}

INSTANTIATE_TEST_SUITE_P(Edice, InfoTelvo, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());
// A derived fixture is a suite of its own for GoogleTest: it needs its own instantiation, and the
// tests of InfoTelvo are not repeated under it.
INSTANTIATE_TEST_SUITE_P(Edice, KlavesyTelvo, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
