// A station's train list and the help in the text window.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/oblast.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/topologie.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "ui/seznamy.h"
#include "ui/stav.h"
#include "ui/volba_cesty.h"
#include "telvo_fixture.h"
#include "../necitelny_soubor.h"
#include "../obsah_souboru.h"
#include "../profil_vtestu.h"
#include "../rozlozeni_programu.h"
#include "ui/zalozky.h"

namespace {

using telvotest::TelvoTest;

// A list line with the hours at characters 20-21, a separator and the
// minutes at 23-24.
std::string Radek(const std::string& hodiny, const std::string& minuty) {
  return "Os   5401 z Lesné  " + hodiny + "." + minuty + "   5.11   1  do Zálesí";
}

TEST(SeznamVlaku, PoziceVeSeznamu) {
  const std::vector<std::string> seznam = {"Vlak   Číslo Odkud   Příj.", Radek(" 6", "55"), "-- dopoledne --",
                                           Radek(" 7", "12"),           Radek("10", "05"), "", "kratky   7"};
  struct Pripad {
    const char* cas;
    long radek;
  } pripady[] = {
      {"0730", 3},  // 07:10 or later: 07:12, past the sub-heading
      {"0715", 1},  {"0716", 3},  // 06:55 is 20 minutes before 07:15
      {"0700", 1},
      {"1020", 4},  {"1026", 0},  // nothing due so late: the top
      {"0150", 0},  {"0200", 0},  // up to 02:00 the list stays at its top
      {"0201", 1},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(NajdiRadekSeznamu(seznam, p.cas), p.radek) << p.cas;
  // The heading is never a train line, however it looks.
  EXPECT_EQ(NajdiRadekSeznamu({Radek("23", "59")}, "1200"), 0);
  EXPECT_EQ(NajdiRadekSeznamu({}, "1200"), 0);
}

// Every list file of the sample areas keeps each train's time where the
// reader looks for it and where the eye can tell it from the text before
// it: hours in characters 20-21 (a blank before a single digit), '.',
// minutes in 23-24, with a blank on either side; and the trains in time
// order, since the list scrolls to the first one due late enough. The
// sample lists have no sub-headings: every line after the heading is a
// train.
TEST(SeznamVlaku, TheSampleListsKeepTheTimeInItsColumns) {
  namespace fs = std::filesystem;
  std::vector<fs::path> soubory;
  for (const char* oblast : {"dorvik/DATA__00", "telvo9", "telvo3u", "telvo3n"})
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(SIM_SOURCE_DIR) / "data" / oblast)) {
      std::string jmeno = e.path().filename().string();
      for (char& c : jmeno) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (jmeno.rfind("seznam", 0) == 0) soubory.push_back(e.path());
    }
  ASSERT_FALSE(soubory.empty());
  const auto cislice = [](char c) { return c >= '0' && c <= '9'; };
  for (const fs::path& soubor : soubory) {
    SCOPED_TRACE(soubor.filename().string());
    const std::vector<std::string> radky = RadkyTextu(ObsahSouboru(soubor));
    ASSERT_GT(radky.size(), 1u);
    std::string predchozi = "0000";
    for (size_t k = 1; k < radky.size(); ++k) {
      const std::string& r = radky[k];
      SCOPED_TRACE(r);
      ASSERT_GE(r.size(), 24u);
      EXPECT_EQ(r[18], ' ') << "the text before the time runs into it";
      EXPECT_TRUE(r[19] == ' ' || cislice(r[19]));
      EXPECT_TRUE(cislice(r[20]));
      EXPECT_EQ(r[21], '.');
      EXPECT_TRUE(cislice(r[22]) && cislice(r[23]));
      EXPECT_TRUE(r.size() == 24 || r[24] == ' ') << "the time runs into what follows it";
      std::string klic = r.substr(19, 2) + r.substr(22, 2);
      if (klic[0] == ' ') klic[0] = '0';
      EXPECT_TRUE(klic.substr(0, 2) < "24" && klic.substr(2) < "60");
      EXPECT_LE(predchozi, klic) << "out of time order";
      predchozi = klic;
    }
  }
}

class TextoveOkno : public TelvoTest {
 protected:
  void SetUp() override {
    TelvoTest::SetUp();
    Vytvor();
    SirkaKresleni = SirkaRozlozeni = 800;
    VyskaObrazovky = 600;
    Stanice.Alokuj(2);
    Stanice[2].Nazev = "Vid";
  }
};

TEST_F(TextoveOkno, SeznamStaniceOdVlakuPredDvacetiMinutami) {
  std::string obsah = "Vlak   Číslo\r\n";
  // Every ten minutes from 05:00 to 22:50: more than the window shows.
  for (int h = 5; h <= 22; ++h)
    for (int m = 0; m < 60; m += 10)
      obsah += Radek((h < 10 ? " " : "") + std::to_string(h), std::to_string(m / 10) + "0") + "\r\n";
  adresar_.Zapis("DATA__00/seznam00B.txt", obsah);
  SouborSeznamuVlaku = (adresar_.Cesta() / "DATA__00" / "seznam00B.txt").string();
  CasHHMM = "0930";
  Pauza = 0;
  ZobrazSeznamVlaku('B');
  const plat::Memo& memo = Telvo->Memo1;
  ASSERT_TRUE(Telvo->Panel3.Visible());
  EXPECT_EQ(Telvo->Panel3.Width(), 800);
  EXPECT_EQ(Telvo->Panel3.Height(), 600);
  EXPECT_EQ(Telvo->Label30.Caption(), "Dorvik Seznam vlaků Vid");
  EXPECT_EQ(memo.LineCount(), 109);
  EXPECT_EQ(memo.TopLine(), 26);  // 09:10, the first due no earlier than 09:10
  EXPECT_TRUE(memo.ReadOnly());
  EXPECT_EQ(Pauza, 1);
  Telvo->Button8Click();
  EXPECT_EQ(Pauza, 0);

  // Opened during a pause, the list lets the clock run behind it.
  Pauza = 1;
  CasHHMM = "0130";
  ZobrazSeznamVlaku('B');
  EXPECT_EQ(Telvo->Memo1.TopLine(), 0);
  EXPECT_EQ(Pauza, 0);
  Telvo->Button8Click();
}

TEST_F(TextoveOkno, TitulekSeznamuPodleSestaveni) {
  SouborSeznamuVlaku = (adresar_.Cesta() / "DATA__00" / "seznam00X.txt").string();
  for (const auto& [p, titulek] : {std::pair{&kProfilTelvo9, "TELVO-9 Seznam vlaků Vid"},
                                   std::pair{&kProfilTelvo3U, "TELVO-3U  Seznam vlaků Vid"},
                                   std::pair{&kProfilTelvo3N, "TELVO-3N  Seznam vlaků Vid"}}) {
    ProfilVTestu profil(*p);
    ZobrazSeznamVlaku('B');
    EXPECT_EQ(Telvo->Label30.Caption(), titulek);
    Telvo->Button8Click();
  }
}

TEST_F(TextoveOkno, SeznamKteryUzNejdePrecistOtevreOknoPrazdne) {
  SouborSeznamuVlaku = (adresar_.Cesta() / "DATA__00" / "seznam00X.txt").string();
  Telvo->Memo1.Add("stary text");
  ZobrazSeznamVlaku('B');
  ASSERT_TRUE(Telvo->Panel3.Visible());
  EXPECT_EQ(Telvo->Memo1.LineCount(), 0);
  EXPECT_EQ(Pauza, 1);
  Telvo->Button8Click();
  // Another overlay panel open: no window and the pause stays as it is.
  OtevrenaOkna = 1;
  ZobrazSeznamVlaku('B');
  EXPECT_FALSE(Telvo->Panel3.Visible());
  EXPECT_EQ(Pauza, 0);
}

// A list far larger than any list (a sparse file of 100 GB) is no list: the
// station menu does not offer it and the window, opened all the same, stays
// empty, without the file being read whole.
TEST_F(TextoveOkno, SeznamVetsiNezJakykolivSeznamSeNenabidneANecte) {
  adresar_.Zapis("DATA__00/seznam00B.txt", "Vlak\r\n");
  ASSERT_TRUE(necitelny::Poloz(adresar_.Cesta() / "DATA__00" / "seznam00B.txt", necitelny::Druh::Obri));
  AdresarDat = "DATA__00\\";
  KodOblasti = "00";
  EXPECT_EQ(PripravMenuStanice('B'), 'B');
  EXPECT_EQ(PopiskyMenu[3][3].view(), kPrazdnaPolozka);
  Telvo->Memo1.Add("stary text");
  ZobrazSeznamVlaku('B');
  ASSERT_TRUE(Telvo->Panel3.Visible());
  EXPECT_EQ(Telvo->Memo1.LineCount(), 0);
  Telvo->Button8Click();
}

// The station menu's item 3 opens the list of the menu's station only
// while it is labelled " SEZNAM" (the list file could be opened).
TEST_F(TextoveOkno, PolozkaSeznamMenuStanice) {
  adresar_.Zapis("DATA__00/seznam00B.txt", "Vlak\r\n");
  SouborSeznamuVlaku = (adresar_.Cesta() / "DATA__00" / "seznam00B.txt").string();
  StaniceMenu = 2;
  VybranaPolozka = 3;
  PopiskyMenu[3][3] = "       ";
  EXPECT_FALSE(ProvedPolozkuSeznamu());
  EXPECT_FALSE(Telvo->Panel3.Visible());
  PopiskyMenu[3][3] = " SEZNAM";
  VybranaPolozka = 2;
  EXPECT_FALSE(ProvedPolozkuSeznamu());
  VybranaPolozka = 3;
  EXPECT_TRUE(ProvedPolozkuSeznamu());
  EXPECT_TRUE(Telvo->Panel3.Visible());
  EXPECT_EQ(Telvo->Label30.Caption(), "Dorvik Seznam vlaků Vid");
  Telvo->Button8Click();
}

TEST_F(TextoveOkno, NapovedaOblasti) {
  PocetRadkuNapovedy = 2;
  Napoveda.Radky[0] = "F1 - informace o vlaku";
  Napoveda.Radky[1] = "F2 - informace o koleji";
  ZobrazNapovedu();
  ASSERT_TRUE(Telvo->Panel3.Visible());
  EXPECT_EQ(Telvo->Panel3.Width(), 600);
  EXPECT_EQ(Telvo->Panel3.Top(), 100);
  EXPECT_EQ(Telvo->Label30.Caption(), "Dorvik Nápověda");
  EXPECT_EQ(Telvo->Memo1.Lines(), (std::vector<std::string>{" ", "F1 - informace o vlaku", "F2 - informace o koleji"}));
  EXPECT_EQ(Pauza, 1);
  Telvo->Button8Click();
  // An area without help lines: one blank line.
  PocetRadkuNapovedy = 0;
  ZobrazNapovedu();
  EXPECT_EQ(Telvo->Memo1.Lines(), std::vector<std::string>{" "});
  Telvo->Button8Click();
}

// The help window is captioned with the running program's title, the two
// blanks after the names of the 3U and 3N builds included.
TEST_F(TextoveOkno, NapovedaNeseTitulekProgramu) {
  const struct {
    const ProfilSestaveni* profil;
    const char* titulek;
  } pripady[] = {
      {&kProfilDorvik, "Dorvik Nápověda"},
      {&kProfilTelvo9, "TELVO-9 Nápověda"},
      {&kProfilTelvo3U, "TELVO-3U  Nápověda"},
      {&kProfilTelvo3N, "TELVO-3N  Nápověda"},
  };
  for (const auto& p : pripady) {
    ProfilVTestu profil(*p.profil);
    ZobrazNapovedu();
    ASSERT_TRUE(Telvo->Panel3.Visible()) << p.profil->program;
    EXPECT_EQ(Telvo->Label30.Caption(), p.titulek) << p.profil->program;
    Telvo->Button8Click();
  }
}

// Each edition's program folder, as the build lays it out, holds a list for
// each station on its panel: a right click on the station's name offers
// " SEZNAM", and the item opens the list under the edition's caption.
class SeznamEdice : public TelvoTest, public ::testing::WithParamInterface<const ProfilSestaveni*> {};

TEST_P(SeznamEdice, MenuStaniceNabidneAOtevreSeznam) {
  namespace fs = std::filesystem;
  ProfilVTestu profil(*GetParam());
  rozlozeni::Rozloz(GetParam()->program, adresar_.Cesta());
  KodOblasti = GetParam()->kodOblasti;
  NastavAdresareOblasti(KodOblasti);
  NastavPromenneOblasti(KodOblasti);
  ASSERT_TRUE(NactiTopologii());
  Vytvor();
  SirkaKresleni = SirkaRozlozeni = 800;
  VyskaObrazovky = 600;
  CasHHMM = "0000";
  const auto radky = [](const std::string& obsah) {
    std::vector<std::string> r;
    for (size_t i = 0, j; i < obsah.size(); i = j + 2) {
      j = obsah.find("\r\n", i);
      if (j == std::string::npos) j = obsah.size();
      r.push_back(obsah.substr(i, j - i));
    }
    return r;
  };
  int stanic = 0;
  for (long s = 1; s <= Stanice.Pocet(); ++s) {
    const TStanice& st = Stanice[s];
    if (st.Hranice < 0) continue;
    ++stanic;
    const char pismeno = char('A' + s - 1);
    SCOPED_TRACE(pismeno);
    ZpracujVolbuCesty(2, st.X + 10, st.Y - 5);  // on the station's name
    ASSERT_EQ(StaniceMenu, s);
    EXPECT_EQ(PopiskyMenu[3][3].view(), " SEZNAM");
    ZpracujVolbuCesty(1, 100, 45);  // item 3
    ASSERT_TRUE(Telvo->Panel3.Visible());
    EXPECT_EQ(Telvo->Label30.Caption(), GetParam()->titulekSeznamu + Kopiruj(st.Nazev.view(), 1, 3));
    const std::vector<std::string> seznam = radky(ObsahSouboru("seznam" + KodOblasti + pismeno + ".txt"));
    EXPECT_GT(seznam.size(), 5u);
    EXPECT_EQ(Telvo->Memo1.Lines(), seznam);
    Telvo->Button8Click();
  }
  EXPECT_EQ(stanic, 2);
}

INSTANTIATE_TEST_SUITE_P(Edice, SeznamEdice, ::testing::ValuesIn(kProfilyEdic), JmenoProfilu());

}  // namespace
