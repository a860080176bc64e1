// The timetable's index and the day's train list: the counters of the
// sample timetable, the list drawn for a day (worked out apart from this
// code from the rules of the day list), the order faults, the dispatch
// pointer and the new day.
#include "timetable/index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "../profil_vtestu.h"
#include "core/stav.h"
#include "lifecycle/tik.h"
#include "core/vlaky.h"
#include "oblast_vlaku.h"
#include "timetable/gvd.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Vlak;

struct Polozka {
  int32_t cislo;
  uint16_t zaznam;
  uint8_t zpozdeni;
  const char* cas;
  uint8_t jede;
};

void OcekavejSeznam(const std::vector<Polozka>& ocekavany) {
  ASSERT_EQ(PocetVlakuDne, ocekavany.size());
  for (size_t i = 0; i < ocekavany.size(); ++i) {
    const TVlakDne& e = VlakyDne[long(i)];
    const Polozka& o = ocekavany[i];
    EXPECT_EQ(e.Cislo, o.cislo) << "entry " << i;
    EXPECT_EQ(e.Zaznam, o.zaznam) << "entry " << i;
    EXPECT_EQ(e.Zpozdeni, o.zpozdeni) << "entry " << i;
    EXPECT_EQ(e.Cas.view(), o.cas) << "entry " << i;
    EXPECT_EQ(e.JedeDnes, o.jede) << "entry " << i;
  }
}

// 23:59:59 of weekday `den`, a second due, the generator at seed 31337.
void PredPulnociDne(uint8_t den) {
  Nastaveni[NastDen] = den;
  CasHodiny = 23;
  CasMinuty = 59;
  CasSekundy = 59;
  CasText = "23:59:59";
  PosledniSekunda = SimulacniCas = 5000;
  SimulacniCas += 10;
  RandSeed = 31337;
}

// The sample area's timetable in the test's data folder.
class VzorovyGVD : public OblastVlaku {
 protected:
  void SetUp() override {
    OblastVlaku::SetUp();
    std::ifstream f(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/GVD_00.DAT", std::ios::binary);
    adresar_.Zapis("DATA__00/GVD_00.DAT", std::string(std::istreambuf_iterator<char>(f), {}));
    Ted("1000");
  }
};

// Seed 31337, Monday, at most 20 minutes late, extra trains at 3: two lines
// draw a delay, 5117 then comes after 5118, and the on-demand 81111 runs.
const std::vector<Polozka> kPondeli = {
    {81101, 0, 0, "0020", 1},  {41102, 1, 0, "0115", 1},  {45103, 2, 0, "0210", 1},  {45104, 3, 0, "0305", 0},
    {62105, 4, 0, "0400", 0},  {5101, 5, 0, "0420", 1},   {5102, 6, 0, "0450", 1},   {5103, 7, 0, "0530", 1},
    {902, 8, 0, "0610", 1},    {5105, 9, 0, "0640", 1},   {121, 10, 0, "0720", 1},   {1201, 11, 0, "0755", 1},
    {5108, 12, 0, "0830", 1},  {45107, 13, 0, "0910", 1}, {81108, 14, 0, "0945", 0}, {5109, 15, 0, "1020", 0},
    {81111, 16, 0, "1105", 1}, {5110, 17, 0, "1140", 1},  {903, 18, 0, "1215", 1},   {39112, 19, 0, "1240", 1},
    {29113, 20, 0, "1320", 1}, {5112, 21, 11, "1411", 1}, {10501, 22, 0, "1420", 0}, {120, 23, 18, "1518", 1},
    {5113, 24, 0, "1535", 0},  {45114, 25, 0, "1610", 1}, {60115, 26, 0, "1650", 0}, {5114, 27, 0, "1725", 0},
    {5115, 28, 0, "1800", 0},  {41116, 29, 0, "1840", 0}, {81117, 30, 0, "1915", 0}, {5116, 31, 0, "2005", 1},
    {1203, 32, 0, "2050", 1},  {45118, 33, 0, "2145", 1}, {5118, 35, 0, "2255", 1},  {5117, 34, 18, "2312", 1},
    {45119, 36, 0, "2340", 1}, {5119, 37, 0, "2345", 1}, {71121, 38, 0, "2350", 1}};
// The same seed on a Saturday without delays: the delay draw is never made,
// so every later draw differs.
const std::vector<Polozka> kSobota = {
    {81101, 0, 0, "0020", 1},  {41102, 1, 0, "0115", 0},  {45103, 2, 0, "0210", 0},  {45104, 3, 0, "0305", 0},
    {62105, 4, 0, "0400", 0},  {5101, 5, 0, "0420", 1},   {5102, 6, 0, "0450", 1},   {5103, 7, 0, "0530", 1},
    {902, 8, 0, "0610", 1},    {5105, 9, 0, "0640", 0},   {121, 10, 0, "0720", 1},   {1201, 11, 0, "0755", 0},
    {5108, 12, 0, "0830", 0},  {45107, 13, 0, "0910", 0}, {81108, 14, 0, "0945", 1}, {5109, 15, 0, "1020", 1},
    {81111, 16, 0, "1105", 1}, {5110, 17, 0, "1140", 1},  {903, 18, 0, "1215", 1},   {39112, 19, 0, "1240", 1},
    {29113, 20, 0, "1320", 1}, {5112, 21, 0, "1400", 1},  {10501, 22, 0, "1420", 0}, {120, 23, 0, "1500", 1},
    {5113, 24, 0, "1535", 1},  {45114, 25, 0, "1610", 0}, {60115, 26, 0, "1650", 0}, {5114, 27, 0, "1725", 0},
    {5115, 28, 0, "1800", 1},  {41116, 29, 0, "1840", 0}, {81117, 30, 0, "1915", 1}, {5116, 31, 0, "2005", 1},
    {1203, 32, 0, "2050", 1},  {45118, 33, 0, "2145", 1}, {5117, 34, 0, "2254", 1},  {5118, 35, 0, "2255", 1},
    {45119, 36, 0, "2340", 1}, {5119, 37, 0, "2345", 1}, {71121, 38, 0, "2350", 1}};

TEST_F(VzorovyGVD, PocitadlaCastiSouboru) {
  NactiGVD();
  EXPECT_EQ(GVDNacteno, 1);
  EXPECT_EQ(NacitaniStartu, 1);
  EXPECT_EQ(PocetRadkuGVD, 50);
  EXPECT_EQ(PocetRadkuVlaku, 49);
  EXPECT_EQ(PocetVlakuDne, 39);
  EXPECT_EQ(PrvniRadekVlaku, 0);
  EXPECT_EQ(PrvniNecasovanyRadek, 39);
  EXPECT_EQ(PocetNahodnychRadku, 5);
  EXPECT_EQ(PocetNecasovanychRadku, 5);
  EXPECT_EQ(PosledniSablonaTrasy, 42);
  EXPECT_EQ(ZacatekSablonTras, 47);
  EXPECT_EQ(UkazatelSablonTras, 47);
  EXPECT_EQ(UkazatelTrasy, 39);
  IntervalMimoradnych = 5500;
  NactiGVD();
  EXPECT_EQ(CasPoslednihoVypusteni, -5500);
}

TEST_F(VzorovyGVD, DenniSeznamPodlePravidelVypoctenyStranou) {
  RandSeed = 31337;
  NactiGVD();
  OcekavejSeznam(kPondeli);
  EXPECT_EQ(RandSeed, 3855263377u);
  // At 10:00 the first train due is 5109 (10:20), which is also where the
  // delay announcer waits.
  EXPECT_EQ(UkazatelVypousteni, 15);
  EXPECT_EQ(UkazatelZpozdeni, 15);
  // The header's train list starts at the first line from a time on; the
  // first untimed line ends the search.
  EXPECT_EQ(NajdiPrvniRadekOdCasu("10:00:00"), 15);
  EXPECT_EQ(NajdiPrvniRadekOdCasu("00:00:00"), 0);
  EXPECT_EQ(NajdiPrvniRadekOdCasu("23:50:00"), 38);
  EXPECT_EQ(NajdiPrvniRadekOdCasu("23:55:00"), 0);

  Nastaveni[NastDen] = 6;
  Nastaveni[NastMaxZpozdeni] = 0;
  RandSeed = 31337;
  NactiGVD();
  OcekavejSeznam(kSobota);
  EXPECT_EQ(RandSeed, 371849434u);
}

TEST_F(VzorovyGVD, NovyDenLosujeZnovaAUkazujeNaPrvniVlakMimoOblast) {
  RandSeed = 5;
  NactiGVD();
  Nastaveni[NastDen] = 6;
  Nastaveni[NastMaxZpozdeni] = 0;
  RandSeed = 31337;
  Ted("0000");
  // 81101 (00:20) is in the area already: the pointer goes to the next.
  StanicniKoleje[1].Vlak = 4;
  Vlaky[4].RadekVlaku = oblastvlaku::Radek("81101 0020");
  ZahajNovyDen();
  OcekavejSeznam(kSobota);
  EXPECT_EQ(UkazatelVypousteni, 1);
  EXPECT_EQ(RadekVypousteni.view().substr(0, 10), "41102 0115");
}

TEST_F(VzorovyGVD, OPulnociDenPostoupiASeznamSeSestaviNaNovyDen) {
  RandSeed = 5;
  NactiGVD();
  Nastaveni[NastMaxZpozdeni] = 0;
  PredPulnociDne(5);
  ZpracujSekundu();
  EXPECT_EQ(CasText, "00:00:00");
  EXPECT_EQ(Nastaveni[NastDen], 6);
  // The list of the new day (Saturday) before the minute's jobs, which
  // found the first train line from 00:00.
  OcekavejSeznam(kSobota);
  EXPECT_EQ(AktualniRadekGVD, 0);
  EXPECT_EQ(UkazatelVypousteni, 0);
}

// A start late in the evening points the dispatch at the day's next train,
// also when that train is due less than 25 minutes before midnight, and
// not at the morning's first: 00:10 lies 20 minutes ahead of 23:50 but
// was run this morning. (Compared as texts, 23:51 + 25 minutes read 0016,
// below 2350 and 2340, and the pointer stayed on the morning's train: a
// start from 23:11 on passed over the day's last trains for good.)
TEST_F(OblastVlaku, UkazatelVecerUkazujeNaPosledniVlakyDne) {
  ZapisGVD({Vlak("101", "2351", "Os", 'A', 'B', ' ', 'S', "A0301"), Vlak("103", "0010", "Os", 'A', 'B', ' ', 'S', "A0301"),
            Vlak("105", "2300", "Os", 'A', 'B', ' ', 'S', "A0301"), Vlak("107", "9999", "Os", 'A', 'B', ' ', 'S', "A0301")});
  Nastaveni[NastMaxZpozdeni] = 0;
  for (const char* ted : {"2350", "2340", "2310"}) {
    Ted(ted);
    NactiGVD();
    EXPECT_EQ(VlakyDne[0].Cislo, 103);
    EXPECT_EQ(VlakyDne[UkazatelVypousteni].Cislo, 101) << ted;
  }
  Ted("2250");
  NactiGVD();
  EXPECT_EQ(VlakyDne[UkazatelVypousteni].Cislo, 105);
  // After 23:52 no train of the list is due before midnight: the pointer
  // keeps the first train line.
  Ted("2353");
  NactiGVD();
  EXPECT_EQ(UkazatelVypousteni, PrvniRadekVlaku);
}

TEST_F(OblastVlaku, RovneCasyZustavajiVPoradiSouboru) {
  ZapisGVD({Vlak("2", "0900", "Os", 'A', 'B', ' ', 'S', "A0301"), Vlak("4", "0800", "Os", 'A', 'B', ' ', 'S', "A0301"),
            Vlak("6", "0800", "Os", 'A', 'B', ' ', 'S', "A0301"), Vlak("8", "0800", "Os", 'A', 'B', ' ', 'S', "A0301"),
            Vlak("10", "9999", "Os", 'A', 'B', ' ', 'S', "A0301")});
  Nastaveni[NastMaxZpozdeni] = 0;
  NactiGVD();
  ASSERT_EQ(PocetVlakuDne, 4);
  const int32_t poradi[] = {4, 6, 8, 2};
  for (long i = 0; i < 4; ++i) EXPECT_EQ(VlakyDne[i].Cislo, poradi[i]);
  EXPECT_EQ(NajdiVlakVIndexu(" 8"), 2);
  EXPECT_EQ(NajdiVlakVIndexu("   12"), -1);
  VlakyDne[2].JedeDnes = 0;
  EXPECT_EQ(NajdiJedouciVlak("    8"), -1);
}

TEST_F(OblastVlaku, ZpozdeniNedostanouRadyBezNahodnehoZpozdeni) {
  // Many lines of one number: about two in fifteen draw a delay, unless the
  // number or the time rules it out.
  auto zpozdenych = [&](const std::string& cislo, const std::string& cas) {
    std::vector<std::string> radky(200, Vlak(cislo, cas, "Pn", 'A', 'B', ' ', 'S', "A0301"));
    radky.push_back(Vlak("1", "9999", "Os", 'A', 'B', ' ', 'S', "A0301"));
    ZapisGVD(radky);
    RandSeed = 99;
    NactiGVD();
    int n = 0;
    for (long i = 0; i < PocetVlakuDne; ++i) n += VlakyDne[i].Zpozdeni > 0;
    return n;
  };
  EXPECT_GT(zpozdenych("38123", "1200"), 10);
  EXPECT_GT(zpozdenych("69999", "2254"), 10);
  for (const auto& [cislo, cas] : std::vector<std::pair<std::string, std::string>>{
           {"39123", "1200"}, {"70000", "1200"}, {"10500", "1200"}, {"11999", "1200"}, {"38123", "2255"}})
    EXPECT_EQ(zpozdenych(cislo, cas), 0) << cislo << " " << cas;
}

// The list drawn anew at midnight has neither rule that only the load
// has: a train entering at 22:55 may get an entry delay, and the areas
// "6F" and "6T" draw the on-demand chance once, as every other area does.
TEST_F(OblastVlaku, NovyDenLosujePodleSvychPravidel) {
  std::vector<std::string> radky(200, Vlak("38123", "2255", "Pn", 'A', 'B', ' ', 'S', "A0301"));
  radky.push_back(Vlak("1", "9999", "Os", 'A', 'B', ' ', 'S', "A0301"));
  ZapisGVD(radky);
  const auto zpozdenych = [] {
    int n = 0;
    for (long i = 0; i < PocetVlakuDne; ++i) n += VlakyDne[i].Zpozdeni > 0;
    return n;
  };
  RandSeed = 99;
  NactiGVD();
  EXPECT_EQ(zpozdenych(), 0);
  ZahajNovyDen();
  EXPECT_GT(zpozdenych(), 10);

  // One train: the operating-day test, a and b; the load in "6F" draws b
  // once more.
  ZapisGVD({Vlak("2", "0800", "Os", 'A', 'B', ' ', 'S', "A0301"),
            Vlak("1", "9999", "Os", 'A', 'B', ' ', 'S', "A0301")});
  std::filesystem::copy_file(adresar_.Cesta() / "DATA__00/GVD_00.DAT", adresar_.Cesta() / "DATA__00/GVD_6F.DAT",
                             std::filesystem::copy_options::overwrite_existing);
  adresar_.Zapis("DATA__00/situ6F.txt", "");
  Nastaveni[NastMaxZpozdeni] = 0;
  const auto po = [](uint32_t s, int n) {
    for (int i = 0; i < n; ++i) s = s * 134775813u + 1u;
    return s;
  };
  KodOblasti = "6F";
  RandSeed = 7;
  NactiGVD();
  ASSERT_EQ(PocetVlakuDne, 1);
  EXPECT_EQ(RandSeed, po(7, 4));
  RandSeed = 7;
  ZahajNovyDen();
  EXPECT_EQ(RandSeed, po(7, 3));
}

TEST_F(OblastVlaku, PoradiRadkuPorusenePouzijeJenZdravouCast) {
  ZachycenyDenik denik;
  const auto v = [](const char* cislo, const char* cas) { return Vlak(cislo, cas, "Os", 'A', 'B', ' ', 'S', "A0301"); };
  // A note line among the timed trains ends them there; a timed train after
  // the untimed ones is left out; the pool is torn by another line.
  ZapisGVD({v("1", "0100"), v("3", "0200"), "; poznamka", v("5", "0300"), v("7", "9999"),
            Vlak("9", "9999", "Os", ' ', 'B', ' ', 'S', "A0301"), v("11", "9999"), v("13", "0400")});
  NactiGVD();
  EXPECT_EQ(PocetVlakuDne, 2);
  EXPECT_EQ(PrvniNecasovanyRadek, 2);
  EXPECT_EQ(PocetNahodnychRadku, 2);
  EXPECT_TRUE(denik.Obsahuje("CHYBA GVD: RADEK 3 NENI VLAK, CASOVANE VLAKY KONCI PRED NIM"));
  EXPECT_TRUE(denik.Obsahuje("CHYBA GVD: RADEK 4 JE VLAK ZA RADKY, KTERE NEJSOU VLAKY"));
  EXPECT_TRUE(denik.Obsahuje("CHYBA GVD: RADEK 4 JE CASOVANY VLAK MIMO PORADI"));
  EXPECT_TRUE(denik.Obsahuje("CHYBA GVD: RADEK 7 JE NAHODNY VLAK ODDELENY OD OSTATNICH"));
  // The dispatch pointer stays within the list.
  for (int i = 0; i < 5; ++i) {
    DalsiVlakIndexu();
    EXPECT_LT(UkazatelVypousteni, PocetVlakuDne);
  }
}

TEST_F(OblastVlaku, ChybejiciNeboPrazdnyGVDDavaPrazdnySeznam) {
  ZachycenyDenik denik;
  NactiGVD();
  EXPECT_EQ(PocetVlakuDne, 0);
  EXPECT_TRUE(denik.Obsahuje("CHYBA GVD: SOUBOR GVD_00.DAT NELZE NACIST"));
  std::string radek = "x";
  NactiVlakZIndexu(radek);
  EXPECT_EQ(radek, "");
  ZahajNovyDen();
  EXPECT_EQ(PocetVlakuDne, 0);
}

TEST_F(OblastVlaku, MezeraDvanactHodinVDeniku) {
  ZachycenyDenik denik;
  ZapisGVD({Vlak("1", "0100", "Os", 'A', 'B', ' ', 'S', "A0301"), Vlak("3", "1300", "Os", 'A', 'B', ' ', 'S', "A0301"),
            Vlak("5", "9999", "Os", 'A', 'B', ' ', 'S', "A0301")});
  Nastaveni[NastMaxZpozdeni] = 0;
  NactiGVD();
  EXPECT_TRUE(denik.Obsahuje("VAROVANI GVD: MEZI VSTUPY 0100 A 1300 JE 12 HODIN NEBO VICE"));
}

TEST_F(OblastVlaku, ChybnySmerVstupuHlasiAleNacteSe) {
  // Station A enters on the S side: a line entering there from L is wrong.
  ZapisGVD({Vlak("77", "0100", "Os", 'A', 'B', ' ', 'L', "A0301"), Vlak("5", "9999", "Os", 'A', 'B', ' ', 'S', "A0301")});
  testing::internal::CaptureStderr();
  NactiGVD();
  const std::string hlaseni = testing::internal::GetCapturedStderr();
  // The box's text as the null backend prints it (in UTF-8).
  EXPECT_NE(hlaseni.find("Chyba definice vstup. sm\xC4\x9Bru\n\ru vlaku 77"), std::string::npos) << hlaseni;
  EXPECT_EQ(PocetVlakuDne, 1);
}

// The editions draw the same list at midnight with their own maximum entry
// delay (the panel's, never settings byte 23), at any time of day, and only
// over entries 0..1000.
class NovyDenEdice : public OblastVlaku, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};
};

TEST_P(NovyDenEdice, OPulnociSeznamNovehoDne) {
  std::ifstream f(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/GVD_00.DAT", std::ios::binary);
  adresar_.Zapis("DATA__00/GVD_00.DAT", std::string(std::istreambuf_iterator<char>(f), {}));
  Ted("1000");
  RandSeed = 5;
  NactiGVD();
  Nastaveni[NastMaxZpozdeni] = 20;
  MaxZpozdeniVstupu = 0;
  PredPulnociDne(5);
  ZpracujSekundu();
  EXPECT_EQ(CasText, "00:00:00");
  EXPECT_EQ(Nastaveni[NastDen], 6);
  OcekavejSeznam(kSobota);
  EXPECT_EQ(UkazatelVypousteni, 0);
}

TEST_P(NovyDenEdice, ZpozdeniPodleOvladaceVKazdouDobu) {
  auto zpozdeni = [&](const std::string& cas, uint8_t bajt23, uint8_t ovladac) {
    std::vector<std::string> radky(200, Vlak("38123", cas, "Pn", 'A', 'B', ' ', 'S', "A0301"));
    radky.push_back(Vlak("1", "9999", "Os", 'A', 'B', ' ', 'S', "A0301"));
    ZapisGVD(radky);
    Nastaveni[NastMaxZpozdeni] = bajt23;
    MaxZpozdeniVstupu = ovladac;
    RandSeed = 99;
    NactiGVD();
    int n = 0, nejvic = 0;
    for (long i = 0; i < PocetVlakuDne; ++i) {
      n += VlakyDne[i].Zpozdeni > 0;
      nejvic = std::max<int>(nejvic, VlakyDne[i].Zpozdeni);
    }
    EXPECT_LE(nejvic, ovladac) << cas;
    return n;
  };
  EXPECT_GT(zpozdeni("2255", 0, 30), 10);
  EXPECT_GT(zpozdeni("1200", 0, 5), 10);
  EXPECT_EQ(zpozdeni("1200", 20, 0), 0);
}

// The load keeps the first 1001 timed lines, so the new day's bound of
// entry 1000 takes in the whole list.
TEST_P(NovyDenEdice, NovyDenLosujeCelySeznamDoZaznamu1000) {
  std::vector<std::string> radky;
  for (int i = 0; i < 1100; ++i) radky.push_back(Vlak(std::to_string(2 * i + 2), "1200", "Os", 'A', 'B', ' ', 'S', "A0301"));
  radky.push_back(Vlak("1", "9999", "Os", 'A', 'B', ' ', 'S', "A0301"));
  ZapisGVD(radky);
  NactiGVD();
  ASSERT_EQ(PocetVlakuDne, 1001);
  for (long i = 0; i < PocetVlakuDne; ++i) VlakyDne[i].JedeDnes = 2;
  ZahajNovyDen();
  int nedotcenych = 0;
  for (long i = 0; i < PocetVlakuDne; ++i) nedotcenych += VlakyDne[i].JedeDnes == 2;
  EXPECT_EQ(nedotcenych, 0);
}

INSTANTIATE_TEST_SUITE_P(Edice, NovyDenEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
