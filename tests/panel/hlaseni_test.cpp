// The message line, the information line, the message log and the popup
// list box, read back from the panel.
#include "panel/hlaseni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/texty.h"
#include "panel/seznam.h"
#include "panel/zpravy.h"
#include "panel_edice.h"
#include "platno_pomoc.h"

namespace {

using panel_test::JakoKresba;
using panel_test::JeCerne;

class HlaseniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel_test::PripravPanel();
    SimulacniCas = 1000;
  }
};

// A text of n characters 'X' with the given characters at 1-based positions.
std::string TextDelky(int n, const std::vector<std::pair<int, char>>& znaky) {
  std::string s(size_t(n), 'X');
  for (auto [pozice, znak] : znaky) s[size_t(pozice - 1)] = znak;
  return s;
}

// The message line as Hlaseni should leave it: background, then one or two
// lines in colour 3.
std::function<void()> Radky(int pozadi, const std::string& prvni, const std::string& druhy) {
  return [=] {
    Obdelnik(0, 566, 399, 587, pozadi);
    Text(5, 567, 3, prvni, "spec8");
    if (!druhy.empty()) Text(5, 577, 3, druhy, "spec8");
  };
}

// The wrap rules of the two kinds of build on one table: the universal
// program breaks at a blank, comma or '/' from position 46 on (the first from
// 55, else the last before it), the editions only at a comma or '/' from 48
// on, and only a text of 56 characters or more.
class HlaseniProfily : public HlaseniTest, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};
};

TEST_P(HlaseniProfily, ZalomeniTypu1) {
  struct Pripad {
    const char* nazev;
    std::string text;
    long zalom, zalomEdice;  // 0: one line
  };
  const std::vector<Pripad> pripady = {
      {"53 znaku", TextDelky(53, {{50, ' '}}), 0, 0},
      {"54 znaku, mezera na 50", TextDelky(54, {{50, ' '}}), 50, 0},
      {"55 znaku, carka na 48 a lomitko na 50", TextDelky(55, {{48, ','}, {50, '/'}}), 50, 0},
      {"56 znaku, jedina carka na 47", TextDelky(56, {{47, ','}}), 47, 0},
      {"56 znaku, carka na 48", TextDelky(56, {{48, ','}}), 48, 48},
      {"mezery na 48, 52, 57 a 61", TextDelky(70, {{48, ' '}, {52, ' '}, {57, ' '}, {61, ' '}}), 57, 0},
      {"carka na 46, lomitko na 49", TextDelky(60, {{46, ','}, {49, '/'}}), 49, 49},
      {"lomitko na 47, carka na 60", TextDelky(70, {{47, '/'}, {60, ','}}), 60, 60},
      {"carky na 47, 48 a 60", TextDelky(70, {{47, ','}, {48, ','}, {60, ','}}), 60, 48},
      {"mezera na 50, lomitko na 60", TextDelky(70, {{50, ' '}, {60, '/'}}), 60, 60},
      {"bez oddelovace v 46..70", TextDelky(70, {{10, ' '}, {45, ' '}}), 0, 0},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    // A line of 70 characters reaches into the log, which the next message
    // does not clear.
    PaintBox1().Fill(0);
    Hlaseni(p.text, 1);
    const long zalom = Profil().edice ? p.zalomEdice : p.zalom;
    const std::string prvni = zalom ? Kopiruj(p.text, 1, zalom) : p.text;
    const std::string druhy = zalom ? Kopiruj(p.text, zalom + 1, 100) : "";
    EXPECT_TRUE(JakoKresba(0, 566, 799, 599, Radky(1, prvni, druhy)));
    EXPECT_EQ(KonecHlaseni, 1600);
  }
}

INSTANTIATE_TEST_SUITE_P(Profily, HlaseniProfily,
                         ::testing::Values(&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N),
                         JmenoProfilu());

TEST_F(HlaseniTest, DlouhyText1BezZalomeniMaNejvys80Znaku) {
  const std::string text = TextDelky(100, {});
  Hlaseni(text, 1);
  EXPECT_TRUE(JakoKresba(0, 566, 799, 599, Radky(1, text.substr(0, 80), "")));
}

TEST_F(HlaseniTest, PoznamkaZaZnackouJeZarovnanaKLogu) {
  // The train information ends with "¨¨¨" and a station and track text.
  const std::string text = std::string("OS 4512 ZPOZDENI 5 MIN.") + "\xA8\xA8\xA8" + " ST.A K.3  ";
  Hlaseni(text, 1);
  EXPECT_TRUE(JakoKresba(0, 566, 799, 599, [] {
    Obdelnik(0, 566, 399, 587, 1);
    Text(5, 567, 3, "OS 4512 ZPOZDENI 5 MIN.", "spec8");
    Text(400 - 3 - 6 * 8, 577, 3, "ST.A K.3", "spec8");
  }));
}

TEST_F(HlaseniTest, Typ2DeliZaPosledniCarkouPrvnich60) {
  std::string text = TextDelky(100, {{20, ','}, {42, ','}, {75, ','}});
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == 'X') text[i] = char('A' + i % 26);
  Hlaseni(text, 2);
  EXPECT_TRUE(JakoKresba(0, 566, 799, 599, Radky(21, Kopiruj(text, 1, 42), Kopiruj(text, 43, 100))));

  // Longer than 60 without a comma in the first 60: the tail is lost.
  const std::string bezCarky = TextDelky(90, {{70, ','}});
  Hlaseni(bezCarky, 2);
  EXPECT_TRUE(JakoKresba(0, 566, 799, 599, Radky(21, Kopiruj(bezCarky, 1, 60), "")));
}

TEST_F(HlaseniTest, Typ3JedenRadek) {
  Hlaseni("CHYBNÝ PŘÍKAZ", 3);
  EXPECT_TRUE(JakoKresba(0, 566, 799, 599, Radky(1, "CHYBNÝ PŘÍKAZ", "")));
}

TEST_F(HlaseniTest, VyprsiPoMinuteAStojiSHodinami) {
  Hlaseni("VLAK 1234 ODJEL", 3);
  EXPECT_EQ(KonecHlaseni, 1600);
  const auto zobrazeno = Radky(1, "VLAK 1234 ODJEL", "");

  // The clock stands (pause): however many ticks pass, the message stays.
  Pauza = 1;
  for (int tik = 0; tik < 1000; ++tik) VyprsHlaseni();
  EXPECT_TRUE(JakoKresba(0, 566, 799, 599, zobrazeno));

  SimulacniCas = 1599;
  VyprsHlaseni();
  EXPECT_TRUE(JakoKresba(0, 566, 799, 599, zobrazeno));

  SimulacniCas = 1600;
  VyprsHlaseni();
  EXPECT_TRUE(JeCerne(0, 566, 399, 599));
  EXPECT_EQ(KonecHlaseni, kBezCasu);

  // A new message sets the expiry anew.
  SimulacniCas = 5000;
  Hlaseni("X", 1);
  EXPECT_EQ(KonecHlaseni, 5600);
}

TEST_F(HlaseniTest, SmazaniZapomeneCoUkazovalNajetiMysi) {
  PosledniVlakInfo = 12;
  PosledniSouhlasInfo = 3;
  SmazHlaseni(1);  // a coloured background keeps them
  EXPECT_EQ(PosledniVlakInfo, 12);
  SmazHlaseni(0);
  EXPECT_EQ(PosledniVlakInfo, 0);
  EXPECT_EQ(PosledniSouhlasInfo, 0);

  // With a command being entered the information line stays.
  InfoText = "CESTA Z A1";
  KresliInfoRadek(1);
  SmazHlaseni(0);
  EXPECT_EQ(panel_test::Radek(0, 3, 595), "2222");
  InfoText = "";
  SmazHlaseni(0);
  EXPECT_TRUE(JeCerne(0, 566, 399, 599));
}

TEST_F(HlaseniTest, InformacniRadekBarvouDruhuCesty) {
  struct Pripad {
    uint8_t druh;
    uint8_t zobrazit;
    int pozadi;
  };
  for (const Pripad& p : {Pripad{0, 1, 2}, Pripad{1, 1, 2}, Pripad{11, 1, 2}, Pripad{2, 1, 8}, Pripad{3, 1, 8},
                          Pripad{2, 0, 0}}) {
    SCOPED_TRACE(int(p.druh) * 10 + p.zobrazit);
    DruhCesty = p.druh;
    InfoText = "CESTA Z ~1L DO 2";
    KresliInfoRadek(p.zobrazit);
    // The position mark '~' is not shown and leaves the text.
    EXPECT_EQ(InfoText.view(), "CESTA Z 1L DO 2");
    EXPECT_TRUE(JakoKresba(0, 589, 399, 599, [&] {
      Obdelnik(0, 589, 399, 599, p.pozadi);
      if (p.zobrazit) Text(10, 590, 0, "CESTA Z 1L DO 2", "spec8");
    }));
  }
}

TEST_F(HlaseniTest, LogMaTriRadkyAPosouvaSe) {
  ZapisZpravu("PRVNI");
  ZapisZpravu("DRUHA");
  ZapisZpravu("TRETI");
  EXPECT_EQ(PocetZprav, 3);
  auto log = [](std::vector<const char*> radky) {
    return [radky] {
      Obdelnik(400, 566, 799, 599, 4);
      for (size_t i = 0; i < radky.size(); ++i) Text(410, 568 + 10 * int(i), 15, radky[i], "spec8");
    };
  };
  EXPECT_TRUE(JakoKresba(400, 566, 799, 599, log({"PRVNI", "DRUHA", "TRETI"})));

  // The fourth scrolls the first out by the band copy.
  ZapisZpravu("CTVRTA jgq,");
  EXPECT_EQ(PocetZprav, 3);
  EXPECT_TRUE(JakoKresba(400, 566, 799, 599, log({"DRUHA", "TRETI", "CTVRTA jgq,"})));
  // Descenders of the old last line do not stay behind.
  ZapisZpravu("PATA");
  EXPECT_TRUE(JakoKresba(400, 566, 799, 599, log({"TRETI", "CTVRTA jgq,", "PATA"})));
  // The message line beside it is not touched.
  EXPECT_TRUE(JeCerne(0, 566, 399, 599));
}

TEST_F(HlaseniTest, LogPoPrekresleniZnovuPodbarvi) {
  ZapisZpravu("PRVNI");
  ZapisZpravu("DRUHA");
  // A full redraw paints the log black and keeps the count: the next message
  // repaints the background and lands on line 3.
  Obdelnik(400, 566, 799, 599, 0);
  ZapisZpravu("TRETI");
  EXPECT_EQ(PocetZprav, 3);
  EXPECT_TRUE(JakoKresba(400, 566, 799, 599, [] {
    Obdelnik(400, 566, 799, 599, 4);
    Text(410, 588, 15, "TRETI", "spec8");
  }));

  SmazZpravy(0);
  EXPECT_EQ(PocetZprav, 0);
  EXPECT_TRUE(JeCerne(400, 566, 799, 599));
  ZapisZpravu("NOVA");
  EXPECT_TRUE(JakoKresba(400, 566, 799, 599, [] {
    Obdelnik(400, 566, 799, 599, 4);
    Text(410, 568, 15, "NOVA", "spec8");
  }));
}

TEST_F(HlaseniTest, SirokeRozlozeni) {
  SirkaRozlozeni = SirkaKresleni = 960;
  ZacatekZprav = 480;
  plat::app::MainWindow().SetClientSize(960, 600);
  PaintBox1().Fill(0);
  ZapisZpravu("A");
  Hlaseni("B", 3);
  EXPECT_TRUE(JakoKresba(0, 566, 959, 599, [] {
    Obdelnik(480, 566, 959, 599, 4);
    Text(490, 568, 15, "A", "spec8");
    Obdelnik(0, 566, 479, 587, 1);
    Text(5, 567, 3, "B", "spec8");
  }));
}

TEST_F(HlaseniTest, VariantniBodyCekajiNaPrazdnyInfoText) {
  VariantniBody.Alokuj(2);
  VariantniBody[1].X = 100;
  VariantniBody[1].Y = 300;
  ZobrazVariantniBody(1);
  EXPECT_EQ(KonecVariantnichBodu, 1300);

  // Shown already (the first point reads colour 3): the request hides them.
  Bod(100, 300, 3);
  SimulacniCas = 1100;
  ZobrazVariantniBody(1);
  EXPECT_EQ(KonecVariantnichBodu, 1300);

  InfoText = "CESTA Z A1";
  DruhCesty = 1;
  KresliInfoRadek(1);
  SimulacniCas = 1400;
  VyprsVariantniBody();
  EXPECT_EQ(KonecVariantnichBodu, 1300);
  EXPECT_EQ(panel_test::Radek(0, 3, 595), "2222");

  InfoText = "";
  VyprsVariantniBody();
  EXPECT_EQ(KonecVariantnichBodu, kBezCasu);
  EXPECT_TRUE(JeCerne(0, 589, 399, 599));
}

TEST_F(HlaseniTest, BezVariantnichBoduSeNicNedeje) {
  ZobrazVariantniBody(1);
  EXPECT_EQ(KonecVariantnichBodu, kBezCasu);
}

TEST_F(HlaseniTest, SeznamVHlavicceVyprsi) {
  PodkladSeznamu(1);
  EXPECT_TRUE(JakoKresba(150, 0, 350, 90, [] {
    Obdelnik(182, 0, 315, 77, 1);
    Obrys(184, 2, 313, 75, 8);
  }));
  KonecSeznamu = 1600;
  SimulacniCas = 1599;
  VyprsSeznam();
  EXPECT_EQ(panel_test::Radek(182, 185, 2), "1188");
  SimulacniCas = 1600;
  VyprsSeznam();
  EXPECT_TRUE(JeCerne(150, 0, 350, 90));
  EXPECT_EQ(KonecSeznamu, kBezCasu);
}

TEST_F(HlaseniTest, SeznamStaniceNadPrazdnymiSeznamy) {
  // No consent box, no day list: the box is prepared and stays empty.
  SeznamVlakuStanice(1, 'A');
  EXPECT_EQ(KonecSeznamu, 1600);
  EXPECT_EQ(panel_test::Radek(182, 190, 10), "118111111");

  // A day list whose timed part is empty is not scanned past its end, and one
  // whose lines cannot be read ends quietly.
  PocetVlakuDne = 3;
  PrvniNecasovanyRadek = 0;
  SeznamVlakuStanice(1, 'A');
  PrvniNecasovanyRadek = 3;
  UkazatelVypousteni = 7;
  SeznamVlakuStanice(1, 'A');
  EXPECT_TRUE(JakoKresba(182, 0, 315, 77, [] {
    Obdelnik(182, 0, 315, 77, 1);
    Obrys(184, 2, 313, 75, 8);
  }));
}

TEST(CasZa, NepreteceZaKonecCasu) {
  SimulacniCas = 2147483100;
  EXPECT_EQ(CasZa(600), kBezCasu);
  SimulacniCas = 650;
  EXPECT_EQ(CasZa(300), 950);
  SimulacniCas = 0;
}

// The editions' message line and information line, and their popup box.
class HlaseniEdice : public PanelEdice {
 protected:
  void SetUp() override {
    PanelEdice::SetUp();
    SimulacniCas = 1000;
  }
};

TEST_P(HlaseniEdice, PoznamkaNaKonciDruhehoRadku) {
  // The side text stands at the end of the second line; the text before it
  // breaks by the editions' rule, at the comma and not at the later blank.
  const std::string text = TextDelky(58, {{52, ','}, {56, ' '}}) + "\xA8\xA8\xA8" + " ST.B K.2  ";
  Hlaseni(text, 1);
  EXPECT_TRUE(JakoKresba(0, 566, 799, 599, [&] {
    Radky(1, Kopiruj(text, 1, 52), Kopiruj(text, 53, 6))();
    Text(400 - 3 - 6 * 8, 577, 3, "ST.B K.2", "spec8");
  }));
}

TEST_P(HlaseniEdice, InformacniRadekVPevnemRamciAMazaniHlaseniHoNecha) {
  struct Pripad {
    uint8_t druh;
    int pozadi;
  };
  // The basic layout, then the wide one: the bar ends at x 399 in both.
  for (int sirka : {800, 960}) {
    SirkaRozlozeni = SirkaKresleni = sirka;
    ZacatekZprav = sirka / 2;
    plat::app::MainWindow().SetClientSize(sirka, 600);
    for (const Pripad& p : {Pripad{0, 2}, Pripad{1, 2}, Pripad{2, 8}, Pripad{3, 8}, Pripad{11, 8}}) {
      SCOPED_TRACE(::testing::Message() << sirka << " kind " << int(p.druh));
      PaintBox1().Fill(0);
      DruhCesty = p.druh;
      InfoText = "CESTA Z ~1L";
      KresliInfoRadek(1);
      EXPECT_TRUE(JakoKresba(0, 566, sirka - 1, 599, [&] {
        Obdelnik(0, 589, 399, 599, p.pozadi);
        Text(10, 590, 0, "CESTA Z 1L", "spec8");
      }));
    }
  }

  // Clearing the message line keeps the information line, even with no
  // command being entered, and the hover's memory.
  InfoText = "";
  PosledniVlakInfo = 12;
  PosledniSouhlasInfo = 3;
  Hlaseni("VLAK 1234", 3);
  SmazHlaseni(0);
  EXPECT_EQ(KonecHlaseni, kBezCasu);
  EXPECT_EQ(PosledniVlakInfo, 12);
  EXPECT_EQ(PosledniSouhlasInfo, 3);
  EXPECT_TRUE(JakoKresba(0, 566, 959, 599, [] {
    Obdelnik(0, 589, 399, 599, 8);
    Text(10, 590, 0, "CESTA Z 1L", "spec8");
  }));
  KresliInfoRadek(0);
  EXPECT_TRUE(JeCerne(0, 566, 959, 599));
}

TEST_P(HlaseniEdice, SeznamVHlavicce) {
  PodkladSeznamu(1);
  EXPECT_TRUE(JakoKresba(150, 0, 350, 90, [] {
    Obdelnik(183, 0, 315, 76, 1);
    Obrys(185, 2, 313, 74, 8);
  }));
  KonecSeznamu = 1600;
  PodkladSeznamu(0);
  EXPECT_TRUE(JeCerne(150, 0, 350, 90));
  EXPECT_EQ(KonecSeznamu, kBezCasu);
}

PRO_EDICE(HlaseniEdice);

}  // namespace
