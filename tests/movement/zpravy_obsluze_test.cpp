// The operator message list and the departure notices.
#include "movement/zpravy_obsluze.h"

#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "movement/kroky.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/timetable/oblast_vlaku.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Radek;

class ZpravyObsluhy : public OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    adresar_.Zapis("zv6.wav", "RIFF");
    PocetRadkuLisy = 7;
    for (long i = 1; i <= 7; ++i) {
      PolozkyLisy[i].X = uint16_t(400 + 50 * i);
      PolozkyLisy[i].Sirka = 40;
    }
    PolozkyLisy[7].Titulek = "ZPRAVY";
    Ted("1000");
  }
};

TEST_F(ZpravyObsluhy, SestRadkuSCasemPakSeRoluje) {
  for (int i = 1; i <= 7; ++i) PridejZpravu("ZPRAVA " + std::to_string(i));
  EXPECT_EQ(ZpravyObsluze[1], "10:00:00 ZPRAVA 2");
  EXPECT_EQ(ZpravyObsluze[6], "10:00:00 ZPRAVA 7");
  EXPECT_EQ(DalsiRadekZprav, 7);
  EXPECT_EQ(plat::app::PlayedSounds().size(), 7u);
  // Sixty characters with the time: the text loses its last nine.
  PridejZpravu(std::string(60, 'x'));
  EXPECT_EQ(ZpravyObsluze[6], "10:00:00 " + std::string(51, 'x'));
  // A damaged saved situation's next line counts as a full list.
  DalsiRadekZprav = 0;
  PridejZpravu("DALSI");
  EXPECT_EQ(ZpravyObsluze[6], "10:00:00 DALSI");
}

TEST_F(ZpravyObsluhy, NovaZpravaRozsvitiZalozkuNeboPrekresliStranku) {
  PridejZpravu("PRVNI");
  EXPECT_EQ(NovaZprava, 1);
  // The caption of tab 7 in white.
  int bile = 0;
  for (int y = 68; y < 78; ++y)
    for (int x = PolozkyLisy[7].X + 5; x < PolozkyLisy[7].X + 45; ++x) bile += BarvaBodu(x, y) == 15;
  EXPECT_GT(bile, 20);
  VybranaZalozka = 7;
  NovaZprava = 0;
  PridejZpravu("DRUHA");
  EXPECT_EQ(NovaZprava, 0);
}

TEST_F(ZpravyObsluhy, OdjezdovaOznameni15A10Minut) {
  // Run 1 stands on A1 (occupied), due to leave A at 10:20.
  Vlaky[1].RadekVlaku = (Radek(" 5101 1000 Os").substr(0, 43) + std::string{'A', 18, 2}).substr(0, 110);
  Vlaky[1].PismenoStanice = 'A';
  StanicniKoleje[1].Popisek = "#=00001@";
  KolejoveDily[1].Barva = 12;
  const auto v = [](const char* hhmm) {
    Ted(hhmm);
    KontrolujOdjezdy();
  };
  v("1005");
  EXPECT_EQ(DalsiRadekZprav, 2);
  EXPECT_EQ(ZpravyObsluze[1], "10:05:00 15 MIN. DO ODJ.VL.5101 ZE ST.Alf. SV NA KOL.1");
  v("1006");
  v("1009");
  EXPECT_EQ(DalsiRadekZprav, 2);
  v("1010");
  EXPECT_EQ(ZpravyObsluze[2], "10:10:00 10 MIN. DO ODJ.VL.5101 ZE ST.Alf. SV NA KOL.1");
  v("1011");
  v("1012");
  EXPECT_EQ(DalsiRadekZprav, 3);
  // A window whose piece is not occupied gives none.
  KolejoveDily[1].Barva = 8;
  v("1005");
  EXPECT_EQ(DalsiRadekZprav, 3);
  // A run with no departure at the track's station gives none.
  KolejoveDily[1].Barva = 12;
  Vlaky[1].RadekVlaku = (Radek(" 5101 1000 Os").substr(0, 43) + std::string{'B', 18, 2}).substr(0, 110);
  v("2345");
  v("2350");
  EXPECT_EQ(DalsiRadekZprav, 3);
}

TEST_F(ZpravyObsluhy, DvaBehyVJednomPopisuANeplatnySlot) {
  for (long i : {1, 2})
    Vlaky[i].RadekVlaku = (Radek(" 510" + std::to_string(i) + " 1000 Os").substr(0, 43) + std::string{'A', 15, 0}).substr(0, 110);
  StanicniKoleje[1].Popisek = "#=00001@#=00002@#=00400";
  KolejoveDily[1].Barva = 12;
  Ted("1000");
  KontrolujOdjezd(5001);
  EXPECT_EQ(DalsiRadekZprav, 3);
  EXPECT_EQ(ZpravyObsluze[2], "10:00:00 15 MIN. DO ODJ.VL.5102. SV NA KOL.1");
}

}  // namespace
