// The train sent by a neighbour: its notices, its reversal at a station that
// reverses trains, the random draws that make its offer, and the clean-up of
// run records that nothing refers to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stav.h"
#include "core/vlaky.h"
#include "interlocking/kroky.h"
#include "interlocking/souhlasy.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "souhlasy_pomoc.h"
#include "timetable/gvd.h"
#include "timetable/vypousteni.h"

namespace {

using souhlasy::Los;
using souhlasy::Sloupce;
using souhlasy::Souhlasy00;
using souhlasy::Vlak;

constexpr long kLesna = 2;  // D002, line track 1 "D1A", end section 1

class Odjezd : public Souhlasy00 {
 protected:
  void SetUp() override {
    Souhlasy00::SetUp();
    NactiGVDRadky({"; prazdny"}, "1000");
  }
  // The line offered in slot 1 of the box from Lesná and sent.
  static long Posli(const std::string& radek) {
    Souhlasy[kLesna].Nabidky[0] = radek;
    OhlasPredvidanyOdjezd(kLesna);
    return Useky[1].Vlak;
  }
  static std::vector<std::string> Zpravy() {
    std::vector<std::string> z;
    for (long i = 1; i < DalsiRadekZprav && i <= 6; ++i) z.push_back(ZpravyObsluze[i].str().substr(9));
    return z;
  }
};

struct PripadOznameni {
  char sloupec22;
  char sloupec17;
  char sloupec38;
  std::vector<std::string> zpravy;
};

TEST_F(Odjezd, OznameniVlakuOdSousedaPresneJakoTexty) {
  const PripadOznameni pripady[] = {
      {'C', ' ', ' ', {"VL.5101 POTŘEBUJE POSTRK ZE ST.Zál"}},
      {'1', ' ', ' ', {"VL.5101 JEDE S POSTRKEM"}},
      {'b', ' ', ' ', {"VL.5101 : NÁCESTNÁ TECHNICKÁ PROHLÍDKA VE ST.Vid"}},
      {'!', ' ', ' ', {"VL.5101 VEZE MIM. ZÁSILKU, RYCHLOST N/20 KM/H."}},
      {' ', 'B', 'o', {"VL.5101: STŘÍDÁNÍ NA OSE VE ST.Vid"}},
      {'A', 'D', 'o', {"VL.5101 POTŘEBUJE POSTRK ZE ST.Mod", "VL.5101: STŘÍDÁNÍ NA OSE VE ST.Les"}},
      // A letter that names no station of the area gives no name; the
      // train is sent all the same.
      {'Q', ' ', ' ', {"VL.5101 POTŘEBUJE POSTRK ZE ST.   "}},
      {'q', ' ', ' ', {"VL.5101 : NÁCESTNÁ TECHNICKÁ PROHLÍDKA VE ST.   "}},
      // Characters between the letters and beyond them name nothing.
      {'[', ' ', ' ', {}},
      {'^', ' ', ' ', {}},
      {'`', ' ', ' ', {}},
      {'{', ' ', ' ', {}},
      {'?', ' ', ' ', {}},
      {' ', ' ', 'o', {}},
  };
  for (const PripadOznameni& p : pripady) {
    SCOPED_TRACE(std::string("col 22 '") + p.sloupec22 + "' col 38 '" + p.sloupec38 + "'");
    for (long i = 1; i <= PocetZaznamuVlaku(); ++i) VynulujVlak(i);
    for (TUsek& u : Useky) u.Vlak = 0, u.Barva = 8;
    TratoveKoleje[1].PocetVlaku = 0;
    TratoveKoleje[1].Odjezdy = "";
    DalsiRadekZprav = 1;
    PocetMimoradnychZasilek = 0;
    std::string r = Vlak("5101", "1003", "Os", 'D', 'C', ' ', 'S', "A0301B0401C0600");
    Sloupce(r, 17, std::string(1, p.sloupec17));
    Sloupce(r, 22, std::string(1, p.sloupec22));
    Sloupce(r, 38, std::string(1, p.sloupec38));
    ASSERT_GT(Posli(r), 0);
    EXPECT_EQ(Zpravy(), p.zpravy);
    EXPECT_EQ(PocetMimoradnychZasilek, p.sloupec22 == '!' ? 1 : 0);
  }
}

struct PripadObraceni {
  const char* nazev;
  const char* kategorie;
  char sloupec37;
  char sloupec35;
  bool obraceci;  // Lesná reverses trains
  bool obracen;
};

TEST_F(Odjezd, VlakOdStaniceKteraObraciJeObracen) {
  const PripadObraceni pripady[] = {
      {"obraci", "Os", 'L', ' ', true, true},
      {"neobraci", "Os", 'L', ' ', false, false},
      {"beze smeru po obratu", "Os", ' ', ' ', true, false},
      {"stejny smer", "Os", 'S', ' ', true, false},
      {"prebira soupravu", "Os", 'L', '7', true, false},
      {"Mn", "Mn", 'L', ' ', true, true},
      {"jine M", "Mv", 'L', ' ', true, false},
  };
  for (const PripadObraceni& p : pripady) {
    SCOPED_TRACE(p.nazev);
    for (long i = 1; i <= PocetZaznamuVlaku(); ++i) VynulujVlak(i);
    for (TUsek& u : Useky) u.Vlak = 0, u.Barva = 8;
    TratoveKoleje[1].PocetVlaku = 0;
    Stanice[4].Priznaky = p.obraceci ? 0x10 : 0x00;
    Skore = 100;
    std::string r = Vlak("5101", "1003", p.kategorie, 'D', 'C', ' ', 'S', "A0301B0401C0600");
    Sloupce(r, 37, std::string(1, p.sloupec37));
    Sloupce(r, 35, std::string(1, p.sloupec35));
    const long beh = Posli(r);
    ASSERT_GT(beh, 0);
    const std::string_view v = Vlaky[beh].RadekVlaku.view();
    EXPECT_EQ(v[22], 'S') << "the direction letter is kept";
    if (p.obracen && p.kategorie[0] != 'M') {
      EXPECT_EQ(v.substr(19, 2), "08");
      EXPECT_EQ(v[5], char(22));
    } else {
      EXPECT_EQ(v.substr(19, 2), "22");
    }
    EXPECT_EQ(v[23], p.obracen && p.kategorie[0] != 'M' ? '2' : ' ');
    EXPECT_EQ(Skore, 100) << "without penalty";
  }
  // A train brought in without consent: the station is found from the
  // entry station's line entry (Lesná enters from its 'S' side: the line's
  // first letter).
  for (long i = 1; i <= PocetZaznamuVlaku(); ++i) VynulujVlak(i);
  Stanice[4].Priznaky = 0x10;
  std::string r = Vlak("5101", "1003", "Os", 'D', 'C', ' ', 'S', "A0301B0401C0600");
  Sloupce(r, 37, "L");
  const long beh = ZaradAktivniVlak(r);
  NajdiKolejProVlakStanice('D', 1, beh);
  EXPECT_EQ(Vlaky[beh].RadekVlaku.Znak(24), '2');
  NajdiKolejProVlakStanice('B', 1, beh);  // Vidly has no line entry: nothing
  NajdiKolejProVlakStanice('?', 1, beh);
  EXPECT_EQ(Vlaky[beh].RadekVlaku.Znak(24), '2');
}

TEST_F(Odjezd, NahodnaCislaVPoradiDelkaPostrkZasilka) {
  // A freight train of 450 m that may need a banking engine: length a then
  // b, then the banking draw; with '!' the consignment draw comes even when
  // two consignments are in the area already.
  Nastaveni[NastCetnostMimoradnych] = 10;  // every banking draw above 0 takes the engine
  std::string r = Vlak("45107", "1003", "Pn", 'D', 'C', ' ', 'S', "A0301B0401C0600", "14", "45");
  Sloupce(r, 22, "?");
  SouborGVD.Data.replace(1, 143, r);
  PocetVlakuDne = 0;  // record 0 referenced by its record number
  for (uint32_t semeno : {1u, 77u, 123456u}) {
    SCOPED_TRACE(semeno);
    for (auto& n : Souhlasy[kLesna].Nabidky) n = "     ";
    RandSeed = semeno;
    PripravVlakOdSouseda(kLesna, 0, false);
    const std::string_view o = Souhlasy[kLesna].Nabidky[0].view();
    const int32_t delka = 45 - Los(semeno, 1, 6) + Los(semeno, 2, 5);
    EXPECT_EQ(o.substr(24, 2), std::to_string(delka));
    EXPECT_EQ(o[21], Los(semeno, 3, 11) > 0 ? 'C' : '?');
  }
  Sloupce(r, 22, "!");
  SouborGVD.Data.replace(1, 143, r);
  PocetMimoradnychZasilek = 2;
  for (auto& n : Souhlasy[kLesna].Nabidky) n = "     ";
  RandSeed = 5;
  PripravVlakOdSouseda(kLesna, 0, false);
  EXPECT_EQ(Souhlasy[kLesna].Nabidky[0].Znak(22), ' ') << "two consignments in the area: no third";
  uint32_t ocekavane = 5;
  for (int i = 0; i < 3; ++i) ocekavane = ocekavane * 134775813u + 1u;
  EXPECT_EQ(RandSeed, ocekavane) << "the consignment draw is made all the same";
  // Light engines, paths and lengths outside 110..600 m keep their length.
  for (const auto& [cislo, delka] : {std::pair{"45107", "10"}, {"45107", "61"}, {"71904", "45"}, {" 5101", "45"}}) {
    std::string l = Vlak(cislo, "1003", "Pn", 'D', 'C', ' ', 'S', "A0301", "14", delka);
    SouborGVD.Data.replace(1, 143, l);
    for (auto& n : Souhlasy[kLesna].Nabidky) n = "     ";
    PripravVlakOdSouseda(kLesna, 0, false);
    EXPECT_EQ(Souhlasy[kLesna].Nabidky[0].view().substr(24, 2), delka) << cislo;
  }
}

TEST_F(Odjezd, UklidUvolniNepouzityZaznamANechaZaznamZeStitkuOkna) {
  for (long i = 1; i <= 4; ++i) Vlaky[i].RadekVlaku = Vlak("510" + std::to_string(i), "1000", "Os", 'D', 'C', ' ', 'S', "A0301");
  Useky[5].Vlak = 1;                       // on a line section
  OknaVlaku[3].Popisek = "@#<00002@";      // named only by a window's marker
  StanicniKoleje[2].Popisek = "#=00004";   // by a station track's marker
  KurzorUklidu = 1;
  for (int i = 0; i < 4; ++i) UklidOpusteneVlaky();
  EXPECT_FALSE(Vlaky[1].RadekVlaku.empty());
  EXPECT_FALSE(Vlaky[2].RadekVlaku.empty());
  EXPECT_TRUE(Vlaky[3].RadekVlaku.empty()) << "referred to by nothing";
  EXPECT_FALSE(Vlaky[4].RadekVlaku.empty());
  EXPECT_EQ(KurzorUklidu, 5);
  // One record a call; past the last record the cursor wraps.
  Useky[5].Vlak = 0;
  KurzorUklidu = PocetZaznamuVlaku();
  UklidOpusteneVlaky();
  EXPECT_EQ(KurzorUklidu, 1);
  UklidOpusteneVlaky();
  EXPECT_TRUE(Vlaky[1].RadekVlaku.empty());
  EXPECT_EQ(KurzorUklidu, 2);
}

}  // namespace
