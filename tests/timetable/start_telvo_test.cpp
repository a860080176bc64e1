// The editions' start of a run on the small test area: the start-situation
// files with their record letter, take-over station and window lookups, the
// track orders, the line of a train for a station, the station possessions
// and extra trains, and the line possession.
#include <gtest/gtest.h>

#include <string>

#include "core/nahoda.h"
#include "core/nastaveni.h"
#include "core/stav.h"
#include "core/vlaky.h"
#include "interlocking/stav.h"
#include "oblast_vlaku_edice.h"
#include "panel/stav.h"
#include "timetable/hdkv.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/start.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlakuEdice;
using oblastvlaku::PrehravanyLos;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

const std::string kKonec = Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0310B0405", "17", "35");

class StartEdice : public OblastVlakuEdice {
 protected:
  void SetUp() override {
    OblastVlakuEdice::SetUp();
    PosledniPismenoStanice = 'C';
    for (long k = 1; k <= 2; ++k) {
      KolejoveDily[k].Delka = 30;
      StanicniKoleje[k].Priznaky = 0x02;
      StanicniKoleje[k].Text1 = "ABCD";
    }
    OknaVlaku.Alokuj(1);
    OknaVlaku[1].Jmeno = "Bsklad";
    OknaVlaku[1].Sousede[1] = 4002;
    // The hour file is there, so the load builds no start of its own.
    adresar_.Zapis("situ" + KodOblasti + ".txt", "");
  }
  // The timetable read at 07:00 (past every entry).
  void Nacti(std::vector<std::string> radky) {
    radky.push_back(kKonec);
    ZapisGVD(radky);
    Ted("0700", 40000);
    NactiGVD();
  }
  // The start places extras at the highest frequency and nothing else of
  // its own: no possession, no repair cars.
  static void JenMimoradneVlaky() {
    Nastaveni[NastVylukyStanicnich] = 0;
    Nastaveni[NastSpravkoveVozy] = 0;
    Nastaveni[NastVylukyTratovych] = 0;
    Nastaveni[NastCetnostMimoradnych] = 8;
  }
  void Situace(const std::string& soubor, const std::string& text) { adresar_.Zapis(soubor + KodOblasti + ".txt", text); }
  static std::string Cislo(long k) {
    const long v = StanicniKoleje[k].Vlak;
    return v == 0 ? "" : std::string(Vlaky[v].RadekVlaku.view().substr(0, 5));
  }
  static std::string Sloupec(long k, long sloupec, long delka) {
    return std::string(Vlaky[StanicniKoleje[k].Vlak].RadekVlaku.view().substr(size_t(sloupec - 1), size_t(delka)));
  }
};

std::string Osobni(const char* cislo, const char* cas, const char* zastavky = "A0301B0401C0600") {
  return Vlak(cislo, cas, "Os", 'A', 'C', ' ', 'S', zastavky);
}

TEST_P(StartEdice, HodinovySouborPismenoZTretihoPoleASeznamBezeZmeny) {
  Nacti({Osobni("5101", "0620"), Osobni("5103", "0630"), Osobni("5107", "0640", "A0301C0600")});
  const int32_t i = NajdiVlakVIndexu(" 5103");
  VlakyDne[i].Zpozdeni = 5;
  Situace("situ", "@07\nA1,*5101\nB1,5103,~L,S\nBsklad,*5107\n\nB1,5101\n@08\n");
  NactiStartovniSituaci(7, " ");
  EXPECT_EQ(ReferencniHodina, 24);
  EXPECT_EQ(StanicniKoleje[1].Popisek.view(), "*= 5101");
  ASSERT_EQ(Cislo(2), " 5103");
  EXPECT_EQ(Sloupec(2, 23, 1), "L") << "the third field gives the direction, its '~' dropped";
  // 5107 does not stop at B: a set in the window there waits for no line.
  EXPECT_TRUE(OknaVlaku[1].Popisek.empty());
  // The day's list keeps the delay of a train now in the area.
  EXPECT_EQ(VlakyDne[i].Zpozdeni, 5);
  // A file that is not there places nothing and leaves the reference hour.
  NactiStartovniSituaci(5, "stat");
  EXPECT_EQ(ReferencniHodina, 24);
}

TEST_P(StartEdice, VlakDoOknaPodruheSReferencniHodinou) {
  // 5109 runs on Sundays at 08:00: on a Monday it is found only while the
  // start hour 7 judges an 08:00 line by the day before.
  std::string r = Osobni("5109", "0800");
  Sloupce(r, 19, "7");
  Nacti({Osobni("5101", "0620"), r});
  Situace("situ", "@07\nBsklad,#5109\n");
  NactiStartovniSituaci(7, " ");
  EXPECT_EQ(OknaVlaku[1].Popisek.view(), "#=00001");
  EXPECT_EQ(Vlaky[1].RadekVlaku.view().substr(0, 5), " 5109");
  // A set that waits for it finds no line by blank day code: none stands.
  OknaVlaku[1].Popisek = "";
  Situace("situ", "@07\nBsklad,*5109\n");
  NactiStartovniSituaci(7, " ");
  EXPECT_TRUE(OknaVlaku[1].Popisek.empty());
}

TEST_P(StartEdice, VlakVeStaniciPredaniSeptaSeNaSvouStanici) {
  // 5103 ends at B and its set goes on as 5111, which turns at A (as far as
  // B) or at C (5000 from B): only the near one holds the set at B.
  Stanice[1].Poloha = 0;
  Stanice[2].Poloha = 0;
  Stanice[3].Poloha = 5000;
  for (char obrat : {'A', 'C'}) {
    std::string konci = Vlak("5103", "0630", "Os", 'A', 'B', ' ', 'S', "A0301B0401");
    std::string navazny = Osobni("5111", "0900");
    Sloupce(navazny, 17, std::string(1, obrat));
    Sloupce(navazny, 31, " 5103");
    Nacti({konci, navazny});
    VynulujVlak(1);
    StanicniKoleje[2].Vlak = 0;
    KolejoveDily[2].Barva = 8;
    Situace("situ", "@07\nB1,5103\n");
    NactiStartovniSituaci(7, " ");
    ASSERT_EQ(Cislo(2), " 5103") << obrat;
    EXPECT_EQ(Sloupec(2, 28, 2) == "FO", obrat == 'A') << obrat << Sloupec(2, 28, 2);
  }
}

TEST_P(StartEdice, StatickaSituaceUmistiPraveSvouSekci) {
  Nacti({Osobni("5101", "0620"), Osobni("5103", "0630")});
  Situace("stsitu", "@01\nA1,5101\n@02\nB1,5103\n");
  NactiStartovniSituaci(1, "stat");
  EXPECT_EQ(Cislo(1), " 5101");
  EXPECT_EQ(Cislo(2), "");
}

TEST_P(StartEdice, RadekProKolejPosledniJedouciSeZastavkou) {
  std::string prvni = Osobni("5101", "0620");
  Sloupce(prvni, 22, "!");
  std::string druhy = Osobni("5101", "1620", "A0301B0401C0600%  vlak s posilou, ktera jede jen v lete a v zime ");
  Sloupce(druhy, 22, "B");
  std::string pokracovani = Vlak("5102", "9999", "Os", ' ', 'A', ' ', 'L', "C0600A0300");
  Sloupce(pokracovani, 39, " 5101");
  Nacti({prvni, druhy, pokracovani});
  // The last line of the number that stops at B; a timed line loses its
  // event mark; the note comes cut to 30 characters.
  std::string r = NajdiRadekProKolej(" 5101", 'B', ' ');
  EXPECT_EQ(r.substr(0, 10), " 5101 1620");
  EXPECT_EQ(r[21], ' ');
  EXPECT_EQ(PoznamkaRadku, "vlak s posilou, ktera jede jen");
  EXPECT_EQ(StaniceObratu, ' ');
  EXPECT_TRUE(NalezenyRadekVlaku.empty());
  // By its continuing number an untimed line keeps its mark; at a station
  // where no line stops nothing is found and the note is empty.
  EXPECT_EQ(NajdiRadekProKolej(" 5101", 'C', ' ').substr(0, 5), " 5102");
  EXPECT_EQ(NajdiRadekProKolej(" 5101", 'D', ' '), "");
  EXPECT_EQ(PoznamkaRadku, "");
  // '!' takes any station; a day code that does not run takes nothing.
  EXPECT_EQ(NajdiRadekProKolej(" 5101", '!', ' ').substr(0, 5), " 5102");
  EXPECT_EQ(NajdiRadekProKolej(" 5101", 'B', '7'), "");
}

TEST_P(StartEdice, ZaznamHDKVPodleKoduDnePresne) {
  Nastaveni[NastDen] = 7;
  StanicniKoleje[1].Jmeno = "B1";
  Souhlasy[1].Prvek = 4001;
  KolejoveDily[1].Jmeno = "Bsk";
  NactiHDKVZTextu("/1400,2345,,1001,1,0\n/1400,2345,X,1001,1,0\n/1500,2345,X,1001,0,4\n");
  // "X" runs Monday to Thursday, but the record is found by its code on a
  // Sunday; the blank code is another code.
  EXPECT_TRUE(MaVlakZaznamHDKV('X', " 2345"));
  EXPECT_EQ(StaniceZaznamuHDKV, "Bre");
  EXPECT_TRUE(MaVlakZaznamHDKV(' ', " 2345"));
  EXPECT_FALSE(MaVlakZaznamHDKV('9', " 2345"));
  EXPECT_FALSE(MaVlakZaznamHDKV('X', "2345")) << "the number as the record holds it";
  EXPECT_EQ(StaniceZaznamuHDKV, "   ");
}

// The order in which the tracks of a station are taken, each found track
// then occupied.
std::string Poradi(char s, char smer, char vstup, char cil) {
  std::string poradi;
  uint16_t kolej = 0;
  while (UrciPoradiKoleji(s, smer, vstup, ' ', cil, kolej)) {
    poradi += StanicniKoleje[kolej].Jmeno.view().back();
    StanicniKoleje[kolej].Vlak = 1;
  }
  for (TStanicniKolej& k : StanicniKoleje) k.Vlak = 0;
  return poradi;
}

TEST_P(StartEdice, PoradiKolejiVychoziAOblasti3) {
  StanicniKoleje.Alokuj(16);
  KolejoveDily.Alokuj(16);
  for (long k = 1; k <= 16; ++k) {
    StanicniKoleje[k].Jmeno = std::string(1, k <= 8 ? 'C' : 'F') + char('0' + (k - 1) % 8 + 1);
    StanicniKoleje[k].Sousede[1] = uint16_t(4000 + k);
    StanicniKoleje[k].Priznaky = 0x02;
    StanicniKoleje[k].Text1 = "AIKL";
    KolejoveDily[k].Delka = 30;
  }
  const struct {
    char s, smer, vstup, cil;
    const char* telvo9;
    const char* oblast3;
  } pripady[] = {
      {'F', 'S', 'A', 'K', "13572468", "134268"},
      {'F', 'L', 'A', 'I', "24681357", "468231"},
      {'C', 'S', 'A', 'L', "13572468", "13"},
      {'C', 'L', 'A', 'A', "24681357", "24681357"},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(Poradi(p.s, p.smer, p.vstup, p.cil), JeTelvo9() ? p.telvo9 : p.oblast3) << p.s << p.cil;
}

TEST_P(StartEdice, VylukaStaniceNaKratkemJmenuNejvyse200Losu) {
  Nacti({Osobni("5101", "0620")});
  StanicniKoleje.Alokuj(3);
  KolejoveDily.Alokuj(3);
  const char* jmena[] = {"A1", "A12", "B1"};
  const uint16_t priznaky[] = {0x02, 0x12, 0x12};
  for (long k = 1; k <= 3; ++k) {
    StanicniKoleje[k].Jmeno = jmena[k - 1];
    StanicniKoleje[k].Sousede[1] = uint16_t(4000 + k);
    StanicniKoleje[k].Priznaky = priznaky[k - 1];
    KolejoveDily[k].Barva = 8;
    KolejoveDily[k].Delka = 30;
  }
  Nastaveni[NastVylukyStanicnich] = 1;
  Nastaveni[NastSpravkoveVozy] = 0;
  Nastaveni[NastVylukyTratovych] = 0;
  Nastaveni[NastCetnostMimoradnych] = 9;
  // Station A: only A12 may be closed, and its name is too long; every one
  // of its 200 draws of a track and a number below 10 comes to nothing.
  // Station B: its one track closes at the first draw.
  RandSeed = 77;
  PrehravanyLos los(77);
  for (int i = 0; i < 200; ++i) {
    los(2);
    los(10);
  }
  los(1);
  los(10);
  const int32_t hodin = los(10) + 1;
  RozmistiSoupravy(0);
  EXPECT_FALSE(KolejoveDily[2].Priznaky & 0x0800);
  EXPECT_TRUE(KolejoveDily[3].Priznaky & 0x0800);
  EXPECT_EQ(KolejoveDily[3].Barva, 14);
  EXPECT_EQ(StanicniKoleje[3].CasPrijezdu, 40000 + hodin * 36000);
  EXPECT_TRUE(StanicniKoleje[3].TextCasu.empty()) << "no end time written";
  EXPECT_EQ(los(1000), NahodneCislo(1000)) << "exactly the draws replayed";

  // A draw above settings byte 2 itself ends a station's search.
  KolejoveDily[3].Priznaky = 0;
  KolejoveDily[3].Barva = 8;
  Nastaveni[NastCetnostMimoradnych] = 0;
  // A seed under which station A's first number ends its search and
  // station B's is 1 or 2.
  uint32_t semeno = 1;
  for (;; ++semeno) {
    PrehravanyLos l(semeno);
    l(2);
    if (l(10) == 0) continue;
    l(1);
    const int32_t b = l(10);
    if (b == 1 || b == 2) break;
  }
  RandSeed = semeno;
  RozmistiSoupravy(0);
  EXPECT_FALSE(KolejoveDily[3].Priznaky & 0x0800) << "1 or 2 is above 0";
}

TEST_P(StartEdice, NahodneVlakyNaStartuBezPrevzetiSoupravy) {
  std::string prevezme = Vlak("71234", "9999", "Os", 'A', 'B', ' ', 'S', "A0301B0401");
  Sloupce(prevezme, 31, " 2345");
  ZapisGVD({Osobni("5101", "0620"), prevezme, Vlak("71236", "9999", "Os", 'A', 'B', ' ', 'S', "A0301B0401")});
  Ted("0700", 40000);
  NactiGVD();
  JenMimoradneVlaky();
  // Both tracks at station A.
  StanicniKoleje[2].Jmeno = "A2";
  RozmistiSoupravy(1);
  // Either track takes 71236 until it is in the area; 71234 never. The
  // station keeps its other track free.
  int umisteno = 0;
  for (long k = 1; k <= 2; ++k) {
    EXPECT_NE(Cislo(k), "71234") << k;
    umisteno += Cislo(k) == "71236";
  }
  EXPECT_EQ(umisteno, 1);
  EXPECT_TRUE(Cislo(1).empty() || Cislo(2).empty());
}

// An extra placed by the start never takes a station's last free track
// (on a single line the station would have no room for a train coming
// the other way), nor a track that a record of the run schedule fills
// within the hour: the start at 07:00 keeps A1 free for a record at 08:00,
// not for one at 08:01 (before, for any record still to come that day), nor
// for one at 06:00, behind the start.
TEST_P(StartEdice, NahodnyVlakNechaVolnouKolejAKolejRozpisu) {
  ZapisGVD({Osobni("5101", "0620"), Vlak("71236", "9999", "Os", 'A', 'B', ' ', 'S', "A0301B0401")});
  Ted("0700", 40000);
  NactiGVD();
  JenMimoradneVlaky();
  // Station A has one track, B one: neither takes the extra.
  RozmistiSoupravy(1);
  EXPECT_TRUE(Cislo(1).empty());
  EXPECT_TRUE(Cislo(2).empty());

  // Both at A, A1 filled by the run schedule at 08:00: A2 is then the
  // station's last free track and stays free too.
  StanicniKoleje[2].Jmeno = "A2";
  for (const char* zaznam : {"/0800,5101,,1001,0,1\n", "/0801,5101,,1001,0,1\n", "/0600,5101,,1001,0,1\n"}) {
    SCOPED_TRACE(zaznam);
    NactiHDKVZTextu(zaznam);
    RozmistiSoupravy(1);
    const bool brzy = std::string(zaznam).substr(1, 4) == "0800";
    EXPECT_EQ(Cislo(1), brzy ? "" : "71236");
    EXPECT_EQ(Cislo(2), "");
  }
}

TEST_P(StartEdice, VylukaTrateIBezZnakuSmeru) {
  Nastaveni[NastVylukyTratovych] = 1;
  TratoveKoleje[1].Stanice = "D A";
  TratoveKoleje[2].Stav = 0x02;
  for (uint32_t semeno = 1; semeno <= 20; ++semeno) {
    VylukaTrat = 0;
    SimulacniCas = 1000;
    RandSeed = semeno;
    VytvorUdalostNaTrati();
    EXPECT_EQ(VylukaTrat, 1) << semeno;
    EXPECT_TRUE(VylukaZacatek == 16000 || VylukaZacatek == 19000 || VylukaZacatek == 22000) << VylukaZacatek;
    EXPECT_TRUE(VylukaDelka % 36000 == 0 && VylukaDelka >= 36000 && VylukaDelka <= 144000) << VylukaDelka;
    EXPECT_EQ(VylukaStav, 0);
  }
  Nastaveni[NastVylukyTratovych] = 0;
  VylukaTrat = 0;
  VytvorUdalostNaTrati();
  EXPECT_EQ(VylukaTrat, 0);
  Nastaveni[NastVylukyTratovych] = 1;
  TratoveKoleje.Alokuj(0);
  VytvorUdalostNaTrati();
  EXPECT_EQ(VylukaTrat, 0);
}

// A line track's direction character admits by the pair "12": '1' the
// direction S, '2' the direction L, a blank both. The line-track test of
// the start from the timetable never admits in "09" and leaves the section
// as it was; 3U and 3N make the shared test, which clears it first.
TEST_P(StartEdice, SmerTratePodleDvojice12ANaTratVOblasti09Nikdy) {
  const struct {
    char znak;
    bool s, l;
  } pripady[] = {{'1', true, false}, {'2', false, true}, {' ', true, true}};
  for (const auto& p : pripady) {
    TratoveKoleje[1].Stanice = std::string("A") + p.znak + "B";
    EXPECT_EQ(PovolujeTratSmer(1, 'S'), p.s) << p.znak;
    EXPECT_EQ(PovolujeTratSmer(1, 'L'), p.l) << p.znak;
  }
  for (long trat : {0L, 1L}) {
    uint16_t usek = 77;
    TratoveKoleje[1].Stav = 0;
    EXPECT_FALSE(OverSmerTrate(trat, 'S', usek)) << trat;
    EXPECT_EQ(usek, JeTelvo9() ? 77 : 0) << trat;
  }
}

PRO_KAZDOU_EDICI(StartEdice);

}  // namespace
