// The train information line, composed byte for byte from runs made of
// timetable lines; its parts under every build.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/rychlosti.h"
#include "core/texty.h"
#include "movement/zkraceni.h"
#include "timetable/index.h"
#include "timetable/stav.h"
#include "ui/info.h"
#include "info_pomoc.h"

namespace {

using infotest::Info;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

// The fixture is run once for each profile in kProfilySestaveni, so one table of changes serves
// all the builds and only the expected text differs.
class RadekVlaku : public infotest::InfoSestaveni {};

// Os 456 from A to B at 08:00, 120 m, 22 m/s, direction S.
std::string Zakladni() { return Vlak("456", "0800", "Os", 'A', 'B', ' ', 'S', "A0000B0501", "22", "12"); }

const std::string kS = "\x84 ";             // direction mark 'S' and its blank
const std::string kZaklad = ":120 m,80 km/h,Alf-Bre";

TEST(RychlostKmH, ZaokrouhlenaNaDesitky) {
  // The exact values are 118.8, 50.4, 90, 79.2, 0 and 158.4 km/h. Rounding goes to the nearest
  // ten, both up and down, so simple truncation would fail on 33, 22 and 44.
  const int32_t ms[] = {33, 14, 25, 22, 0, 44};
  const int32_t kmh[] = {120, 50, 90, 80, 0, 160};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(PrevedMsNaKmH(ms[i]), kmh[i]) << ms[i];
}

// The train line under every build: the editions put a colon after
// "ZAST." and give neither a tolerated delay nor a note.
TEST_P(RadekVlaku, PoKouscich) {
  struct Pripad {
    const char* popis;
    // The callback gets the line and the record because some rows need both. For the number
    // prefix, columns 1 to 5 hold "  234" and the record holds prefix 1; the blanks turn into
    // zeros and the number reads 100234.
    std::function<void(std::string&, TVlak&)> uprav;
    // Both texts are written out in full, also where they are equal, and Podle picks the one that
    // fits the profile under test. A new row needs both.
    std::string dorvik, edice;
  } pripady[] = {
      {"the plain train", [](std::string&, TVlak&) {}, kS + "Os 456" + kZaklad + ", ZAST. 0",
       kS + "Os 456" + kZaklad + ", ZAST.:0"},
      {"a set without locomotive has no mark", [](std::string& l, TVlak&) { Sloupce(l, 29, "O"); },
       "Os 456" + kZaklad + ", ZAST. 0", "Os 456" + kZaklad + ", ZAST.:0"},
      {"direction L", [](std::string& l, TVlak&) { Sloupce(l, 23, "L"); }, "\x83 Os 456" + kZaklad + ", ZAST. 0",
       "\x83 Os 456" + kZaklad + ", ZAST.:0"},
      {"untimed with a mark", [](std::string& l, TVlak&) { Sloupce(l, 7, "9999"); },
       kS + "Mim.Os 456" + kZaklad + ", ZAST. 0", kS + "Mim.Os 456" + kZaklad + ", ZAST.:0"},
      {"untimed without a mark",
       [](std::string& l, TVlak&) {
         Sloupce(l, 7, "9999");
         // Without a locomotive the direction mark goes together with its blank, so the text
         // starts straight at "Mim.".
         Sloupce(l, 29, "O");
       },
       "Mim.Os 456" + kZaklad + ", ZAST. 0", "Mim.Os 456" + kZaklad + ", ZAST.:0"},
      {"33 m/s", [](std::string& l, TVlak&) { Sloupce(l, 20, "33"); }, kS + "Os 456:120 m,120 km/h,Alf-Bre, ZAST. 0",
       kS + "Os 456:120 m,120 km/h,Alf-Bre, ZAST.:0"},
      {"14 m/s", [](std::string& l, TVlak&) { Sloupce(l, 20, "14"); }, kS + "Os 456:120 m,50 km/h,Alf-Bre, ZAST. 0",
       kS + "Os 456:120 m,50 km/h,Alf-Bre, ZAST.:0"},
      {"length 45", [](std::string& l, TVlak&) { Sloupce(l, 25, "45"); }, kS + "Os 456:450 m,80 km/h,Alf-Bre, ZAST. 0",
       kS + "Os 456:450 m,80 km/h,Alf-Bre, ZAST.:0"},
      {"delay 0", [](std::string&, TVlak& v) { v.Zpozdeni = 0; }, kS + "Os 456" + kZaklad + ", ZAST. 0, DIF.:0",
       kS + "Os 456" + kZaklad + ", ZAST.:0,DIF.:0"},
      {"delay -3", [](std::string&, TVlak& v) { v.Zpozdeni = -3; }, kS + "Os 456" + kZaklad + ", ZAST. 0, DIF.:-3",
       kS + "Os 456" + kZaklad + ", ZAST.:0,DIF.:-3"},
      {"delay 5", [](std::string&, TVlak& v) { v.Zpozdeni = 5; }, kS + "Os 456" + kZaklad + ", ZAST. 0, DIF.:+5",
       kS + "Os 456" + kZaklad + ", ZAST.:0,DIF.:+5"},
      {"a number prefix", [](std::string& l, TVlak& v) { Sloupce(l, 1, "  234"), v.PredcisliVlaku = 1; },
       kS + "Os 100234" + kZaklad + ", ZAST. 0", kS + "Os 100234" + kZaklad + ", ZAST.:0"},
      {"40000 and above, Lv: no stops",
       [](std::string& l, TVlak&) {
         // The line keeps its time 0800. An Lv of this number loses its stops even when timed,
         // whereas an Mn loses them only when untimed, as the next row and a later one show.
         Sloupce(l, 1, "40001");
         Sloupce(l, 12, "Lv ");
       },
       kS + "Lv 40001" + kZaklad, kS + "Lv 40001" + kZaklad},
      {"Mn on a timed line has its stops",
       [](std::string& l, TVlak&) {
         Sloupce(l, 1, "81234");
         Sloupce(l, 12, "Mn ");
       },
       kS + "Mn 81234" + kZaklad + ", ZAST. 0", kS + "Mn 81234" + kZaklad + ", ZAST.:0"},
      {"stops with dwell",
       [](std::string& l, TVlak&) {
         Sloupce(l, 18, "C");
         // The itinerary is written from column 44 and is five columns longer than the one it
         // replaces. The destination in column 18 has to change with it, or C would no longer be
         // the end of the run.
         Sloupce(l, 44, "A0001B0502C0400");
       },
       kS + "Os 456:120 m,80 km/h,Alf-Cvk, ZAST. Alf,Bre", kS + "Os 456:120 m,80 km/h,Alf-Cvk, ZAST.:Alf,Bre"},
      {"a stopping train everywhere", [](std::string& l, TVlak&) { Sloupce(l, 15, "z"); },
       kS + "Os 456" + kZaklad + ", ZAST. VŠUDE", kS + "Os 456" + kZaklad + ", ZAST.:VŠUDE"},
      {"no-route check", [](std::string& l, TVlak&) { Sloupce(l, 24, "1"); },
       kS + "Os 456" + kZaklad + ", SUNE, ZAST. 0", kS + "Os 456" + kZaklad + ", SUNE, ZAST.:0"},
      {"banking from B", [](std::string& l, TVlak&) { Sloupce(l, 22, "B"); },
       kS + "Os 456" + kZaklad + ", Z Bre POSTRK, ZAST. 0", kS + "Os 456" + kZaklad + ", Z Bre POSTRK, ZAST.:0"},
      {"extra engine at B", [](std::string& l, TVlak&) { Sloupce(l, 22, "b"); },
       kS + "Os 456" + kZaklad + ", V Bre NTP, ZAST. 0", kS + "Os 456" + kZaklad + ", V Bre NTP, ZAST.:0"},
      {"an event letter that names no station", [](std::string& l, TVlak&) { Sloupce(l, 22, "X"); },
       kS + "Os 456" + kZaklad + ", Z  POSTRK, ZAST. 0", kS + "Os 456" + kZaklad + ", Z  POSTRK, ZAST.:0"},
      {"an event flag '['", [](std::string& l, TVlak&) { Sloupce(l, 22, "["); }, kS + "Os 456" + kZaklad + ", ZAST. 0",
       kS + "Os 456" + kZaklad + ", ZAST.:0"},
      {"extra consignment", [](std::string& l, TVlak&) { Sloupce(l, 22, "!"); },
       kS + "Os 456" + kZaklad + ",VEZE MIM.ZÁSILKU, ZAST. 0", kS + "Os 456" + kZaklad + ",VEZE MIM.ZÁSILKU, ZAST.:0"},
      {"banking engine", [](std::string& l, TVlak&) { Sloupce(l, 22, "1"); },
       kS + "Os 456" + kZaklad + ",S POSTRKEM, ZAST. 0", kS + "Os 456" + kZaklad + ",S POSTRKEM, ZAST.:0"},
      {"two engines", [](std::string&, TVlak& v) { v.PocetLokomotiv = 2; },
       kS + "Os 456" + kZaklad + ",S PŘÍPŘEŽÍ, ZAST. 0", kS + "Os 456" + kZaklad + ",S PŘÍPŘEŽÍ, ZAST.:0"},
      {"direction check cancelled", [](std::string& l, TVlak&) { Sloupce(l, 11, "!"); },
       kS + "Os 456" + kZaklad + ", ZAST. 0, ODKLON ", kS + "Os 456" + kZaklad + ", ZAST.:0, ODKLON "},
      {"tolerated delay", [](std::string&, TVlak& v) { v.ZpozdeniPripoje = 4; },
       kS + "Os 456" + kZaklad + ", ZAST. 0, TOL.ZP.:4", kS + "Os 456" + kZaklad + ", ZAST.:0"},
      {"a note", [](std::string&, TVlak& v) { v.Poznamka = "B3"; },
       kS + "Os 456" + kZaklad + ", ZAST. 0\xA8\xA8\xA8" + "Bre KOL.3", kS + "Os 456" + kZaklad + ", ZAST.:0"},
      {"a note whose letter names no station", [](std::string&, TVlak& v) { v.Poznamka = "X3"; },
       kS + "Os 456" + kZaklad + ", ZAST. 0\xA8\xA8\xA8 KOL.3", kS + "Os 456" + kZaklad + ", ZAST.:0"},
      {"through B with 'o'",
       [](std::string& l, TVlak&) {
         // Two columns are set at once: B in 17 is the station where the train reverses and C in
         // 18 is the destination. That is why the route has three names.
         Sloupce(l, 17, "BC");
         // The 'o' applies to the station in column 17, so the text names Bre and not the
         // destination.
         Sloupce(l, 38, "o");
         Sloupce(l, 44, "A0000B0502C0400");
       },
       kS + "Os 456:120 m,80 km/h,Alf-Bre-Cvk, V Bre OSA, ZAST. Bre",
       kS + "Os 456:120 m,80 km/h,Alf-Bre-Cvk, V Bre OSA, ZAST.:Bre"},
      {"handed over at B as a service train",
       [](std::string& l, TVlak&) {
         Sloupce(l, 17, "BC");
         // The '>' splits the run at B. The part up to B is shown as Sv, and the train's own kind
         // Os moves over to the new number 1457.
         Sloupce(l, 27, ">");
         Sloupce(l, 39, " 1457");
         // The time in the bracket is the departure from B: 08:00, no dwell at A, 5 minutes on the
         // way and a dwell of 2 give 8.07.
         Sloupce(l, 44, "A0000B0502C0400");
       },
       kS + "Sv 456:120 m,80 km/h,Alf-Bre/Os 1457 Cvk (8.07), ZAST. Bre",
       kS + "Sv 456:120 m,80 km/h,Alf-Bre/Os 1457 Cvk (8.07), ZAST.:Bre"},
      {"handed over at B as a train of category M",
       [](std::string& l, TVlak&) {
         Sloupce(l, 12, "Mx ");
         Sloupce(l, 17, "BC");
         // The '<' works the other way round: the first part keeps its kind Mx and the part after
         // B becomes the service train. The M of the category is carried over, which gives MSv
         // instead of Sv.
         Sloupce(l, 27, "<");
         Sloupce(l, 39, " 1457");
         Sloupce(l, 44, "A0000B0502C0400");
       },
       kS + "Mx 456:120 m,80 km/h,Alf-Bre/MSv 1457 Cvk (8.07), ZAST. Bre",
       kS + "Mx 456:120 m,80 km/h,Alf-Bre/MSv 1457 Cvk (8.07), ZAST.:Bre"},
      {"no entry station: the first stop",
       [](std::string& l, TVlak&) {
         Sloupce(l, 16, " ");
         // The small b is a station already passed, so the search for the first stop goes on to C.
         // As C is also the destination, the same name stands at both ends.
         Sloupce(l, 44, "b0000C0501");
         Sloupce(l, 18, "C");
       },
       kS + "Os 456:120 m,80 km/h,Cvk-Cvk, ZAST. 0", kS + "Os 456:120 m,80 km/h,Cvk-Cvk, ZAST.:0"},
      {"40000 and above, untimed Mn: no stops",
       [](std::string& l, TVlak&) {
         Sloupce(l, 1, "40001");
         // The time 9999 is what removes the stops of an Mn with this number; with 0800 they would
         // be listed.
         Sloupce(l, 7, "9999");
         Sloupce(l, 12, "Mn  ");
       },
       kS + "Mim.Mn 40001" + kZaklad, kS + "Mim.Mn 40001" + kZaklad},
      // The area "04" names its junction H in a route through it; an
      // edition names none, whatever its area code.
      {"a route through H in the area 04",
       [](std::string& l, TVlak&) {
         KodOblasti = "04";
         // H has a dwell of 01 but does not appear among the stops under either text. Only the
         // route differs, with BHL between the two stations in one of them.
         Sloupce(l, 44, "A0000H0501B0500");
       },
       kS + "Os 456:120 m,80 km/h,Alf-BHL-Bre, ZAST. 0", kS + "Os 456" + kZaklad + ", ZAST.:0"},
      {"a tolerated delay and a note with a delay",
       [](std::string&, TVlak& v) {
         v.ZpozdeniPripoje = 4;
         // In the expected text the literal with the \xA8 bytes is closed before "Bre". A
         // hexadecimal escape takes every hex digit that follows, so a B directly after it would
         // become part of the number.
         v.Poznamka = "B3";
         v.Zpozdeni = 1;
       },
       kS + "Os 456" + kZaklad + ", ZAST. 0, DIF.:+1, TOL.ZP.:4\xA8\xA8\xA8" + "Bre KOL.3",
       kS + "Os 456" + kZaklad + ", ZAST.:0,DIF.:+1"},
  };
  for (const Pripad& p : pripady) {
    // The row for area 04 leaves its code behind, and the rows after it expect the neutral one.
    KodOblasti = "00";
    std::string l = Zakladni();
    TVlak& v = Beh(1, l);
    p.uprav(l, v);
    // The record still holds the base line at this point. Compressing after the row's change is
    // what makes the column edits visible to SestavInfoVlaku.
    v.RadekVlaku = ZhustiRadekGVD(l);
    EXPECT_EQ(SestavInfoVlaku(1, 0, 0), Podle(p.dorvik, p.edice)) << p.popis;
  }
}

TEST_F(Info, PuvodSoupravy) {
  std::string ranni = Vlak("1234", "0730", "Os", ' ', 'C', ' ', 'S', "A0000C0500");
  // Train 1234 is in the timetable and 9999 is not, so the first two rows differ only in whether
  // the bracket with route and time can be filled.
  ZapisGVD({ranni, "; konec"});
  NactiGVD();
  StanicniKoleje[1].Popisek = "*=  456";
  // The piece is given a colour other than that of a free one before the search is made; the label
  // alone is not the whole state of an occupied track.
  KolejoveDily[1].Barva = 12;
  // The expected text for the row with the waiting set is taken from the lookup itself. The
  // assertion keeps that row from passing with an empty string on both sides.
  const std::string okno = NajdiVlakVOknech("  456");
  ASSERT_FALSE(okno.empty());
  StanicniKoleje[1].Popisek.Assign("");
  // The run-schedule record is prepared once and stays in place; the rows switch it on through
  // PocetZaznamuHDKV. It leads from train 456 to consent 1 and from there to the piece named B,
  // which gives "Z Bre".
  ZaznamyHDKV[1].Vlak = "456";
  ZaznamyHDKV[1].Cas = "0900";
  ZaznamyHDKV[1].Souhlas = 1;
  Souhlasy[1].Prvek = 4002;
  KolejoveDily[2].Jmeno = "B";

  struct Pripad {
    const char* popis;
    std::function<void(std::string&, TVlak&)> uprav;
    std::string puvod;
  } pripady[] = {
      {"a set of a train the timetable knows", [](std::string& l, TVlak&) { Sloupce(l, 31, " 1234"); },
       "1234,* (Alf-Cvk,7.30)"},
      {"a set of a train it does not know", [](std::string& l, TVlak&) { Sloupce(l, 31, " 9999"); }, "9999,*"},
      {"a set from station C", [](std::string& l, TVlak&) { Sloupce(l, 35, "C"); }, "Cvk,*"},
      {"a set going on as train 5",
       [](std::string& l, TVlak& v) {
         Sloupce(l, 35, "C");
         // Follow-up 5 reads "OD 5" here because no track label holds a set for 456. The next row
         // keeps the 5 but adds such a label, and the place found takes the place of the number.
         v.NavaznyVlak = 5;
       },
       "Cvk,* /* OD 5"},
      {"a set waiting in a window",
       [](std::string& l, TVlak& v) {
         Sloupce(l, 35, "C");
         v.NavaznyVlak = 5;
         StanicniKoleje[1].Popisek = "*=  456";
       },
       "Cvk,* /* " + okno},
      {"a set the run schedule takes over",
       [](std::string& l, TVlak& v) {
         Sloupce(l, 35, "C");
         // With follow-up 0 the run schedule is asked. The value -1 in the last row means that
         // there is no follow-up, and nothing comes after the asterisk.
         v.NavaznyVlak = 0;
         PocetZaznamuHDKV = 1;
       },
       "Cvk,* /Z Bre"},
      {"a set without locomotive going on", [](std::string& l, TVlak& v) { Sloupce(l, 29, "O"), v.NavaznyVlak = 7; },
       ",* OD 7"},
      {"no follow-up", [](std::string& l, TVlak& v) { Sloupce(l, 35, "C"), v.NavaznyVlak = -1; }, "Cvk,*"},
  };
  for (const Pripad& p : pripady) {
    std::string l = Zakladni();
    TVlak& v = Beh(1, l);
    // The label and the record count must be reset before the row's change runs, not after it.
    // Some rows set them on purpose, and what they set would otherwise spill over into the rows
    // that follow.
    StanicniKoleje[1].Popisek.Assign("");
    PocetZaznamuHDKV = 0;
    // What an earlier lookup left must not bring a bracket.
    CilovaStaniceRadku = 'C';
    p.uprav(l, v);
    v.RadekVlaku = ZhustiRadekGVD(l);
    const std::string text = SestavInfoVlaku(1, 0, 0);
    // A set without a locomotive has no direction mark, so the head is chosen by the line as the
    // row left it.
    const std::string hlava = ZnakNeboMezera(l, 29) == 'O' ? "Os 456" : kS + "Os 456";
    // The origin follows the route directly and brings its own comma where it needs one, while the
    // stops come after it unchanged.
    EXPECT_EQ(text, hlava + kZaklad + p.puvod + ", ZAST. 0") << p.popis;
  }
}

TEST_F(Info, CasPripravenostiSoupravy) {
  std::string l = Zakladni();
  Sloupce(l, 28, "F");
  Beh(1, l);
  StanicniKoleje[1].TextPrijezdu = "0915";
  KolejoveDily[1].Barva = 12;
  // The ready time needs all of it: the 'F' in column 28, the arrival text, the known track in the
  // second argument and an occupied piece. The leading zero of 0915 is dropped.
  EXPECT_EQ(SestavInfoVlaku(1, 1, 1), kS + "Os 456 (9.15)" + kZaklad + ", ZAST. 0");
  // Not on a known track, or on a free piece: no ready time.
  EXPECT_EQ(SestavInfoVlaku(1, 0, 1), kS + "Os 456" + kZaklad + ", ZAST. 0");
  // Colour 8 is that of a free piece. The arrival text is still there but no longer counts.
  KolejoveDily[1].Barva = 8;
  EXPECT_EQ(SestavInfoVlaku(1, 1, 1), kS + "Os 456" + kZaklad + ", ZAST. 0");
}

TEST_F(Info, RadekVlakuNicProNeplatnyBeh) {
  EXPECT_EQ(SestavInfoVlaku(0, 0, 0), "");
  EXPECT_EQ(SestavInfoVlaku(3, 0, 0), "");    // a free record
  EXPECT_EQ(SestavInfoVlaku(600, 0, 0), "");  // no such record
  // The 4 is an arbitrary value to watch: an invalid run must leave before touching it, and a
  // valid one sets it back to 0.
  PosledniSouhlasInfo = 4;
  ZobrazInfoVlaku(0, 0, 0, 0);
  EXPECT_EQ(PosledniSouhlasInfo, 4);
  Beh(1, Zakladni());
  ZobrazInfoVlaku(1, 0, 0, 0);
  EXPECT_EQ(PosledniSouhlasInfo, 0);
}

TEST_F(Info, TextZastavekAPrvniStanice) {
  struct Pripad {
    std::string zastavky;
    std::string text;
  } pripady[] = {
      {"", "0"},
      {"A0000C0501", "0"},
      {"A0001B0500C0100", "Alf"},            // dwell 0 at B and the destination C do not count
      {"a0003B0002Z0001A0002C0100", "Bre,Alf"},  // passed stations and 'Z' do not count
  };
  for (const Pripad& p : pripady) {
    // Only the itinerary varies from row to row; C stays the destination, so its dwell of 01 in
    // the second row does not make it a stop.
    std::string l = Vlak("456", "0800", "Os", 'A', 'C', ' ', 'S', p.zastavky);
    EXPECT_EQ(RozeberZastavkyVlaku(ZhustiRadekGVD(l)), p.text) << p.zastavky;
  }
  // In the compressed form a stop takes three bytes instead of five columns. The length is given
  // explicitly because the data contain a zero byte, at which a plain literal would end.
  EXPECT_EQ(NajdiPrvniStanici(std::string("a\1\1b\1\1C\1\0", 9)), 'C');
  // Without a capital letter, or with an empty itinerary, the answer is 'Z'. The same letter is
  // skipped as a stop in the table above.
  EXPECT_EQ(NajdiPrvniStanici(std::string("a\1\1b\1\1", 6)), 'Z');
  EXPECT_EQ(NajdiPrvniStanici(""), 'Z');
}

INSTANTIATE_TEST_SUITE_P(Sestaveni, RadekVlaku, ::testing::ValuesIn(kProfilySestaveni), JmenoProfilu());

}  // namespace
