// Paths of sets and engines on station tracks: a set given a train by
// number, an engine sent by a path template towards a clicked station.
#include "timetable/trasy.h"

#include <gtest/gtest.h>

#include <string>

#include "../panel/platno_pomoc.h"
#include "core/vlaky.h"
#include "oblast_vlaku.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "timetable/cas.h"
#include "timetable/index.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Vlak;

class Trasy : public OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    ZacatekZprav = 400;
    // Two timed trains, one extra train, then the templates: two from A
    // towards B (the first also on to C) and one from B to A.
    ZapisGVD({Vlak("5101", "0420", "Os", 'A', 'C', ' ', 'S', "A0301B0401C0600"),
              Vlak("5103", "0500", "Os", 'A', 'B', ' ', 'S', "A0301B0401"),
              Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310B0405", "17", "35"),
              Vlak("72001", "9999", "Lv", ' ', 'C', ' ', 'S', "A0200B0502C0301", "22", "02"),
              Vlak("72003", "9999", "Lv", ' ', 'B', ' ', 'S', "A0000B0400", "22", "02"),
              Vlak("72002", "9999", "Lv", ' ', 'A', ' ', 'L', "B0000A0400", "22", "02"), "; konec"});
    Ted("1200", 40000);
    NactiGVD();
  }
  // Asks for the path of the engine on track k towards station cil.
  static void Pozadej(uint16_t k, char cil) {
    PozadavekTrasy = k;
    CekaNaCilTrasy = 1;
    NajdiTrasu(k, cil);
  }
  // Takes the engine off track k again.
  static void Uvolni(uint16_t k) {
    VynulujVlak(StanicniKoleje[k].Vlak);
    StanicniKoleje[k].Vlak = 0;
    StanicniKoleje[k].Popisek = "";
  }
  static std::string Cislo(long vlak) { return std::string(Vlaky[vlak].RadekVlaku.view().substr(0, 5)); }
  // The message log shows exactly these lines.
  static ::testing::AssertionResult Zpravy(std::vector<std::string> radky) {
    return panel_test::JakoKresba(400, 566, 799, 599, [&] {
      Obdelnik(400, 566, 799, 599, 4);
      for (size_t i = 0; i < radky.size(); ++i) Text(410, 568 + 10 * int(i), 15, radky[i], "spec8");
    });
  }
};

TEST_F(Trasy, VlakPodleCislaStojiNaKolejiVeStavuF2) {
  TrasujVlak(2, " 5101", 'B');
  const long v = StanicniKoleje[2].Vlak;
  ASSERT_GT(v, 0);
  EXPECT_EQ(Cislo(v), " 5101");
  EXPECT_EQ(Vlaky[v].RadekVlaku.view().substr(27, 2), "F2");
  EXPECT_EQ(StanicniKoleje[2].Popisek.view(), "@");
  EXPECT_EQ(StanicniKoleje[2].TextOdjezdu.view(), "1202");
}

TEST_F(Trasy, VlakKteryVeStaniciNestaviJenOhlasiOdkudJeTrasovan) {
  TrasujVlak(1, " 5103", 'C');
  EXPECT_EQ(StanicniKoleje[1].Vlak, 0);
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty());
  EXPECT_TRUE(Zpravy({"VL.5103 JE TRASOVÁN ZE ST.Alf"}));
}

TEST_F(Trasy, SablonaDrziSkupinyStaniceACileAOstatniZahodi) {
  Pozadej(1, 'B');
  const long v = StanicniKoleje[1].Vlak;
  ASSERT_GT(v, 0);
  const std::string r(Vlaky[v].RadekVlaku.view());
  EXPECT_EQ(r.substr(0, 5), "72001");
  EXPECT_EQ(r[17], 'B') << "the target becomes the destination";
  EXPECT_EQ(r.substr(27, 2), "F2");
  EXPECT_EQ(r.substr(43, 6), std::string("A\x02\x00" "B\x05\x02", 6));
  EXPECT_EQ(r.substr(49, 3), "   ") << "the group of C is dropped";
  EXPECT_EQ(Vlaky[v].Poloha, 5001);
  EXPECT_EQ(Vlaky[v].PismenoStanice, 'A');
  EXPECT_EQ(PozadavekTrasy, 0);
  EXPECT_EQ(CekaNaCilTrasy, 0);
}

TEST_F(Trasy, OtocnyUkazatelStridaSablony) {
  const char* ocekavane[] = {"72001", "72003", "72001"};
  for (const char* cislo : ocekavane) {
    Pozadej(1, 'B');
    ASSERT_GT(StanicniKoleje[1].Vlak, 0);
    EXPECT_EQ(Cislo(StanicniKoleje[1].Vlak), cislo);
    Uvolni(1);
  }
}

TEST_F(Trasy, CilSeZavinacemVedeKObsluhujiciStanici) {
  Stanice[3].Spojeni = "@B";
  Pozadej(1, 'C');
  ASSERT_GT(StanicniKoleje[1].Vlak, 0);
  EXPECT_EQ(Vlaky[StanicniKoleje[1].Vlak].RadekVlaku.view()[17], 'B');
}

TEST_F(Trasy, BezVhodneSablonyOhlasiAZrusiPozadavek) {
  // No template leads from A to A.
  Pozadej(1, 'A');
  EXPECT_EQ(StanicniKoleje[1].Vlak, 0);
  EXPECT_TRUE(Zpravy({"VHODNÁ TRASA NEBYLA NALEZENA."}));
  EXPECT_EQ(PozadavekTrasy, 0);
  EXPECT_EQ(CekaNaCilTrasy, 0);
}

TEST_F(Trasy, BezVolnehoBehuSeKolejeNedotkne) {
  for (long i = 1; i <= PocetZaznamuVlaku(); ++i) Vlaky[i].RadekVlaku = "x";
  StanicniKoleje[1].Popisek = "*= 5101";
  Pozadej(1, 'B');
  EXPECT_EQ(StanicniKoleje[1].Vlak, 0);
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "*= 5101");
  EXPECT_EQ(PozadavekTrasy, 0);
}

}  // namespace
