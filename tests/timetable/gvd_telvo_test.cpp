// The editions' timetable load and lookups: the day's list by their draws,
// its bound, the dispatch reader that cuts the note, the search for a train
// that takes a set over, the board entry and the waiting mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/denik_zachyceni.h"
#include "../obsah_souboru.h"
#include "core/cisla.h"
#include "core/nahoda.h"
#include "core/stav.h"
#include "core/texty.h"
#include "oblast_vlaku_edice.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/popis.h"
#include "timetable/pritomnost.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlakuEdice;
using oblastvlaku::PrehravanyLos;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

class GVDEdice : public OblastVlakuEdice {
 protected:
  // Stations A, B and C at 0, 4999 and 5000 on the line; the set of 2345 is
  // taken over by train 2347 that turns at `obrat` at `cas`.
  void Navaznost(char obrat, const char* cas = "1200");
};

// A train at 23:40, two on-demand trains (one of the 10000 series) and one
// of the 39000 series, then an extra train that ends the timed lines.
const std::vector<std::string> kSeznamDne = {
    Vlak("2345", "2340", "Os", 'A', 'B', ' ', 'S', "A0301B0401"),
    Vlak("10456", "0720", "Os", 'A', 'B', 'P', 'S', "A0301B0401"),
    Vlak("12345", "0800", "Os", 'A', 'B', 'P', 'S', "A0301B0401"),
    Vlak("39123", "0900", "Pn", 'A', 'B', ' ', 'S', "A0301B0401"),
    Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310B0405"),
};

struct Ocekavany {
  int32_t cislo;
  uint16_t zaznam;
  uint8_t zpozdeni;
  std::string cas;
  uint8_t jede;
};

// The list the rules give from a seed on a Monday, at most 20 minutes and
// extra trains at 3: per line in file order the operating-day draw below 9,
// a draw below 15 whose 13 or 14 gives a train that runs today and lies
// outside 10000-11999, 39xxx and 70000 up a delay below 21 at any time of
// day, then the on-demand draw below 28 (10000-11999) or 14, which runs
// the 'P' train below 5.
std::vector<Ocekavany> PodlePravidel(uint32_t semeno) {
  PrehravanyLos los(semeno);
  const struct {
    int32_t cislo;
    int minuty;
    bool naZnameni, bezZpozdeni, rada10000;
  } radky[] = {{2345, 23 * 60 + 40, false, false, false},
               {10456, 7 * 60 + 20, true, true, true},
               {12345, 8 * 60, true, false, false},
               {39123, 9 * 60, false, true, false}};
  std::vector<Ocekavany> seznam;
  for (uint16_t i = 0; i < 4; ++i) {
    const auto& r = radky[i];
    los(9);
    Ocekavany e{r.cislo, i, 0, "", uint8_t(r.naZnameni ? 0 : 1)};
    if (los(15) > 12 && !r.bezZpozdeni && e.jede == 1) e.zpozdeni = uint8_t(los(21));
    if (los(r.rada10000 ? 28 : 14) < 5 && r.naZnameni) e.jede = 1;
    const int m = (r.minuty + e.zpozdeni) % 1440;
    e.cas = DoplnZleva(PrevedCisloNaText(m / 60), '0', 2) + DoplnZleva(PrevedCisloNaText(m % 60), '0', 2);
    seznam.push_back(e);
  }
  std::stable_sort(seznam.begin(), seznam.end(), [](const Ocekavany& a, const Ocekavany& b) { return a.cas < b.cas; });
  return seznam;
}

TEST_P(GVDEdice, SeznamDneLosujeZpozdeniIPo2255AVlakyNaZnameniBezOblasti) {
  // A seed under which the 23:40 train draws a delay, the on-demand train of
  // the 10000 series runs and the other does not.
  uint32_t semeno = 1;
  for (; semeno < 100000; ++semeno) {
    const std::vector<Ocekavany> s = PodlePravidel(semeno);
    const auto najdi = [&](int32_t c) { return *std::find_if(s.begin(), s.end(), [&](auto& e) { return e.cislo == c; }); };
    if (najdi(2345).zpozdeni > 0 && najdi(10456).jede == 1 && najdi(12345).jede == 0) break;
  }
  ASSERT_LT(semeno, 100000u);
  ZapisGVD(kSeznamDne);
  Ted("0600");
  MaxZpozdeniVstupu = 20;
  RandSeed = semeno;
  NactiGVD();
  const std::vector<Ocekavany> ocekavany = PodlePravidel(semeno);
  ASSERT_EQ(PocetVlakuDne, ocekavany.size());
  for (size_t i = 0; i < ocekavany.size(); ++i) {
    const TVlakDne& e = VlakyDne[long(i)];
    EXPECT_EQ(e.Cislo, ocekavany[i].cislo) << i;
    EXPECT_EQ(e.Zaznam, ocekavany[i].zaznam) << i;
    EXPECT_EQ(e.Zpozdeni, ocekavany[i].zpozdeni) << i;
    EXPECT_EQ(e.Cas.view(), ocekavany[i].cas) << i;
    EXPECT_EQ(e.JedeDnes, ocekavany[i].jede) << i;
  }
  // The maximum of the panel, not the settings byte, bounds the delay: at 0
  // no delay is drawn at all.
  MaxZpozdeniVstupu = 0;
  Nastaveni[NastMaxZpozdeni] = 20;
  RandSeed = semeno;
  NactiGVD();
  for (long i = 0; i < PocetVlakuDne; ++i) EXPECT_EQ(VlakyDne[i].Zpozdeni, 0) << i;
}

TEST_P(GVDEdice, CteniRadkuKVypusteniOdriznePoznamku) {
  std::string s = Vlak("2345", "0700", "Os", 'A', 'B', ' ', 'S', "A0301B0401");
  Sloupce(s, 60, "%  na lince 7 ");
  ZapisGVD({s, kSeznamDne.back()});
  Ted("0600");
  NactiGVD();
  std::string radek;
  EXPECT_EQ(NactiVlakZIndexu(radek), 10);
  EXPECT_EQ(PoznamkaRadku, "na lince 7");
  EXPECT_EQ(radek, oblastvlaku::Radek(s.substr(0, 59)));
}

void GVDEdice::Navaznost(char obrat, const char* cas) {
  Stanice[1].Poloha = 0;
  Stanice[2].Poloha = 4999;
  Stanice[3].Poloha = 5000;
  std::string r = Vlak("2347", cas, "Os", 'A', 'C', ' ', 'S', "A0301B0401C0300");
  Sloupce(r, 17, std::string(1, obrat));
  Sloupce(r, 31, " 2345");
  ZapisGVD({r, kSeznamDne.back()});
}

TEST_P(GVDEdice, SoupravaCekaNaVlakZeStaniceBlizsiNez5000) {
  const struct {
    char obrat;
    char stanice;
    const char* cas;
    bool volna;
  } pripady[] = {
      {'B', 'A', "1200", false},  // 4999 apart: the line is judged, its train comes later
      {'C', 'A', "1200", true},   // 5000 apart: passed over
      {'C', 'C', "1200", false},  // its own station
      {'C', '!', "1200", false},  // '!' names no station: judged as near
      {'B', 'A', "1000", true},   // the taking train has gone
  };
  for (const auto& p : pripady) {
    Navaznost(p.obrat, p.cas);
    Ted("1100");
    NactiGVD();
    EXPECT_EQ(NajdiRadekNavaznehoVlaku(" 2345", p.stanice), p.volna) << p.obrat << p.stanice << p.cas;
  }
  // A running train that takes the set over holds it, whatever its station.
  Navaznost('C');
  NactiGVD();
  std::string beh = Vlak("2349", "1000", "Os", 'A', 'B', ' ', 'S', "A0301");
  Sloupce(beh, 17, "B");
  Sloupce(beh, 31, " 2345");
  Vlaky[3].RadekVlaku = beh.substr(0, 110);
  EXPECT_FALSE(NajdiRadekNavaznehoVlaku(" 2345", 'A'));
  Vlaky[3].RadekVlaku = "";
  // A run-schedule record of the train still to come holds it too.
  PocetZaznamuHDKV = 1;
  ZaznamyHDKV[1].Vlak = " 2345";
  ZaznamyHDKV[1].Cas = "1130";
  EXPECT_FALSE(NajdiRadekNavaznehoVlaku(" 2345", 'A'));
  ZaznamyHDKV[1].Cas = "1030";
  EXPECT_TRUE(NajdiRadekNavaznehoVlaku(" 2345", 'A'));
}

TEST_P(GVDEdice, TabuleUkazujeCilBezPravidlaObratu) {
  Stanice.Alokuj(5);
  const char* nazvy[] = {"Alf", "Bre", "Cvk", "Dol", "Eml"};
  for (long i = 1; i <= 5; ++i) Stanice[i].Nazev = nazvy[i - 1];
  const auto popis = [](const char* stanice, char smer, char poSmeru, uint8_t rezim) {
    std::string r = Vlak("2345", "0700", "Os", stanice[0], stanice[2], ' ', smer, "A0301");
    Sloupce(r, 17, std::string(1, stanice[1]));
    Sloupce(r, 37, std::string(1, poSmeru));
    return SestavPopisVlaku(r, rezim, 0).substr(14, 3);
  };
  // Entered at B, turning at E, ending at C: TELVO-9 names C; area 3 names
  // the turning station among C to H unless the destination is asked for.
  EXPECT_EQ(popis("BEC", 'S', ' ', 0), JeTelvo9() ? "Cvk" : "Eml");
  EXPECT_EQ(popis("BEC", 'S', ' ', 1), "Cvk");
  // A train that reverses at B (L after S) still names its destination.
  EXPECT_EQ(popis("ABC", 'S', 'L', 0), "Cvk");
  // Entering and ending at A: the turning station, or A when asked for.
  EXPECT_EQ(popis("ABA", 'S', ' ', 0), "Bre");
  EXPECT_EQ(popis("ABA", 'S', ' ', 1), "Alf");
}

TEST_P(GVDEdice, CekaniNaVlakJenHvezdickaPredCislem) {
  const struct {
    const char* cislo;
    const char* text;
    bool ceka;
  } pripady[] = {
      {"12345", "*=12345", true},  {"12345", "*=12345A", true}, {"12345", "@*=12345", true},
      {" 2345", "*= 2345", true},  {"2345", "*=2345", true},    {"12345", "12345", false},
      {"12345", "#=12345", false}, {"12345", "*12345", false},
  };
  for (const auto& p : pripady) EXPECT_EQ(ObsahujeCekaniNaVlak(p.cislo, p.text), p.ceka) << p.cislo << "|" << p.text;
}

PRO_KAZDOU_EDICI(GVDEdice);

// The day's list of the telvo9 sample timetable on a Tuesday with seed 71,
// at most 15 minutes and extra trains at 3, worked out by hand from the
// draws: per timed line the operating-day draw, the draw below 15 (13 and
// 14 give a delay below 16), the on-demand draw; the list in order of the
// delayed entry times. The 04:55 and 23:10 trains draw a delay, 11:54 one
// that moves it past 11:30; the on-demand train of the 10000 series runs,
// the other does not; the weekday train runs on a Tuesday.
class SeznamDneVzorku : public GVDEdice {};

TEST_P(SeznamDneVzorku, PevneSemenoDavaSeznamSpocitanyRucne) {
  adresar_.Zapis("GVD_09.DAT", ObsahSouboru(std::string(SIM_SOURCE_DIR) + "/data/telvo9/GVD_09.DAT"));
  // The start-hour file is there: no start is built from the timetable and
  // no draw comes before the list's.
  adresar_.Zapis("situ09.txt", "@06\r\n");
  // Dolany's line entry as the sample area has it: its trains enter in S.
  Stanice[3].Spojeni = "S001";
  Ted("0600");
  Nastaveni[NastDen] = 2;
  Nastaveni[NastCetnostMimoradnych] = 3;
  MaxZpozdeniVstupu = 15;
  RandSeed = 71;
  NactiGVD();
  const struct {
    uint16_t zaznam;
    int32_t cislo;
    const char* cas;
    uint8_t zpozdeni, jede;
  } seznam[] = {
      {0, 2401, "0456", 1, 1},   {1, 2402, "0550", 0, 1},   {2, 701, "0630", 0, 1},    {3, 2404, "0735", 0, 1},
      {4, 2403, "0756", 0, 1},   {5, 45101, "0841", 0, 1},  {6, 702, "0946", 0, 1},    {7, 10451, "1130", 0, 1},
      {8, 2407, "1159", 5, 1},   {9, 41801, "1230", 0, 0},  {10, 2409, "1310", 0, 1},  {11, 2410, "1550", 0, 1},
      {12, 2411, "1754", 0, 1},  {13, 703, "1900", 0, 1},   {14, 2412, "1955", 0, 1},  {15, 2414, "2155", 0, 1},
      {16, 2413, "2316", 6, 1},
  };
  ASSERT_EQ(PocetVlakuDne, std::size(seznam));
  EXPECT_EQ(PocetNahodnychRadku, 3);
  for (long i = 0; i < PocetVlakuDne; ++i) {
    const auto& o = seznam[i];
    const TVlakDne& e = VlakyDne[i];
    EXPECT_EQ(e.Zaznam, o.zaznam) << i;
    EXPECT_EQ(e.Cislo, o.cislo) << i;
    EXPECT_EQ(e.Cas.view(), o.cas) << i;
    EXPECT_EQ(e.Zpozdeni, o.zpozdeni) << i;
    EXPECT_EQ(e.JedeDnes, o.jede) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Telvo9, SeznamDneVzorku, ::testing::Values(&kProfilTelvo9), edice::Jmeno);

// Past the build's bound the first timed lines are kept with a diary line:
// 1001 in the editions, 2001 in the universal program.
TEST(SeznamDneMez, NadrazeneCasovaneVlakyVynechaDenikSeZmini) {
  for (const ProfilSestaveni* p : {&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N}) {
    NastavProfil(*p);
    DocasnyAdresar adresar;
    VynulujStavVsech();
    oblastvlaku::PostavOblast();
    KodOblasti = p->edice ? p->kodOblasti : "00";
    AdresarDat = p->edice ? "" : "DATA__00\\";
    const long mez = long(p->horniIndexVlakuDne) + 1;
    std::string obsah;
    for (long i = 0; i <= mez; ++i)
      obsah += " " + Vlak(PrevedCisloNaText(int32_t(1000 + i)), "0700", "Os", 'A', 'B', ' ', 'S', "A0301") + ".\r\n";
    obsah += " " + kSeznamDne.back() + ".\r\n";
    adresar.Zapis(AdresarDat.empty() ? "GVD_" + KodOblasti + ".DAT" : "DATA__00/GVD_00.DAT", obsah);
    ZachycenyDenik denik;
    CasHHMM = "0600";
    NactiGVD();
    EXPECT_EQ(PocetVlakuDne, mez) << p->program;
    EXPECT_EQ(PrvniNecasovanyRadek, mez) << p->program;
    EXPECT_TRUE(denik.Obsahuje("CHYBA GVD: VICE NEZ " + PrevedCisloNaText(int32_t(mez)) +
                               " CASOVANYCH VLAKU, RADEK " + PrevedCisloNaText(int32_t(mez + 1)) +
                               " A DALSI VYNECHANY"))
        << p->program;
    VynulujStavVsech();
  }
  NastavProfil(kProfilDorvik);
}

}  // namespace
