// The editions' run schedule: a record places its set or load even for a
// train already awaited or already running, once in its minute.
#include <gtest/gtest.h>

#include <string>

#include "core/denik.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "oblast_vlaku_edice.h"
#include "timetable/hdkv.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"
#include "tests/obsah_souboru.h"

namespace {

using oblastvlaku::OblastVlakuEdice;
using oblastvlaku::Vlak;

class HDKVEdice : public OblastVlakuEdice {
 protected:
  void SetUp() override {
    OblastVlakuEdice::SetUp();
    // Signal AS faces S with track A1 behind it and A1's piece in front.
    HlavniNavestidla[1].Sousede[0] = 5001;
    HlavniNavestidla[1].Sousede[1] = 4001;
    for (long k = 1; k <= 2; ++k) KolejoveDily[k].Delka = 30;
    KolejoveDily[2].PriznakyDilu = 0x02;
    ZapisGVD({Vlak("5101", "0620", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600"),
              Vlak("5103", "0630", "Os", 'A', 'B', ' ', 'S', "A0301B0401"),
              Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310B0405")});
    Ted("0500", 40000);
    NactiGVD();
  }
};

TEST_P(HDKVEdice, ZaznamUmistiIProVlakNaKteryUzCekaSouprava) {
  NactiHDKVZTextu("/0600,5101,,1001,0,0\n");
  StanicniKoleje[2].Popisek = "*= 5101";
  UkazatelHDKV = 1;
  Ted("0600", 40000);
  ZpracujHDKV();
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "*= 5101");
  EXPECT_EQ(KolejoveDily[1].Barva, 12);
}

TEST_P(HDKVEdice, ZatezNaKolejIProVlakKteryUzJede) {
  NactiHDKVZTextu("/0600,5103,,1001,0,2\n");
  // A run of 5103 exists, though not in the area.
  Vlaky[9].RadekVlaku = Vlak("5103", "0630", "Os", 'A', 'B', ' ', 'S', "A0301B0401").substr(0, 110);
  UkazatelHDKV = 1;
  Ted("0600", 40000);
  ZpracujHDKV();
  ASSERT_NE(StanicniKoleje[2].Vlak, 0);
  const TVlak& v = Vlaky[StanicniKoleje[2].Vlak];
  EXPECT_EQ(v.RadekVlaku.view().substr(0, 5), " 5103");
  EXPECT_EQ(v.RadekVlaku.view().substr(27, 2), "FO");
}

// A schedule of one record comes back to it every second of its minute: the
// set is made once, and again on the next day.
TEST_P(HDKVEdice, SoupravaJedinehoZaznamuJednouZaMinutu) {
  auto behu = [] {
    int n = 0;
    for (long v = 1; v <= PocetZaznamuVlaku(); ++v) n += Vlaky[v].RadekVlaku.view().substr(0, 5) == " 5103";
    return n;
  };
  NactiHDKVZTextu("/0600,5103,,1001,0,1\n");
  NastavUkazatelHDKV();
  for (int s = 0; s < 60; ++s) {
    Ted("0600", 40000 + s * 10);
    ZpracujHDKV();
  }
  EXPECT_EQ(behu(), 1);
  EXPECT_EQ(StanicniKoleje[1].Popisek.size(), 7u) << StanicniKoleje[1].Popisek.str();
  EXPECT_EQ(StanicniKoleje[1].Popisek.view().substr(0, 2), "#=");

  // The next day.
  StanicniKoleje[1].Popisek = "";
  Ted("0500", 50000);
  NastavUkazatelHDKV();
  Ted("0600", 51000);
  ZpracujHDKV();
  EXPECT_EQ(behu(), 2);
}

// A record whose station track holds another train makes nothing and is
// not tried again; the diary says so in one line, naming the train and the
// track. A record whose own train already stands there says nothing.
TEST_P(HDKVEdice, ZaznamNaObsazenouKolejZapiseDoDeniku) {
  ZahajDenik();
  ASSERT_EQ(DenikOtevren, 1);
  NactiHDKVZTextu("/0600,5103,,1001,0,1\n/0610,5103,,1001,0,1\n");
  std::string radek = Vlak("5101", "0620", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600");
  const long stoji = ZaradAktivniVlak(radek);
  ASSERT_NE(stoji, 0);
  StanicniKoleje[1].Vlak = uint16_t(stoji);
  UkazatelHDKV = 1;
  Ted("0600", 40000);
  ZpracujHDKV();
  Ted("0601", 40600);
  ZpracujHDKV();
  EXPECT_EQ(UkazatelHDKV, 2);
  EXPECT_EQ(StanicniKoleje[1].Vlak, stoji);
  EXPECT_FALSE(JeVlakAktivni(" 5103", 0));

  // The train of the record on its track: nothing more to say.
  StanicniKoleje[1].Vlak = 0;
  Vlaky[stoji].RadekVlaku = Vlak("5103", "0630", "Os", 'A', 'B', ' ', 'S', "A0301B0401").substr(0, 110);
  StanicniKoleje[1].Vlak = uint16_t(stoji);
  Ted("0610", 41200);
  ZpracujHDKV();
  UzavriDenik();

  const std::string denik = ObsahSouboru("denik.txt");
  const std::string radekDeniku = "06:00:00>VE ST.Alf NA KOL.1 NEPRISTAVENA SV PRO VL.5103, KOLEJ OBSAZENA VL.5101\r\n";
  EXPECT_NE(denik.find(radekDeniku), std::string::npos) << denik;
  EXPECT_EQ(denik.find("NEPRISTAVENA"), denik.rfind("NEPRISTAVENA")) << denik;
}

PRO_KAZDOU_EDICI(HDKVEdice);

}  // namespace
