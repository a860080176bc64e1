// The start picture of the sample area: the program started on a Monday at
// 23:58 with the seed 2, every start state asked for on the settings panel
// (parked repair cars, possessions of station tracks and of lines, both
// "auto") and extra trains at the highest frequency, 8.
//
// The list follows the sample timetable and topology. Trains that entered
// 2 to 199 minutes ago, from 20:39 to 23:56: 1203, 45118, 5117 and 5118
// left their last station more than 20 minutes ago and are gone. 5119
// reaches Vidly at 23:56, where it runs on as 5120 (no line of 5120 has an
// entry of its own, so its line is rewritten to 5120, taken over at Vidly
// with its column 37, S); it left at 23:57, a minute ago, and its last stop
// examined is Vidly. 45119 (Vidly 23:47) and 71121 (Vidly 23:57) stand at
// Vidly too. The first pass takes numbers below 1600, the second 5120, the
// third 45119 and then 71121; a train of direction S tries the tracks
// ending in 1, 3, 5, 7, 2, 4: 5120 on B1, 45119 on B3, 71121 on B2. Every
// one found a track, so no train runs on a line. Each waits there for its
// departure, its window framed by the countdown: 5120 its own at 23:59,
// 45119 and 71121, which run through Vidly without a stop, three minutes
// from the start, as a freight train made ready on its track.
//
// Then the stations, Modrava first. Its tracks run from index 1 to 10 (its
// track 4a comes last in the topology), so its draws span Vidly's tracks
// too. Repair cars: only B1a may hold them, and the draws of the seed end
// before they reach it, so Modrava may get a possession: only A3 may be
// closed, for 1 to 10 hours, and the seed gives 5. Extra trains (up to 15
// placed in all): every line of the pool runs between Lesná and Zálesí and
// stops at Modrava, so none fits A4 or A4a, which serve only Modrava and
// Lesná; of the lines the seed draws, 71904 (direction S) takes A1 and
// 45902 (direction L) A2, and the rest find A1 and A2 taken and A3 closed.
// Vidly: this time the draws for repair cars end before they reach B1a,
// and no track of Vidly may be closed. Its only free track is B4, which
// 60903 (direction S) takes; 81901 and 41905 find no track. The line
// possession: line tracks 1 to 4 may be chosen (track 5 has no direction
// mark, the twin record 6 lies outside the drawing); the seed gives track
// 3, from 35 minutes ahead, for three hours.
// The sample area has no window 7 for the fixed waiting set of area "00".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../reference.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "interlocking/stav.h"
#include "panel/kresleni.h"
#include "panel/prekresleni.h"
#include "platform/bmp.h"
#include "platform/drive.h"
#include "tests/ui/telvo_fixture.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"
#include "ui/telvo.h"

namespace {

namespace fs = std::filesystem;

class Start00 : public telvotest::TelvoBehTest {
 protected:
  Start00() : TelvoBehTest("2") {}
  void SetUp() override {
    TelvoBehTest::SetUp();
    ::setenv("SIM_START", "2026-03-02 23:58:00", 1);
    adresar_.Zapis("DATA__00/Nast00.txt", "ry=1\r\nfr=8\r\nzv=0\r\n");
  }
  // The settings panel's script: repair cars on, possessions of station
  // tracks and of lines "auto", then "Start"; the places are taken from a
  // form of their own, its panel placed as the start-up places it.
  static std::vector<std::string> Volby() {
    plat::app::InitForTests();
    TTelvo f;
    f.Panel1.SetLeft(400 - f.Panel1.Width() / 2);
    f.Panel1.SetTop(8);
    std::vector<std::string> v = {"click " + Stred(f.CheckBox3), "wait 100"};
    for (const plat::Control* c : {&f.ComboBox2, &f.ComboBox3})
      v.insert(v.end(), {"click " + Stred(*c), "wait 100", "key UP", "key UP", "key DOWN", "key ENTER", "wait 100"});
    v.push_back("click " + Stred(f.Button1));
    return v;
  }
};

TEST_F(Start00, ObrazStartuJeSeznamemZRucnihoVypoctu) {
  Spust();
  Klikni(Telvo->CheckBox3);
  Telvo->ComboBox2.SetItemIndex(1);
  Telvo->ComboBox3.SetItemIndex(1);
  Klikni(Telvo->Button1);
  plat::drive::Wait(100);
  ASSERT_EQ(CekaNaStart, 0);
  ASSERT_EQ(Nastaveni[NastCetnostMimoradnych], 8);

  // Track, train on it (number), label, occupied length, colour of its
  // piece: red where something stands, 14 for the closed A3, grey for the
  // free A4 (A4a shares its piece) and B1a.
  const struct {
    const char* kolej;
    const char* vlak;
    const char* popisek;
    int32_t delka;
    uint8_t barva;
  } koleje[] = {
      {"A1", "71904", "@", 2, 12}, {"A2", "45902", "@", 45, 12}, {"A3", "", "", 0, 14},     {"A4", "", "", 0, 8},
      {"B1", " 5120", "@", 8, 12}, {"B1a", "", "", 0, 8},         {"B2", "71121", "@", 2, 12}, {"B3", "45119", "@", 45, 12},
      {"B4", "60903", "@", 2, 12}, {"A4a", "", "", 0, 8},
  };
  ASSERT_EQ(StanicniKoleje.Pocet(), long(std::size(koleje)));
  for (long i = 1; i <= StanicniKoleje.Pocet(); ++i) {
    const auto& ocekavana = koleje[i - 1];
    const TStanicniKolej& k = StanicniKoleje[i];
    SCOPED_TRACE(ocekavana.kolej);
    EXPECT_EQ(k.Jmeno.view(), ocekavana.kolej);
    EXPECT_EQ(k.Vlak == 0 ? "" : std::string(Vlaky[k.Vlak].RadekVlaku.view().substr(0, 5)), ocekavana.vlak);
    EXPECT_EQ(k.Popisek.view(), ocekavana.popisek);
    EXPECT_EQ(k.ObsazenaDelka, ocekavana.delka);
    if (k.Vlak != 0) {
      EXPECT_EQ(Vlaky[k.Vlak].Poloha, 5000 + i);
    }
    EXPECT_EQ(KolejoveDily[DejPrvekKoleje(i)].Barva, ocekavana.barva);
  }
  EXPECT_EQ(PocetUmistenych, 6);
  EXPECT_FALSE(JeVlakVOblasti("81901"));
  EXPECT_FALSE(JeVlakVOblasti("41905"));
  // 5120 runs on from Vidly, toward Zálesí.
  EXPECT_EQ(Vlaky[StanicniKoleje[5].Vlak].RadekVlaku.view().substr(15, 1), "B");
  EXPECT_EQ(Vlaky[StanicniKoleje[5].Vlak].RadekVlaku.view().substr(22, 1), "S");

  // The possession of A3 from the start until 04:58; only A3 is closed.
  const int32_t start = StanicniKoleje[5].CasPrijezdu;
  for (long i = 1; i <= StanicniKoleje.Pocet(); ++i)
    EXPECT_EQ((KolejoveDily[DejPrvekKoleje(i)].Priznaky & 0x0800) != 0, i == 3) << StanicniKoleje[i].Jmeno.view();
  EXPECT_EQ(StanicniKoleje[3].CasPrijezdu, start + 5 * 36000);
  EXPECT_EQ(StanicniKoleje[3].TextCasu.view().substr(0, 4), "0458");

  // Every window shows what the full redraw shows.
  const auto okno = [](const TStanicniKolej& k) {
    std::vector<uint8_t> body;
    for (int y = k.Y - 3; y <= k.Y + 5; ++y)
      for (int x = k.X; x <= k.X + 30; ++x) body.push_back(BarvaBodu(x, y));
    return body;
  };
  std::vector<std::vector<uint8_t>> poStartu;
  for (const TStanicniKolej& k : StanicniKoleje) poStartu.push_back(okno(k));
  PrekresliPanel(1);
  for (long i = 1; i <= StanicniKoleje.Pocet(); ++i)
    EXPECT_EQ(poStartu[size_t(i - 1)], okno(StanicniKoleje[i])) << StanicniKoleje[i].Jmeno.view();

  // No train on a line, the possession of line track 3 planned.
  for (const TUsek& u : Useky) EXPECT_EQ(u.Vlak, 0);
  for (const TTratovaKolej& t : TratoveKoleje) EXPECT_EQ(t.PocetVlaku, 0);
  EXPECT_EQ(VylukaTrat, 3);
  EXPECT_EQ(VylukaZacatek, start + 15000 + 2 * 3000);
  EXPECT_EQ(VylukaDelka, 3 * 36000);
  EXPECT_EQ(VylukaStav, 0);
}

// The same start in a script run: its shot right after "Start" is the
// reference picture, checked by eye against the list above.
TEST_F(Start00, SnimekPoStartuJakoReference) {
  std::vector<std::string> skript = {"wait 20000"};
  for (const std::string& radek : Volby()) skript.push_back(radek);
  skript.insert(skript.end(), {"wait 100", "shot start.bmp", "close"});
  ASSERT_EQ(Prehraj(skript), 0);
  plat::Canvas obraz;
  ASSERT_TRUE(plat::LoadBmp((adresar_.Cesta() / "start.bmp").string(), obraz));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(obraz, fs::path(SIM_TEST_DIR) / "lifecycle" / "reference" / "start00.bmp",
                                       zapsano));
  if (zapsano) GTEST_SKIP() << "the picture written as the reference";
}

}  // namespace
