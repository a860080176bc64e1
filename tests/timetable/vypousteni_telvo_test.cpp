// The editions' release of trains: a train offered at a consent box is not
// tested again for running already, the run keeps no note, the untimed
// 7xxxx lines of area 3 are mostly refused.
#include <gtest/gtest.h>

#include <string>

#include "core/stav.h"
#include "core/vlaky.h"
#include "oblast_vlaku_edice.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"

namespace {

using oblastvlaku::OblastVlakuEdice;
using oblastvlaku::PrehravanyLos;
using oblastvlaku::Vlak;

class VypousteniEdice : public OblastVlakuEdice {
 protected:
  void SetUp() override {
    OblastVlakuEdice::SetUp();
    MaxZpozdeniVstupu = 0;
    IntervalMimoradnych = 3000;
  }
};

TEST_P(VypousteniEdice, SouhlasDostaneVlakIKdyzUzJede) {
  const auto z = [](const char* cislo, const char* cas) { return Vlak(cislo, cas, "Os", 'C', 'A', ' ', 'L', "B0601A0401"); };
  ZapisGVD({z("102", "1000"), z("104", "1001"), Vlak("45902", "9999", "Pn", 'C', 'A', ' ', 'L', "B0600A0400")});
  Ted("0955", 5000);
  NactiGVD();
  CasPoslednihoVypusteni = SimulacniCas;
  // Runs of the same numbers exist, but neither is in the area.
  Vlaky[7].RadekVlaku = z("102", "1000").substr(0, 110);
  Vlaky[8].RadekVlaku = Vlak("45902", "9999", "Pn", 'C', 'A', ' ', 'L', "B0600A0400").substr(0, 110);
  VypustVlakyDleGVD();
  EXPECT_EQ(Souhlasy[1].Fronta[0], 0) << "offered by its day-list position";
  EXPECT_EQ(UkazatelVypousteni, 1);
  // An extra train likewise, into the box's first place.
  Souhlasy[1].Fronta[0] = -1;
  Ted("0955", 9000);
  UkazatelVypousteni = 0;
  RadekVypousteni = "";
  VlakyDne[0].Cas = "1200";
  VypustVlakyDleGVD();
  EXPECT_EQ(Souhlasy[1].Fronta[0], 2) << "the record number of the extra train";
  EXPECT_EQ(CasPoslednihoVypusteni, 9000);
}

TEST_P(VypousteniEdice, NaTratBezSouhlasuJenVlakKteryJesteNejede) {
  const std::string r = Vlak("5101", "1000", "Os", 'A', 'B', ' ', 'S', "A0301");
  ZapisGVD({r, Vlak("5103", "1030", "Os", 'A', 'B', ' ', 'S', "A0301"), Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310")});
  Ted("0955", 4000);
  NactiGVD();
  CasPoslednihoVypusteni = SimulacniCas;
  Vlaky[7].RadekVlaku = r.substr(0, 110);
  VypustVlakyDleGVD();
  EXPECT_EQ(Useky[1].Vlak, 0);
  EXPECT_EQ(UkazatelVypousteni, 1) << "the running train is passed over";
}

TEST_P(VypousteniEdice, BehBezPoznamkySDruhouRychlosti100) {
  Ted("1000");
  const std::string r = Vlak("5103", "0530", "R", 'A', 'B', ' ', 'S', "A0301B0401");
  ZapisGVD({r});
  NactiGVD();
  PoznamkaRadku = "posila";
  const long beh = ZaradAktivniVlak(r);
  ASSERT_EQ(beh, 1);
  EXPECT_EQ(Vlaky[1].Poznamka, "");
  EXPECT_EQ(Vlaky[1].Rezerva1, 100);
  EXPECT_EQ(Vlaky[1].RadekVlaku.view().substr(0, 10), " 5103 0530");
  EXPECT_EQ(PoznamkaRadku, "");
}

// An untimed 7xxxx extra train: area 3 refuses it when the draw below 10
// after the pool's draw is below 8; TELVO-9 never does.
TEST_P(VypousteniEdice, NecasovaneSedmickyOdmitaJenOblast3) {
  ZapisGVD({Vlak("71904", "9999", "Lv", 'A', 'B', ' ', 'S', "A0300", "22", "02")});
  Ted("1000", 4000);
  NactiGVD();
  int odmitnuto = 0, ocekavano = 0;
  for (uint32_t semeno = 1; semeno <= 60; ++semeno) {
    VynulujVlak(1);
    TratoveKoleje[1].PocetVlaku = 0;
    Useky[1].Barva = 8;
    PouziteNahodneVlaky = "9999.";
    CasPoslednihoVypusteni = -3000;
    PrehravanyLos los(semeno);
    los(1);
    if (!JeTelvo9() && los(10) < 8) ++ocekavano;
    RandSeed = semeno;
    VypustVlakyDleGVD();
    if (Vlaky[1].RadekVlaku.empty()) {
      ++odmitnuto;
      EXPECT_EQ(CasPoslednihoVypusteni, -3000) << "a refusal keeps the interval";
    }
  }
  EXPECT_EQ(odmitnuto, ocekavano);
  if (!JeTelvo9()) {
    EXPECT_GT(odmitnuto, 30);
  }
}

PRO_KAZDOU_EDICI(VypousteniEdice);

}  // namespace
