// The full redraw: every element drawn again in the colour its record holds,
// in an order where later kinds lie on top; no lock bits or crossing counts
// changed by it; the message log blacked with its count kept; the pause line; and the check that
// tells a wiped panel.
#include "panel/prekresleni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/texty.h"
#include "panel/zpravy.h"
#include "panel_edice.h"
#include "panel_fixture.h"
#include "platno_pomoc.h"

namespace {

// A small area with one element of every kind, each stored in a colour that
// tells it apart.
class Prekresleni : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    SirkaRozlozeni = SirkaKresleni = 800;
    ZacatekZprav = 400;
    LevyOkrajHlavicky = 400;
    CasText = "08:15:30";

    SvisleZnacky.Alokuj(1);
    SvisleZnacky[1] = {20, 100};
    Ramecky.Alokuj(1);
    Ramecky[1] = {40, 100};
    VodorovneZnacky.Alokuj(1);
    VodorovneZnacky[1] = {60, 100};
    Napisy.Alokuj(1);
    Napisy[1].X = 100;
    Napisy[1].Y = 100;
    Napisy[1].Text = "AB";

    HlavniNavestidla.Alokuj(2);
    Navestidlo(1, 150, 10);
    Navestidlo(2, 170, 15);
    SeradovaciNavestidla.Alokuj(1);
    SeradovaciNavestidla[1].X = 200;
    SeradovaciNavestidla[1].Y = 100;
    SeradovaciNavestidla[1].Barva = 15;

    Useky.Alokuj(1);
    Useky[1].X = 230;
    Useky[1].Y = 100;
    Useky[1].Barva = 12;

    KolejoveDily.Alokuj(5);
    Dil(1, 260, 100, "R10", 10);
    Dil(2, 300, 100, "R10", 8);
    KolejoveDily[2].Priznaky = 0x4000;  // a lock that colour 8 would clear
    Dil(3, 60, 203, "R30", 8);
    Dil(4, 160, 203, "R30", 12);
    Dil(5, 260, 203, "R30", 8);

    TratoveKoleje.Alokuj(1);
    TratoveKoleje[1].X = 350;
    TratoveKoleje[1].Y = 100;
    TratoveKoleje[1].Stav = 0x10;  // occupied: red
    TratoveKoleje[1].Stanice = "A1B";

    // Hidden over piece 1, which was drawn before it.
    VariantniBody.Alokuj(1);
    VariantniBody[1].X = 265;
    VariantniBody[1].Y = 100;

    Stanice.Alokuj(1);
    Stanice[1].X = 420;
    Stanice[1].Y = 150;
    Stanice[1].Hranice = 500;
    Stanice[1].Rezim = 'Z';

    Stavedla.Alokuj(1);
    Stavedla[1].X = 480;
    Stavedla[1].Y = 150;
    Stavedla[1].Priznaky = 0x08;  // area shown: white

    Vlaky.Alokuj(1);
    Vlaky[1].RadekVlaku = "  345";
    StanicniKoleje.Alokuj(3);
    Kolej(1, 100, "A1", 3);
    Kolej(2, 200, "A2", 4);
    Kolej(3, 300, "A3", 5);

    Prejezdy.Alokuj(1);
    Prejezdy[1].X = 600;
    Prejezdy[1].Y = 200;
    Prejezdy[1].Barva = 15;

    Cary.Alokuj(1);
    Cary[1] = {650, 200, 700, 200, 14, 0};

    Souhlasy.Alokuj(1);
    Souhlasy[1].X = 600;
    Souhlasy[1].Y = 300;
    Souhlasy[1].Priznaky = 0x20;
    for (auto& n : Souhlasy[1].Nabidky) n = "     ";
    Souhlasy[1].DalsiUdalost = 2147483647;

    Sipky.Alokuj(1);
    Sipky[1] = {650, 350, 10, 'D'};
  }

  static void Navestidlo(long i, int x, int barva) {
    HlavniNavestidla[i].X = uint16_t(x);
    HlavniNavestidla[i].Y = 100;
    HlavniNavestidla[i].Barva = uint16_t(barva);
  }
  static void Dil(long i, int x, int y, const char* tvar, int barva) {
    KolejoveDily[i].X = uint16_t(x);
    KolejoveDily[i].Y = uint16_t(y);
    KolejoveDily[i].Tvar = tvar;
    KolejoveDily[i].Barva = uint8_t(barva);
  }
  // Station track i with its window at (x, 200) over piece `dil`.
  static void Kolej(long i, int x, const char* jmeno, uint16_t dil) {
    TStanicniKolej& k = StanicniKoleje[i];
    k.X = uint16_t(x);
    k.Y = 200;
    k.Jmeno = jmeno;
    k.Sousede[1] = uint16_t(4000 + dil);
    k.CasZnacky = 2147483647;
  }
  // Whether some pixel of the rectangle reads the colour.
  static bool Obsahuje(int x1, int y1, int x2, int y2, int barva) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (BarvaBodu(x, y) == barva) return true;
    return false;
  }
  // Whether every pixel of the row x1..x2 reads the colour.
  static bool Rada(int x1, int x2, int y, int barva) {
    for (int x = x1; x <= x2; ++x)
      if (BarvaBodu(x, y) != barva) return false;
    return true;
  }
};

// The cases that every build shares, under each build's profile.
class PrekresleniProfily : public Prekresleni, public ::testing::WithParamInterface<const ProfilSestaveni*> {
 protected:
  ProfilVTestu profil_{*GetParam()};
};

TEST_P(PrekresleniProfily, KazdyDruhPrvkuVeSveUlozeneBarve) {
  Pozadi(13);  // whatever stood there before is cleared
  PrekresliPanel(1);

  EXPECT_EQ(BarvaBodu(20, 98), 8);            // vertical tick
  EXPECT_TRUE(Rada(40, 49, 102, 6));          // small box
  EXPECT_TRUE(Rada(60, 89, 100, 6));          // dash
  EXPECT_TRUE(Obsahuje(100, 100, 112, 110, 8));  // caption
  EXPECT_EQ(BarvaBodu(150, 100), 10);         // main signals
  EXPECT_EQ(BarvaBodu(170, 100), 15);
  EXPECT_EQ(BarvaBodu(200, 100), 15);         // shunting signal
  EXPECT_TRUE(Rada(230, 234, 100, 12));       // line section
  EXPECT_TRUE(Rada(260, 264, 100, 10));       // track pieces
  EXPECT_TRUE(Rada(300, 309, 100, 8));
  EXPECT_TRUE(Rada(349, 354, 99, 12));        // line track symbol
  EXPECT_EQ(BarvaBodu(265, 100), 0);          // via-point hidden over the piece
  EXPECT_EQ(BarvaBodu(266, 100), 10);
  EXPECT_TRUE(Obsahuje(404, 153, 415, 162, 8));  // station box "VZ"
  EXPECT_TRUE(Rada(478, 482, 150, 15));       // post
  EXPECT_TRUE(Rada(600, 600, 200, 15) && Rada(602, 602, 210, 15));  // crossing
  EXPECT_TRUE(Rada(650, 700, 200, 14));       // background line
  EXPECT_TRUE(Obsahuje(600, 300, 612, 310, 9));  // "||" of the consent box
  EXPECT_TRUE(Rada(650, 660, 350, 6));        // arrow
  EXPECT_TRUE(Obsahuje(0, 0, 64, 13, 2));     // clock
  EXPECT_TRUE(Obsahuje(0, 29, 61, 40, 2));    // score
  EXPECT_FALSE(Obsahuje(0, 0, 799, 599, 13));
}

// The redraw shows the state the records hold and changes none of it: no
// lock bits, no crossing counts, the colours as they were.
TEST_P(PrekresleniProfily, ZaznamyZustanouBezeZmeny) {
  Nastaveni[NastPrejezdy] = 1;
  KolejoveDily[2].Prestavniky[1] = 1;  // piece 2 carries crossing 1
  Prejezdy[1].Pocet = 2;
  StartZeZaznamu = 0;
  PrekresliPanel(1);
  EXPECT_EQ(KolejoveDily[1].Priznaky, 0);       // green adds no 0x4000
  EXPECT_EQ(KolejoveDily[2].Priznaky, 0x4000);  // grey clears nothing
  EXPECT_EQ(Prejezdy[1].Pocet, 2);              // grey counts no movement off
  EXPECT_EQ(HlavniNavestidla[1].Barva, 10);
  EXPECT_EQ(SeradovaciNavestidla[1].Barva, 15);
  EXPECT_EQ(Useky[1].Barva, 12);
  EXPECT_EQ(KolejoveDily[1].Barva, 10);
  EXPECT_EQ(Prejezdy[1].Barva, 15);
  EXPECT_EQ(Cary[1].Barva, 14);
  EXPECT_EQ(PlnePrekresleni, 0);
  EXPECT_EQ(StartZeZaznamu, 0);

  StartZeZaznamu = 1;
  PrekresliPanel(1);
  EXPECT_EQ(StartZeZaznamu, 1);
}

TEST_P(PrekresleniProfily, ZapomeneDetailyVHlavicce) {
  VybraneNavestidlo = 1001;
  DetailPrejezduId = 1;
  PrekresliPanel(1);
  EXPECT_EQ(VybraneNavestidlo, 0);
  EXPECT_EQ(DetailPrejezduId, 0);
}

// Which window a station track shows: by the run on it, its label and the
// colour of its piece. A number window keeps the colours the track last
// showed (text 15 on a red box, drawn in 19).
TEST_P(PrekresleniProfily, OknaStanicnichKoleji) {
  enum Okno { Nic, Jmeno, Cislo };
  struct Pripad {
    uint16_t vlak;
    const char* popisek;
    int barvaDilu;
    Okno ukaze;
  } pripady[] = {
      {0, "", 8, Jmeno},
      {0, "", 12, Nic},       // no run, not grey: nothing
      {1, "@", 12, Cislo},
      {1, "@", 10, Cislo},
      {1, "@", 8, Nic},       // a run on a grey piece
      {1, "@SPR", 8, Jmeno},  // parked repair cars: the name, despite the run
      {0, "+", 10, Cislo},    // a '+' mark counts as something on the track
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(std::string(p.popisek) + " run " + std::to_string(p.vlak) + " piece " +
                 std::to_string(p.barvaDilu));
    TStanicniKolej& k = StanicniKoleje[2];
    k.Vlak = p.vlak;
    k.Popisek = p.popisek;
    k.BajtOkna1 = 15;
    k.BajtOkna2 = 12;
    KolejoveDily[4].Barva = uint8_t(p.barvaDilu);
    PrekresliPanel(1);
    switch (p.ukaze) {
      case Nic:
        EXPECT_TRUE(panel_test::JeCerne(200, 197, 230, 205));
        break;
      case Jmeno:
        EXPECT_TRUE(Obsahuje(200, 197, 230, 205, 8));
        EXPECT_FALSE(Obsahuje(200, 197, 230, 205, 15));
        break;
      case Cislo:
        EXPECT_TRUE(Obsahuje(200, 197, 230, 205, 15));
        EXPECT_FALSE(Obsahuje(200, 197, 230, 205, 8));
        EXPECT_EQ(Obsahuje(200, 197, 230, 205, 19), p.vlak != 0);
        break;
    }
  }
}

// A line track's partner may lie beyond the panel's width, where only its
// hundreds place a shift of the labels: drawing it draws nothing and writes
// nowhere outside the canvas.
TEST_P(PrekresleniProfily, PartnerTratoveKolejeMimoPanel) {
  TratoveKoleje.Alokuj(2);
  TratoveKoleje[1].X = 350;
  TratoveKoleje[1].Y = 100;
  TratoveKoleje[1].Stav = 0x10;
  TratoveKoleje[1].Stanice = "A1B";
  TratoveKoleje[1].Priznaky = 0x04;  // an end box right of the symbol
  TratoveKoleje[1].Dvojce = 2;
  TratoveKoleje[2].X = 9040;
  TratoveKoleje[2].Y = 100;
  TratoveKoleje[2].Priznaky = 0x02;  // and one left of the partner
  TratoveKoleje[2].Dvojce = 1;
  PrekresliPanel(1);
  EXPECT_TRUE(Rada(349, 354, 99, 12));
  EXPECT_EQ(TratoveKoleje[2].Stav, 0x10);  // the partner took the state
}

TEST_P(PrekresleniProfily, KolejSNeexistujicimDilemNekresli) {
  StanicniKoleje[2].Sousede[1] = 4099;
  StanicniKoleje[2].Vlak = 1;
  StanicniKoleje[2].Popisek = "@";
  PrekresliPanel(1);
  EXPECT_TRUE(panel_test::JeCerne(200, 197, 230, 205));
}

// The redraw blacks the message log with the rest but keeps its count of
// lines: the next message paints the log's background anew and goes to the
// line after the last one counted (the third once three are counted).
TEST_P(PrekresleniProfily, LogZcernaAPocetRadkuZustane) {
  const struct {
    int zprav;   // messages before the redraw
    int radek;   // line of the next message
  } pripady[] = {{0, 1}, {1, 2}, {2, 3}, {3, 3}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.zprav);
    SmazZpravy(0);
    for (int i = 0; i < p.zprav; ++i) ZapisZpravu("ZPRÁVA " + std::to_string(i + 1));
    PrekresliPanel(1);
    EXPECT_EQ(PocetZprav, p.zprav);
    EXPECT_TRUE(panel_test::JeCerne(0, 566, 799, 599));

    ZapisZpravu("DALŠÍ");
    EXPECT_EQ(PocetZprav, p.radek);
    EXPECT_TRUE(panel_test::JakoKresba(400, 566, 799, 599, [&] {
      SmazZpravy(1);
      Text(410, 558 + 10 * p.radek, 15, "DALŠÍ", "spec8");
    }));
  }
}

// A log whose background has gone is not kept: the redraw clears it, and the
// next message paints the background again.
TEST_P(PrekresleniProfily, LogBezPozadiSeSmaze) {
  ZapisZpravu("PRVNÍ");
  Obdelnik(0, 0, 799, 599, 0);
  Text(410, 568, 15, "ZBYTEK", "spec8");
  PrekresliPanel(1);
  EXPECT_TRUE(panel_test::JeCerne(400, 566, 799, 599));
  ZapisZpravu("DRUHÁ");
  EXPECT_EQ(BarvaBodu(799, 566), 4);
}

TEST_P(PrekresleniProfily, VPauzeZustaneJenRadekPauzy) {
  ZapisZpravu("JEDNA");
  ZapisZpravu("DVA");
  Pauza = 1;
  PrekresliPanel(1);
  EXPECT_EQ(PocetZprav, 1);
  const char* pauza = Profil().edice ? "PAUZA" : "PAUZA, F10=POKRAČOVÁNÍ";
  EXPECT_TRUE(panel_test::JakoKresba(400, 566, 799, 599, [&] {
    PocetZprav = 0;
    ZapisZpravu(pauza);
  }));
}

TEST_P(PrekresleniProfily, ChybiKresbaNavestidla) {
  EXPECT_TRUE(ChybiKresbaNavestidla());  // nothing drawn yet
  PrekresliPanel(1);
  EXPECT_FALSE(ChybiKresbaNavestidla());
  Bod(170, 100, 0);  // the second signal's anchor wiped
  EXPECT_TRUE(ChybiKresbaNavestidla());

  HlavniNavestidla.Uvolni();
  EXPECT_FALSE(ChybiKresbaNavestidla());
}

// Links that loop in the area data are followed once: the redraw ends.
TEST_P(PrekresleniProfily, SmyckyVDatechSeProjdouJednou) {
  Cary.Alokuj(2);
  Cary[1] = {650, 200, 700, 200, 14, 2};
  Cary[2] = {650, 210, 700, 210, 14, 1};
  Useky.Alokuj(2);
  Useky[1] = {};
  Useky[1].X = 230;
  Useky[1].Y = 100;
  Useky[1].Barva = 12;
  Useky[1].Pokracovani = 2;
  Useky[2].X = 240;
  Useky[2].Y = 100;
  Useky[2].Barva = 12;
  Useky[2].Pokracovani = 1;
  TratoveKoleje.Alokuj(2);
  TratoveKoleje[1].X = 350;
  TratoveKoleje[1].Y = 100;
  TratoveKoleje[1].Stav = 0x80;
  TratoveKoleje[1].Dvojce = 2;
  TratoveKoleje[2].X = 350;
  TratoveKoleje[2].Y = 140;
  TratoveKoleje[2].Dvojce = 1;
  KolejoveDily[1].Cara = 1;
  PrekresliPanel(1);
  EXPECT_TRUE(Rada(650, 700, 210, 10));  // the chain of piece 1, then each line in its colour
  EXPECT_TRUE(Rada(240, 244, 100, 12));
  EXPECT_TRUE(Rada(349, 354, 139, 8));   // the partner in the track's state
}

// The editions' redraw: the tongue of every turnout drive from its position
// in mode 1, everything grey in mode 0.
class PrekresleniEdice : public PrekresleniProfily {
 protected:
  void SetUp() override {
    PrekresleniProfily::SetUp();
    KodOblasti = GetParam()->kodOblasti;
    NastavPromenneOblasti(KodOblasti);
    // Piece 5 becomes the straight branch of a drive (orientation 4: its
    // tongue and patch run right and down).
    KolejoveDily[5].Tvar = "1";
    VazbyPrestavniku.Alokuj(1);
    VazbyPrestavniku[1].Dil = 5;
    VazbyPrestavniku[1].Strana = 4;
    Prestavniky.Alokuj(1);
    Prestavniky[1].Vazby[0] = 1;
  }
};

TEST_P(PrekresleniEdice, JazykyVyhybekZPolohy) {
  SimulacniCas = 5000;
  // At rest in '-': the straight line is cut beside the tongue point, which
  // the shared redraw leaves to the turnout's own drawing.
  Prestavniky[1].Poloha = 2;
  PrekresliPanel(1);
  EXPECT_TRUE(Obrazek(260, 203, {"##.#", "?#??"}));
  // Moving, once the run's clock has passed 650: the patch is inverted.
  Prestavniky[1].Poloha = 3;
  PrekresliPanel(1);
  EXPECT_TRUE(Obrazek(260, 202, {"####.", ".....", "#.##.", "####.", "####."}));
  SimulacniCas = 650;
  PrekresliPanel(1);
  EXPECT_TRUE(Obrazek(260, 202, {".....", "####.", ".#...", "....."}));
}

TEST_P(PrekresleniEdice, Rezim0VseSede) {
  SimulacniCas = 5000;
  Prestavniky[1].Poloha = 1;
  Pauza = 1;
  PrekresliPanel(0);
  EXPECT_EQ(BarvaBodu(150, 100), 8);     // main signals
  EXPECT_EQ(BarvaBodu(170, 100), 8);
  EXPECT_EQ(BarvaBodu(200, 100), 8);     // shunting signal
  EXPECT_TRUE(Rada(230, 234, 100, 8));   // line section
  EXPECT_TRUE(Rada(266, 269, 100, 8));   // track pieces (beside the hidden via-point)
  EXPECT_TRUE(Rada(160, 189, 203, 8));
  EXPECT_TRUE(Rada(600, 600, 200, 8));   // crossing
  EXPECT_TRUE(Rada(650, 700, 200, 14));  // a background line of its own keeps its colour
  EXPECT_TRUE(Obsahuje(200, 197, 230, 205, 8));  // the empty window of a station track
  EXPECT_FALSE(Obsahuje(600, 300, 612, 310, 9));  // no consent boxes
  EXPECT_TRUE(Obsahuje(0, 0, 64, 13, 2));         // the header's clock
  EXPECT_TRUE(panel_test::JeCerne(400, 566, 799, 599));  // no pause line
  // The tongue by the shared drawing: resting, it is inverted once the run
  // has moved.
  EXPECT_EQ(BarvaBodu(260, 206), 8);
  // Drawn grey outside a full redraw: the records take the colour and the
  // locks go.
  EXPECT_EQ(HlavniNavestidla[1].Barva, 8);
  EXPECT_EQ(KolejoveDily[1].Barva, 8);
  EXPECT_EQ(Useky[1].Barva, 8);
  EXPECT_EQ(Prejezdy[1].Barva, 8);
  EXPECT_EQ(KolejoveDily[2].Priznaky, 0);
  EXPECT_EQ(PlnePrekresleni, 0);
}

INSTANTIATE_TEST_SUITE_P(Profily, PrekresleniProfily,
                         ::testing::Values(&kProfilDorvik, &kProfilTelvo9, &kProfilTelvo3U, &kProfilTelvo3N),
                         JmenoProfilu());
PRO_EDICE(PrekresleniEdice);

}  // namespace
