// The editions' run schedule: a record places its set or load even for a
// train already awaited or already running, once in its minute; a record
// whose track is not free waits for it.
#include <gtest/gtest.h>

#include <string>

#include "core/denik.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/stav.h"
#include "oblast_vlaku_edice.h"
#include "panel/hlaseni.h"
#include "panel/stav.h"
#include "timetable/hdkv.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"
#include "tests/obsah_souboru.h"
#include "tests/panel/platno_pomoc.h"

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

// A record whose track is not free (another train stands on its own
// track, or a train route is set into the track beside its signal) waits
// half an hour from its minute, tried again every second without drawing a
// random number: what it makes comes once the track is free. Its track
// still not free then, it makes nothing, and the message line, the operator
// messages and the diary say so once, naming the track and the train that
// holds it.
TEST_P(HDKVEdice, ZaznamNaNevolnouKolejCekaPulHodinyAPakToRekne) {
  const struct {
    const char* zaznam;
    bool cesta;           // a train route set into A1, else 5101 stands there
    const char* uvolnena;  // the minute A1 is free again, none: never
    const char* radek;    // what is said at 06:31
  } pripady[] = {
      {"/0600,5103,,1001,0,1\n", false, nullptr, "VE ST.Alf NA KOL.1 NEPŘISTAVENA SV PRO VL.5103, KOLEJ OBSAZENA VL.5101"},
      {"/0600,5101,,1001,0,0\n", true, nullptr, "VE ST.Alf NA KOL.1 NEPŘISTAVENA LOK. PRO VL.5101, KOLEJ OBSAZENA"},
      {"/0600,5103,,1001,0,1\n", false, "0612", nullptr},
      {"/0600,5101,,1001,0,0\n", true, "0630", nullptr},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::string(p.zaznam) + (p.uvolnena ? p.uvolnena : "never"));
    TearDown();
    SetUp();
    ZahajDenik();
    ASSERT_EQ(DenikOtevren, 1);
    NactiHDKVZTextu(p.zaznam);
    TStanicniKolej& a1 = StanicniKoleje[1];
    TKolejovyDil& dil = KolejoveDily[DejPrvekKoleje(1)];
    long stoji = 0;
    if (p.cesta) {
      dil.Barva = 10;
    } else {
      std::string radek = Vlak("5101", "0620", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600");
      stoji = ZaradAktivniVlak(radek);
      ASSERT_NE(stoji, 0);
      a1.Vlak = uint16_t(stoji);
    }
    UkazatelHDKV = 1;
    uint32_t semeno = 0;
    for (int m = 0; m <= 40; ++m) {
      const std::string cas = "06" + std::string(m < 10 ? "0" : "") + std::to_string(m);
      if (p.uvolnena && cas == p.uvolnena) {
        dil.Barva = 8;
        a1.Vlak = 0;
        if (stoji != 0) VynulujVlak(stoji);
      }
      for (int s = 0; s < 2; ++s) {
        Ted(cas, 40000 + 600 * m + 10 * s);
        ZpracujHDKV();
        if (m == 0 && s == 0) semeno = RandSeed;
        // Said on the message line, which holds it for a minute.
        if (p.radek && m == 31 && s == 0) {
          EXPECT_EQ(KonecHlaseni, SimulacniCas + 600);
          EXPECT_TRUE(panel_test::JakoKresba(0, 566, int(ZacatekZprav) - 1, 587, [&] { Hlaseni(p.radek, 1); }));
        }
      }
      if (!p.uvolnena || cas < p.uvolnena) {
        EXPECT_EQ(RandSeed, semeno) << cas << ": a retry draws nothing";
      }
    }
    const bool prislo = p.cesta ? a1.Popisek.view() == "*= 5101" : a1.Popisek.view().substr(0, 2) == "#=";
    EXPECT_EQ(prislo, p.uvolnena != nullptr) << a1.Popisek.str();
    EXPECT_TRUE(CekajiciZaznamyHDKV.empty());
    UzavriDenik();
    const std::string denik = ObsahSouboru("denik.txt");
    if (!p.radek) {
      EXPECT_EQ(denik.find("NEPRISTAVENA"), std::string::npos) << denik;
      continue;
    }
    EXPECT_NE(denik.find("06:31:00>" + BezDiakritiky(p.radek) + "\r\n"), std::string::npos) << denik;
    EXPECT_EQ(denik.find("NEPRISTAVENA"), denik.rfind("NEPRISTAVENA")) << denik;
    // The operator messages hold it after the time, cut at 60 characters.
    int vPrehledu = 0;
    for (const auto& z : ZpravyObsluze) vPrehledu += z.view() == Kopiruj("06:31:00 " + std::string(p.radek), 1, 60);
    EXPECT_EQ(vPrehledu, 1);
  }
}

// A record whose own train already stands on its track makes nothing and
// says nothing: it does not wait.
TEST_P(HDKVEdice, ZaznamVlakuKteryUzStojiNaKolejiNicNerekne) {
  ZahajDenik();
  NactiHDKVZTextu("/0610,5103,,1001,0,1\n");
  std::string radek = Vlak("5103", "0630", "Os", 'A', 'B', ' ', 'S', "A0301B0401");
  const long stoji = ZaradAktivniVlak(radek);
  ASSERT_NE(stoji, 0);
  StanicniKoleje[1].Vlak = uint16_t(stoji);
  UkazatelHDKV = 1;
  Ted("0610", 41200);
  ZpracujHDKV();
  EXPECT_TRUE(CekajiciZaznamyHDKV.empty());
  UzavriDenik();
  EXPECT_EQ(ObsahSouboru("denik.txt").find("NEPRISTAVENA"), std::string::npos);
}

// Midnight keeps the records that wait: their half hour counts from their
// own minute, across the new day's pointer.
TEST_P(HDKVEdice, CekajiciZaznamPrekonaPulnoc) {
  NactiHDKVZTextu("/2350,5101,,1001,0,0\n");
  TKolejovyDil& dil = KolejoveDily[DejPrvekKoleje(1)];
  dil.Barva = 10;
  UkazatelHDKV = 1;
  Ted("2350", 40000);
  ZpracujHDKV();
  ASSERT_EQ(CekajiciZaznamyHDKV.size(), 1u);
  Ted("0000", 46000);
  NastavUkazatelHDKV();
  ZpracujHDKV();
  EXPECT_EQ(CekajiciZaznamyHDKV.size(), 1u);
  dil.Barva = 8;
  Ted("0005", 46300);
  ZpracujHDKV();
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "*= 5101");
  EXPECT_TRUE(CekajiciZaznamyHDKV.empty());
}

PRO_KAZDOU_EDICI(HDKVEdice);

}  // namespace
