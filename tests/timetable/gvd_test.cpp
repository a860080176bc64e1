// The timetable file: its records, notes, compact lines, damaged forms and
// the lookups over its lines.
#include "timetable/gvd.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/denik_zachyceni.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "oblast_vlaku.h"
#include "timetable/index.h"
#include "timetable/stav.h"

namespace {

using oblastvlaku::OblastVlaku;
using oblastvlaku::Radek;
using oblastvlaku::Sloupce;
using oblastvlaku::Vlak;

TEST(Poznamka, OddeliSeZaProcentemAOrizne) {
  std::string radek = "  123% jede jen v pátek  ";
  std::string poznamka;
  OddelPoznamku(radek, poznamka);
  EXPECT_EQ(poznamka, "jede jen v pátek");
  EXPECT_EQ(radek, Radek("  123"));
  EXPECT_EQ(radek.size(), 143u);

  std::string bez = Radek("  456 0800");
  OddelPoznamku(bez, poznamka);
  EXPECT_EQ(bez, Radek("  456 0800"));
  EXPECT_EQ(poznamka, "");
}

TEST(KompaktniRadek, SkupinyZastavekNaTriBajty) {
  KodOblasti = "00";
  std::string r = Radek("  123 0800");
  Sloupce(r, 44, "A0205B1000");
  const std::string k = ZhustiRadekGVD(r);
  ASSERT_EQ(k.size(), 143u);
  EXPECT_EQ(k.substr(0, 43), r.substr(0, 43));
  EXPECT_EQ(k.substr(43, 6), std::string("A\x02\x05" "B\x0A\x00", 6));
  EXPECT_EQ(k.substr(49), std::string(94, ' '));

  // A letter first counts as tens above 9; a stop text shorter than a group
  // gives no group.
  Sloupce(r, 44, "CA0B9 Z12  ");
  EXPECT_EQ(ZhustiRadekGVD(r).substr(43, 4), std::string("C\x64\x77 ", 4));
  std::string kratky = Radek("  123 0800");
  Sloupce(kratky, 44, "A02");
  EXPECT_EQ(ZhustiRadekGVD(kratky).substr(43), std::string(100, ' '));
}

TEST(KompaktniRadek, VOblastech3N3UJeNStanicíA) {
  std::string r = Radek("  123 0800");
  Sloupce(r, 16, "N");
  Sloupce(r, 44, "N0000C0502");
  for (const char* kod : {"3N", "3U", "00"}) {
    KodOblasti = kod;
    const std::string k = ZhustiRadekGVD(r);
    const bool jina = KodOblasti != "00";
    EXPECT_EQ(k[15], jina ? 'A' : 'N') << kod;
    EXPECT_EQ(k[43], jina ? 'A' : 'N') << kod;
    EXPECT_EQ(k[46], 'C') << kod;
  }
  KodOblasti.clear();
}

TEST_F(OblastVlaku, ZaznamSeCteJako143ZnakuAtJeBajtDelkyCokoli) {
  // A binary record: length byte 0, the columns, three bytes not read.
  std::string zaznam(1, '\0');
  zaznam += Radek("  777 0900");
  zaznam += "xyz";
  adresar_.Zapis("DATA__00/GVD_00.DAT", zaznam + zaznam);
  ASSERT_TRUE(OtevriSouborGVD());
  std::string radek;
  ASSERT_TRUE(CtiRadekGVD(1, radek));
  EXPECT_EQ(radek, Radek("  777 0900"));
  EXPECT_FALSE(CtiRadekGVD(2, radek));
  EXPECT_EQ(radek, "");
  EXPECT_FALSE(CtiRadekGVD(-1, radek));
}

TEST_F(OblastVlaku, PoskozenySouborSePouzijeDoPrvniChyby) {
  ZachycenyDenik denik;
  const std::string dobry = " " + Radek("  777 0900") + ".\r\n";
  struct Pripad {
    std::string obsah;
    long zaznamu;
    const char* hlaseni;
  } pripady[] = {
      {dobry + dobry + "xyz", 2, "DELKA SOUBORU NENI NASOBKEM 147 B., POSLEDNICH 3 B. NEPOUZITO"},
      // A short line shifts every later record: only the lines before it.
      {dobry + " kratky\r\n" + dobry + dobry, 1, "RADEK 2 NEMA 145 ZNAKU, POUZITO JEN 1 RADKU"},
      {"", 0, nullptr},
  };
  for (const Pripad& p : pripady) {
    adresar_.Zapis("DATA__00/GVD_00.DAT", p.obsah);
    ASSERT_TRUE(OtevriSouborGVD());
    EXPECT_EQ(SouborGVD.PocetZaznamu(), p.zaznamu);
    if (p.hlaseni) {
      EXPECT_TRUE(denik.Obsahuje("CHYBA GVD: " + std::string(p.hlaseni))) << p.hlaseni;
    }
  }
  std::filesystem::remove(adresar_.Cesta() / "DATA__00" / "GVD_00.DAT");
  EXPECT_FALSE(OtevriSouborGVD());
  EXPECT_TRUE(denik.Obsahuje("CHYBA GVD: SOUBOR GVD_00.DAT NELZE NACIST"));
  EXPECT_EQ(SouborGVD.PocetZaznamu(), 0);
}

TEST_F(OblastVlaku, HledaniVlakuPodleCisla) {
  std::string pokracujici = Vlak("5103", "0530", "Os", 'A', 'B', ' ', 'S', "A0001B0401");
  Sloupce(pokracujici, 17, "B");
  Sloupce(pokracujici, 37, "L");
  Sloupce(pokracujici, 39, " 5104");
  std::string vychozi = Vlak("5104", "0538", "Os", ' ', 'A', ' ', 'L', "B0007A0401");
  ZapisGVD({pokracujici, vychozi, "; konec"});
  NactiGVD();
  std::string cas;
  // By the continuing number at the reversal station, by its own number
  // where it starts.
  EXPECT_EQ(NajdiRadekVlaku(" 5104", cas).substr(0, 5), " 5103");
  EXPECT_EQ(cas, "5.36");
  EXPECT_EQ(CilovaStaniceRadku, 'B');
  EXPECT_EQ(NajdiRadekVlaku(" 5103", cas), "");
  EXPECT_EQ(NajdiRadekVlaku("  510", cas), "");
  EXPECT_EQ(cas, "");
  // A number whose fifth character is not a digit is no train number.
  EXPECT_EQ(NajdiRadekVlaku(" 510 ", cas), "");
}

TEST_F(OblastVlaku, NavaznyVlakPodleSoupravyNeboObratu) {
  std::string konci = Vlak("5105", "0640", "Os", 'A', 'B', ' ', 'S', "A0301B0401");
  std::string prebira = Vlak("5106", "0650", "Os", ' ', 'A', '8', 'L', "B0010A0401");
  Sloupce(prebira, 31, " 5105");
  std::string obraci = Vlak("5103", "0530", "Os", 'A', 'B', ' ', 'S', "A0301B0401");
  Sloupce(obraci, 17, "B");
  Sloupce(obraci, 37, "L");
  Sloupce(obraci, 39, " 5104");
  ZapisGVD({konci, obraci, prebira});
  NactiGVD();
  Nastaveni[NastDen] = 3;
  EXPECT_EQ(NajdiNavaznyVlak(" 5105"), 5106);
  EXPECT_EQ(NajdiNavaznyVlak(" 5104"), 5103);
  EXPECT_EQ(NajdiNavaznyVlak(" 5101"), -1);
  Nastaveni[NastDen] = 6;  // 5106 runs Monday to Friday only
  EXPECT_EQ(NajdiNavaznyVlak(" 5105"), -1);

  // The set of 5105 waits for 5106 while its time is still to come.
  Ted("0630");
  EXPECT_TRUE(NajdiRadekNavaznehoVlaku(" 5105", '!')) << "no 5106 on a Saturday";
  Nastaveni[NastDen] = 3;
  EXPECT_FALSE(NajdiRadekNavaznehoVlaku(" 5105", '!'));
  // The hand-over letter is column 17, or column 18 when 17 is blank.
  EXPECT_FALSE(NajdiRadekNavaznehoVlaku(" 5105", 'A'));
  EXPECT_TRUE(NajdiRadekNavaznehoVlaku(" 5105", 'B'));
  Ted("0700");
  EXPECT_TRUE(NajdiRadekNavaznehoVlaku(" 5105", '!'));
  EXPECT_TRUE(NajdiRadekNavaznehoVlaku(" 5101", '!'));
  // A running train that takes the set over at B holds it.
  Vlaky[3].RadekVlaku = ZhustiRadekGVD(prebira).substr(0, 110);
  Vlaky[3].RadekVlaku.NastavZnak(17, 'B');
  EXPECT_FALSE(NajdiRadekNavaznehoVlaku(" 5105", 'B'));
  EXPECT_TRUE(NajdiRadekNavaznehoVlaku(" 5105", 'C'));
}

// The line a turn takes: that of the day on which its time lies nearest
// now, so that a turn late past the line's time, or across midnight either
// way, takes the line of the day the trains ran on.
TEST_F(OblastVlaku, VlakBezVstupuPodleDneSvehoCasu) {
  // 5106 runs Monday to Friday, 5120 on Mondays only, 5122 on Sundays only.
  const std::string rano = Vlak("5106", "0650", "Os", ' ', 'A', '8', 'L', "B0010A0401");
  std::string sPoznamkou = rano;
  Sloupce(sPoznamkou, 120, "% na Bre");
  const std::string pondeli = Vlak("5120", "0010", "Os", ' ', 'A', '1', 'L', "B0010A0401");
  const std::string nedele = Vlak("5122", "2355", "Os", ' ', 'A', '7', 'L', "B0010A0401");
  // As the sample timetable has them: the timed lines, an extra, the lines
  // that start in the area, a template without entry station last.
  ZapisGVD({Vlak("5101", "0420", "Os", 'A', 'B', ' ', 'S', "A0301B0401"),
            Vlak("81901", "9999", "Mn", 'A', 'B', ' ', 'S', "A0301B0401"), sPoznamkou, pondeli, nedele,
            Vlak("72001", "9999", "Lv", ' ', 'B', ' ', 'S', "A0001B0401")});
  NactiGVD();
  const struct {
    const char* cislo;
    int den;
    const char* ted;
    bool nalezen;
  } pripady[] = {
      {" 5106", 5, "0640", true},   // Friday before its time
      {" 5106", 5, "0651", true},   // Friday, 5105 late: still Friday's 5106, not Saturday's
      {" 5106", 5, "0930", true},   // a few hours late
      {" 5106", 6, "0651", false},  // Saturday
      {" 5106", 7, "0640", false},  // Sunday
      {" 5120", 7, "2350", true},   // Sunday before midnight: Monday's line ahead
      {" 5120", 1, "0020", true},   // Monday, late past its time: Monday's, not Tuesday's
      {" 5120", 1, "2350", false},  // Monday night: Tuesday's line ahead
      {" 5122", 1, "0005", true},   // Monday after midnight, late: Sunday's line
      {" 5122", 7, "0005", false},  // Sunday after midnight: Saturday's line
  };
  for (const auto& p : pripady) {
    Nastaveni[NastDen] = uint8_t(p.den);
    Ted(p.ted);
    EXPECT_EQ(!NajdiRadekVlakuBezVstupu(p.cislo).empty(), p.nalezen) << p.cislo << " day " << p.den << " " << p.ted;
  }
  Nastaveni[NastDen] = 5;
  Ted("0651");
  EXPECT_EQ(NajdiRadekVlakuBezVstupu(" 5106"), rano);
  EXPECT_EQ(PoznamkaRadku, "na Bre");
  // A template found for a signalman's request moves the template pointer
  // past the line: the turn still finds it.
  UkazatelTrasy = 5;
  EXPECT_EQ(NajdiRadekVlakuBezVstupu(" 5106").substr(0, 5), " 5106");
}

TEST(PouziteNahodne, DlouhySeznamZtratiNejstarsiCislo) {
  VynulujStavJizdnihoRadu();
  PocetNecasovanychRadku = 200;
  PouziteNahodneVlaky = "9999." + std::string(250, '1');
  ASSERT_EQ(PouziteNahodneVlaky.size(), 255u);
  ZapisPouzityVlak("81901");
  EXPECT_EQ(PouziteNahodneVlaky.size(), 255u);
  EXPECT_EQ(PouziteNahodneVlaky.view().substr(0, 5), "11111");
  EXPECT_EQ(PouziteNahodneVlaky.view().substr(250), "81901");
  // Few untimed lines keep a short list: 2 x 15 / 4 = 7 characters.
  PocetNecasovanychRadku = 2;
  PouziteNahodneVlaky = "9999.";
  ZapisPouzityVlak("81901");
  ZapisPouzityVlak("45902");
  EXPECT_EQ(PouziteNahodneVlaky, "8190145902");
  VynulujStavJizdnihoRadu();
}

}  // namespace
