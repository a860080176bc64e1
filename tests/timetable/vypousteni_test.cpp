// The release of trains into the area: the train at the dispatch pointer
// from five minutes before its delayed entry, random extra trains after the
// interval, the queue of a consent box, and the run record a train gets.
#include "timetable/vypousteni.h"

#include <gtest/gtest.h>

#include <string>

#include "core/vlaky.h"
#include "movement/stav.h"
#include "oblast_vlaku.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

// The draw below n that the generator gives from a seed after k draws.
int32_t Los(uint32_t semeno, int k, int32_t n) {
  for (int i = 0; i < k; ++i) semeno = semeno * 134775813u + 1u;
  return int32_t((uint64_t(semeno) * uint64_t(n)) >> 32);
}

class Vypousteni : public OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    for (int n = 1; n <= 8; ++n) adresar_.Zapis("zv" + std::to_string(n) + ".wav", "RIFF");
    Nastaveni[NastMaxZpozdeni] = 0;
    IntervalMimoradnych = 3000;
  }
  // A timetable of the given lines plus one untimed extra train from A, read
  // with the clock at `ted`; the delay of entry 0 is then set by hand.
  void Nacti(std::vector<std::string> radky, const std::string& ted, uint8_t zpozdeni = 0) {
    radky.push_back(Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310B0405", "17", "35"));
    radky.push_back("; konec");
    ZapisGVD(radky);
    Ted(ted, 4000);
    NactiGVD();
    if (zpozdeni > 0) {
      VlakyDne[0].Zpozdeni = zpozdeni;
      VlakyDne[0].Cas = PrictiMinuty(VlakyDne[0].Cas.view(), zpozdeni);
    }
    // No extra train unless a test lets the interval pass.
    CasPoslednihoVypusteni = SimulacniCas;
  }
  static std::vector<std::string> Zvuky() { return plat::app::PlayedSounds(); }
};

TEST_F(Vypousteni, VlakVjedePetMinutPredZpozdenymVstupem) {
  std::string r = Vlak("5101", "0953", "Os", 'A', 'B', ' ', 'S', "A0301B0401");
  Sloupce(r, 22, "B");
  Nacti({r}, "0954", 7);  // planned 09:53, delayed entry 10:00
  VypustVlakyDleGVD();
  EXPECT_EQ(Vlaky[1].RadekVlaku.size(), 0u) << "09:54 is six minutes early";

  Ted("0955", 4600);
  VypustVlakyDleGVD();
  const TVlak& v = Vlaky[1];
  ASSERT_FALSE(v.RadekVlaku.empty());
  EXPECT_EQ(v.RadekVlaku.view().substr(0, 10), " 5101 0953");
  EXPECT_EQ(v.Poloha, 6001);
  EXPECT_EQ(v.Zpozdeni, 7);
  EXPECT_EQ(v.HlaseneZpozdeni, 7);
  EXPECT_EQ(v.Rychlost, 22);
  EXPECT_EQ(v.Body, 15);
  EXPECT_EQ(v.PismenoRady, 'a');
  // The section is due five minutes ahead, occupied and red.
  EXPECT_EQ(Useky[1].Vlak, 1);
  EXPECT_EQ(Useky[1].CasVjezdu, 4600 + 5 * 600);
  EXPECT_EQ(Useky[1].DobaVUseku, 10 * 1000 / 22);
  EXPECT_EQ(Useky[1].Barva, 12);
  EXPECT_EQ(TratoveKoleje[1].PocetVlaku, 1);
  EXPECT_EQ(TratoveKoleje[1].SlotyVlaku[0], 1);
  EXPECT_EQ(TratoveKoleje[1].Odjezdy, "00");
  // Its sound, its notice (sound 6) and its board entry.
  ASSERT_EQ(Zvuky().size(), 2u);
  EXPECT_EQ(Zvuky()[0], "zv7.wav");
  EXPECT_EQ(Zvuky()[1], "zv6.wav");
  EXPECT_EQ(ZpravyObsluze[1], "09:55:00 VL.5101 POTŘEBUJE POSTRK ZE ST.Bre");
  EXPECT_EQ(SeznamyVlaku[1].view().substr(0, 17), "Os \xF9 5101  80,Bre");
  EXPECT_EQ(RadekVypousteni, "");
  EXPECT_EQ(UkazatelVypousteni, 0) << "moved on, and round the one-entry list";
  // It is in the area now: not released again.
  VypustVlakyDleGVD();
  EXPECT_EQ(TratoveKoleje[1].PocetVlaku, 1);
}

TEST_F(Vypousteni, ZdrzenyVlakVjedeHnedSeZpozdenimNavic) {
  Nacti({Vlak("5101", "0957", "Os", 'A', 'B', ' ', 'S', "A0301B0401")}, "0950", 3);  // delayed entry 10:00
  Useky[2].Barva = 12;  // the section after the entry is occupied
  Ted("0956", 4000);
  VypustVlakyDleGVD();
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty());
  EXPECT_EQ(UkazatelVypousteni, 0) << "the train waits at the pointer";
  Useky[2].Barva = 8;
  Ted("1007", 10000);
  VypustVlakyDleGVD();
  ASSERT_FALSE(Vlaky[1].RadekVlaku.empty());
  EXPECT_EQ(Vlaky[1].Zpozdeni, 3 + 7);
  EXPECT_EQ(Useky[1].CasVjezdu, 10000);
  EXPECT_EQ(TratoveKoleje[1].Odjezdy, "07");
}

TEST_F(Vypousteni, NahodnyVlakAzPoIntervalu) {
  Nacti({Vlak("5101", "1400", "Os", 'A', 'B', ' ', 'S', "A0301B0401")}, "1000");
  VypustVlakyDleGVD();
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty());
  SimulacniCas += 3000;  // the interval has passed
  VypustVlakyDleGVD();
  const TVlak& v = Vlaky[1];
  ASSERT_FALSE(v.RadekVlaku.empty());
  EXPECT_EQ(v.RadekVlaku.view().substr(0, 10), "81901 9999");
  EXPECT_EQ(v.Zpozdeni, 1000) << "an extra train has no delay";
  EXPECT_EQ(Useky[1].CasVjezdu, SimulacniCas + 2 * 600);
  EXPECT_EQ(TratoveKoleje[1].Odjezdy, "02");
  EXPECT_EQ(CasPoslednihoVypusteni, SimulacniCas);
  // One untimed line keeps a list of 1 x 15 / 4 characters: the newest.
  EXPECT_EQ(PouziteNahodneVlaky, "81901");
  EXPECT_EQ(NahodnyRadek, 1);
  EXPECT_EQ(Zvuky(), std::vector<std::string>{"zv7.wav"});
  EXPECT_EQ(UkazatelVypousteni, 0) << "the timed train keeps its place";

  // Used: not drawn again, so no second one.
  Useky[1].Barva = Useky[2].Barva = 8;
  SimulacniCas += 3000;
  VypustVlakyDleGVD();
  EXPECT_TRUE(Vlaky[2].RadekVlaku.empty());
  EXPECT_EQ(NahodnyRadek, 0);
}

TEST_F(Vypousteni, BezCetnostiZadneNahodneVlakyAPrazdnySeznamJeNevadi) {
  ZapisGVD({Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310")});
  Ted("1000", 4000);
  NactiGVD();
  ASSERT_EQ(PocetVlakuDne, 0);
  Nastaveni[NastCetnostMimoradnych] = 0;
  VypustVlakyDleGVD();
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty());
  Nastaveni[NastCetnostMimoradnych] = 3;
  VypustVlakyDleGVD();
  EXPECT_FALSE(Vlaky[1].RadekVlaku.empty()) << "extra trains without a timed one";
  // Before 35 simulated seconds of a run nothing comes at all.
  VynulujVlak(1);
  PouziteNahodneVlaky = "9999.";
  Useky[1].Barva = 8;
  SimulacniCas = 999;
  CasPoslednihoVypusteni = -100000;
  VypustVlakyDleGVD();
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty());
}

TEST_F(Vypousteni, OdmitnutiSablonovehoNahodnehoVlakuPodleOblasti) {
  ZapisGVD({Vlak("71904", "9999", "Lv", 'A', 'B', ' ', 'S', "A0300", "22", "02")});
  Ted("1000", 4000);
  NactiGVD();
  KodOblasti = "2N";
  // Find seeds whose draw below 10 after the pool draw is 0 and 5.
  uint32_t odmitne = 1, prijme = 1;
  while (Los(odmitne, 2, 10) != 0) ++odmitne;
  while (Los(prijme, 2, 10) != 5) ++prijme;
  RandSeed = odmitne;
  VypustVlakyDleGVD();
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty());
  EXPECT_EQ(CasPoslednihoVypusteni, -int32_t(IntervalMimoradnych)) << "a refusal keeps the interval";
  RandSeed = prijme;
  VypustVlakyDleGVD();
  EXPECT_FALSE(Vlaky[1].RadekVlaku.empty());
}

TEST_F(Vypousteni, ProhlidkaVypadneVDevetiZeCtrnactiAMimZasilkaSeStita) {
  std::string r = Vlak("5101", "1000", "Os", 'A', 'B', ' ', 'S', "A0301");
  Sloupce(r, 22, "b");
  Nacti({r}, "0955");
  uint32_t zustane = 1;
  // The draws: JedeVDen and the one below 14.
  while (Los(zustane, 2, 14) > 8) ++zustane;
  RandSeed = zustane;
  VypustVlakyDleGVD();
  EXPECT_EQ(ZpravyObsluze[1], "09:55:00 VL.5101 : NÁCESTNÁ TECHNICKÁ PROHLÍDKA VE ST.Bre");
  EXPECT_EQ(Vlaky[1].RadekVlaku.Znak(22), 'b');

  Sloupce(r, 22, "!");
  Nacti({r}, "0955");
  VynulujVlak(1);
  Useky[1].Barva = 8;
  TratoveKoleje[1].PocetVlaku = 0;
  VypustVlakyDleGVD();
  EXPECT_EQ(PocetMimoradnychZasilek, 1);
  EXPECT_EQ(ZpravyObsluze[2], "09:55:00 VL.5101 VEZE MIM. ZÁSILKU, RYCHLOST N/20 KM/H.");
}

TEST_F(Vypousteni, VlakOdSousedaDoFrontySouhlasu) {
  const auto z = [](const char* cislo, const char* cas) { return Vlak(cislo, cas, "Os", 'C', 'A', ' ', 'L', "B0601A0401"); };
  Nacti({z("102", "1000"), z("104", "1001"), z("106", "1002")}, "0955");
  SimulacniCas = 5000;
  VypustVlakyDleGVD();
  // Queued by its day-list position; the box is handled at the next tick.
  EXPECT_EQ(Souhlasy[1].Fronta[0], 0);
  EXPECT_EQ(Souhlasy[1].DalsiUdalost, 5000);
  EXPECT_EQ(UkazatelVypousteni, 1);
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty()) << "the consent logic brings it in";
  // A full box: the next train waits at the pointer.
  Ted("0958", 5000);
  for (int i = 1; i < 5; ++i) Souhlasy[1].Fronta[i] = 9;
  VypustVlakyDleGVD();
  EXPECT_EQ(UkazatelVypousteni, 1);
  // A closed line drops the train.
  Souhlasy[1].Fronta[4] = -1;
  TratoveKoleje[2].Priznaky = 0x0200;
  VypustVlakyDleGVD();
  EXPECT_EQ(Souhlasy[1].Fronta[4], -1);
  EXPECT_EQ(UkazatelVypousteni, 2);
}

TEST_F(Vypousteni, NahodnyVlakOdSousedaJenDoPrvnihoMista) {
  ZapisGVD({Vlak("45902", "9999", "Pn", 'C', 'A', ' ', 'L', "B0600A0400", "22", "45")});
  Ted("1000", 4000);
  NactiGVD();
  Souhlasy[1].Fronta[0] = 3;
  VypustVlakyDleGVD();
  EXPECT_EQ(Souhlasy[1].Fronta[1], -1) << "slot 1 taken: no extra train";
  Souhlasy[1].Fronta[0] = -1;
  VypustVlakyDleGVD();
  EXPECT_EQ(Souhlasy[1].Fronta[0], 0) << "the record number of the extra train";
  EXPECT_EQ(CasPoslednihoVypusteni, SimulacniCas);
}

TEST_F(Vypousteni, CekaNaVolnyBehIVolnySlotTrate) {
  Nacti({Vlak("5101", "1000", "Os", 'A', 'B', ' ', 'S', "A0301")}, "0955");
  for (long i = 1; i <= 10; ++i) Vlaky[i].RadekVlaku = "x";
  VypustVlakyDleGVD();
  EXPECT_EQ(Useky[1].Barva, 8);
  EXPECT_EQ(UkazatelVypousteni, 0);
  Vlaky[4].RadekVlaku = "";
  TratoveKoleje[1].PocetVlaku = 10;
  VypustVlakyDleGVD();
  EXPECT_EQ(TratoveKoleje[1].PocetVlaku, 10) << "ten runs fill the line track";
  EXPECT_EQ(Vlaky[4].RadekVlaku, "");
  TratoveKoleje[1].PocetVlaku = 0;
  VypustVlakyDleGVD();
  EXPECT_EQ(Vlaky[4].Poloha, 6001);
}

TEST_F(Vypousteni, BehDostaneRadekPoznamkuBodyAPokracovani) {
  Ted("1000");
  std::string r = Vlak("5103", "0530", "R", ' ', 'B', ' ', 'S', "A0301B0401", "  ");
  Sloupce(r, 17, "B");
  Sloupce(r, 37, "L");
  Sloupce(r, 39, " 5104");
  ZapisGVD({r});
  NactiGVD();
  PoznamkaRadku = "posila";
  const long beh = ZaradAktivniVlak(r);
  ASSERT_EQ(beh, 1);
  const TVlak& v = Vlaky[1];
  EXPECT_EQ(v.Poznamka, "posila");
  EXPECT_EQ(PoznamkaRadku, "");
  EXPECT_EQ(v.RadekVlaku.size(), 110u);
  EXPECT_EQ(v.RadekVlaku.Znak(16), 'A') << "the first stop where no entry was given";
  EXPECT_EQ(v.RadekVlaku.view().substr(19, 2), "11") << "no speed limit: 40 km/h";
  EXPECT_EQ(v.RadekVlaku.view().substr(43, 6), std::string("A\x03\x01" "B\x04\x01", 6));
  EXPECT_EQ(v.Body, 18);
  EXPECT_EQ(v.NavaznyVlak, 5103);
  EXPECT_EQ(v.Zpozdeni, 1000);
  EXPECT_EQ(SeznamyVlaku[1].view().substr(0, 9), "R    5103");
  EXPECT_EQ(PouziteNahodneVlaky, "9999.") << "a timed line is no extra train";
}

TEST_F(Vypousteni, VstupniUsekTratASouhlasStanice) {
  EXPECT_EQ(ZjistiVstupniUsek('A'), 1);
  EXPECT_EQ(ZjistiVstupniUsek('C'), 6);
  EXPECT_EQ(ZjistiVstupniUsek('B'), 0);
  EXPECT_EQ(ZjistiVstupniUsek('Q'), 0);
  Stanice[2].Spojeni = "S099";  // a section the area does not have
  EXPECT_EQ(ZjistiVstupniUsek('B'), 0);
  EXPECT_EQ(ZjistiSmerVstupu('A'), 'S');
  EXPECT_EQ(ZjistiSmerVstupu('C'), 'L');
  Stanice[2].Spojeni = "@A";
  EXPECT_EQ(ZjistiSmerVstupu('B'), ' ');
  EXPECT_EQ(ZjistiTratUseku(5), 2);
  EXPECT_EQ(ZjistiTratSouhlasu(1), 2);
  EXPECT_EQ(NajdiSouhlasTrate(2), 1);
  EXPECT_EQ(NajdiSouhlasTrate(1), 0);
}

}  // namespace
