// Line tracks on the plan: the direction symbol in its state colour, the end
// box, the sections it draws, the rows of train labels and the partner that
// mirrors a line elsewhere. Each case builds a few records by hand.
#include "panel/tratove_koleje.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/znacky.h"
#include "plan_pomoc.h"

namespace {

using Radky = std::vector<std::string>;

class TratoveKolejeTest : public Plan {
 protected:
  void SetUp() override {
    Plan::SetUp();
    TratoveKoleje.Alokuj(3);
    Useky.Alokuj(4);
    Vlaky.Alokuj(4);
    TTratovaKolej& t = TratoveKoleje[1];
    t.X = 100;
    t.Y = 100;
    t.Stanice = "A1B";
  }
  static TTratovaKolej& T(long i) { return TratoveKoleje[i]; }
  // A run whose timetable line starts with the five-character number.
  static void Vlak(long i, const char* cislo, uint16_t predcisli = 0) {
    Vlaky[i].RadekVlaku = std::string(cislo) + " Os   1234";
    Vlaky[i].PredcisliVlaku = predcisli;
  }
  // The symbol area of track 1: x-1..x+4 by y-3..y+1.
  static Radky Symbol() { return Obraz(99, 97, 6, 5); }
  // Takes what is drawn and leaves a black panel for the expected picture.
  static plat::Canvas Odeber() {
    plat::Canvas c = PaintBox1();
    PaintBox1().Fill(0);
    return c;
  }
};

TEST_F(TratoveKolejeTest, SymbolMaBarvuStavuVylukaVitezi) {
  const struct {
    uint8_t stav;
    char barva;
  } pripady[] = {{0x20 | 0x10, 'E'}, {0x20 | 0x80, 'E'}, {0x10, 'C'}, {0x10 | 0x80, 'C'}, {0x80, '8'}, {0x00, '9'}};
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    T(1).Stav = p.stav;
    KresliTratovouKolej(1);
    EXPECT_EQ(Symbol()[2], std::string(6, p.barva)) << int(p.stav);
  }
}

TEST_F(TratoveKolejeTest, SipkaPodleSmeruAZrcadleni) {
  const Radky doprava = {"...9..", "...99.", "999999", "...99.", "...9.."};
  const Radky doleva = {"..9...", ".99...", "999999", ".99...", "..9..."};
  const struct {
    uint8_t smer;
    uint16_t zrcadlo;
    const Radky& obraz;
  } pripady[] = {{0, 0, doprava}, {1, 0, doleva}, {0, 0x100, doleva}, {1, 0x100, doprava}};
  for (const auto& p : pripady) {
    // Whatever stood in the symbol's box before is cleared.
    Obdelnik(90, 90, 110, 110, 5);
    T(1).Stav = p.smer;
    T(1).Priznaky = p.zrcadlo;
    KresliTratovouKolej(1);
    EXPECT_EQ(Symbol(), p.obraz) << int(p.smer) << " " << p.zrcadlo;
  }
}

TEST_F(TratoveKolejeTest, BezPolohyNekresliNic) {
  T(1).X = 0;
  T(1).Y = 0;
  KresliTratovouKolej(1);
  KresliTratovouKolej(0);
  KresliTratovouKolej(99);
  EXPECT_EQ(PocetNecernych(), 0);
}

TEST_F(TratoveKolejeTest, KoncovyBoxVpravoVitezi) {
  const Radky box(4, "....");
  const Radky cerveny(4, "CCCC");
  const Radky nic(4, "5555");
  const struct {
    uint16_t priznaky;
    uint8_t blikani;
    const Radky& vlevo;
    const Radky& vpravo;
  } pripady[] = {
      {0x4, 0, nic, box}, {0x4, 0x1, nic, cerveny}, {0x2, 0, box, nic}, {0x2, 0x1, cerveny, nic}, {0x6, 0, nic, box},
      {0x0, 0x1, nic, nic},
  };
  for (const auto& p : pripady) {
    PaintBox1().Fill(Paleta[5]);
    T(1).Priznaky = p.priznaky;
    T(1).StavPohybu = p.blikani;
    KresliTratovouKolej(1);
    EXPECT_EQ(Obraz(92, 98, 4, 4), p.vlevo) << p.priznaky << " " << int(p.blikani);
    EXPECT_EQ(Obraz(108, 98, 4, 4), p.vpravo) << p.priznaky << " " << int(p.blikani);
  }
}

TEST_F(TratoveKolejeTest, BlikajiciSymbolBezBoxuUsekuAPartnera) {
  T(1).Priznaky = 0x4;
  T(1).Stav = 0x80;
  T(1).PrvniUsek = 1;
  T(1).PosledniUsek = 1;
  T(1).Dvojce = 2;
  Useky[1] = TUsek{};
  Useky[1].X = 200;
  Useky[1].Y = 200;
  Useky[1].Barva = 12;

  // Value 4 in the dark phase: the symbol is black and nothing else is drawn.
  T(1).StavPohybu = 0x4;
  PaintBox1().Fill(Paleta[5]);
  KresliTratovouKolej(1);
  EXPECT_EQ(Symbol(), Radky(5, "......"));
  EXPECT_EQ(Obraz(108, 98, 4, 4), Radky(4, "5555"));
  EXPECT_EQ(Useky[1].Barva, 12);
  EXPECT_EQ(T(2).Stav, 0);

  // In the light phase the symbol shows, but bit 0x4 still stops there.
  FazeBlikani = 1;
  KresliTratovouKolej(1);
  EXPECT_EQ(Symbol()[2], "888888");
  EXPECT_EQ(Obraz(108, 98, 4, 4), Radky(4, "5555"));
  EXPECT_EQ(Useky[1].Barva, 12);

  // 0x4 with 0x8 does not blink, and still draws nothing more.
  FazeBlikani = 0;
  T(1).StavPohybu = 0xC;
  KresliTratovouKolej(1);
  EXPECT_EQ(Symbol()[2], "888888");
  EXPECT_EQ(Useky[1].Barva, 12);

  T(1).StavPohybu = 0;
  KresliTratovouKolej(1);
  EXPECT_EQ(Useky[1].Barva, 8);
  EXPECT_EQ(T(2).Stav, 0x80);
}

TEST_F(TratoveKolejeTest, UsekyJenVSedeNeboZlute) {
  for (long s = 1; s <= 3; ++s) {
    Useky[s].X = uint16_t(200 + 10 * s);
    Useky[s].Y = 200;
    Useky[s].Barva = 12;
  }
  // The range runs from the smaller to the larger end.
  T(1).PrvniUsek = 3;
  T(1).PosledniUsek = 1;
  const struct {
    uint8_t stav;
    uint8_t barva;
  } pripady[] = {{0x10, 12}, {0x00, 12}, {0x80, 8}, {0x20, 14}};
  for (const auto& p : pripady) {
    for (long s = 1; s <= 3; ++s) Useky[s].Barva = 12;
    PaintBox1().Fill(0);
    T(1).Stav = p.stav;
    KresliTratovouKolej(1);
    for (long s = 1; s <= 3; ++s) EXPECT_EQ(Useky[s].Barva, p.barva) << int(p.stav) << " " << s;
    const char ocekavano = p.barva == 12 ? '.' : ZnakBarvy(p.barva);
    EXPECT_EQ(Obraz(210, 200, 25, 1), Radky{std::string(5, ocekavano) + "....." + std::string(5, ocekavano) + "....." +
                                            std::string(5, ocekavano)})
        << int(p.stav);
  }
  // Section numbers that name no section are skipped.
  T(1).PrvniUsek = 3;
  T(1).PosledniUsek = 250;
  T(1).Stav = 0x80;
  EXPECT_NO_THROW(KresliTratovouKolej(1));
  EXPECT_EQ(Useky[3].Barva, 8);
}

TEST_F(TratoveKolejeTest, DlouhyAKratkyUsek) {
  Useky[1].X = 50;
  Useky[1].Y = 40;
  Useky[1].Priznaky = 0x4;
  KresliUsek(1, 12);
  EXPECT_EQ(Obraz(37, 40, 31, 1), Radky{"." + std::string(29, 'C') + "."});
  EXPECT_EQ(Useky[1].Barva, 12);

  PaintBox1().Fill(0);
  Useky[1].Priznaky = 0;
  KresliUsek(1, 14);
  EXPECT_EQ(Obraz(49, 40, 7, 1), Radky{".EEEEE."});
  EXPECT_EQ(PocetNecernych(), 5);
}

TEST_F(TratoveKolejeTest, UsekBezYJenUlozBarvuAleVedePokracovani) {
  Useky[1].X = 50;  // y = 0: not drawn
  Useky[1].Pokracovani = 2;
  Useky[2].X = 60;
  Useky[2].Y = 30;
  KresliUsek(1, 12);
  EXPECT_EQ(Useky[1].Barva, 12);
  EXPECT_EQ(Useky[2].Barva, 12);
  EXPECT_EQ(PocetNecernych(), 5);
  EXPECT_EQ(BarvaBodu(60, 30), 12);
}

TEST_F(TratoveKolejeTest, SmyckaPokracovaniACarKonciPoJednomPruchodu) {
  Cary.Alokuj(3);
  Cary[1] = {10, 10, 20, 10, 8, 2};
  Cary[2] = {10, 12, 20, 12, 8, 1};  // back to line 1
  Cary[3] = {10, 14, 20, 14, 8, 3};  // to itself
  Useky[1] = TUsek{};
  Useky[1].X = 50;
  Useky[1].Y = 40;
  Useky[1].Pokracovani = 2;
  Useky[1].PrvniCara = 1;
  Useky[2].X = 60;
  Useky[2].Y = 40;
  Useky[2].Pokracovani = 1;  // back to section 1
  Useky[2].PrvniCara = 3;
  Useky[3].X = 70;
  Useky[3].Y = 40;
  Useky[3].Pokracovani = 3;  // to itself

  KresliUsek(1, 15);
  for (long s : {1, 2}) EXPECT_EQ(Useky[s].Barva, 15) << s;
  for (long c : {1, 2, 3}) EXPECT_EQ(Cary[c].Barva, 15) << c;
  EXPECT_EQ(BarvaBodu(15, 12), 15);
  KresliUsek(3, 12);
  EXPECT_EQ(Useky[3].Barva, 12);

  // A next number that names nothing ends the chain.
  Useky[4].X = 80;
  Useky[4].Y = 40;
  Useky[4].Pokracovani = 99;
  Cary[3].Dalsi = 77;
  Useky[4].PrvniCara = 3;
  EXPECT_NO_THROW(KresliUsek(4, 10));
  EXPECT_EQ(Cary[3].Barva, 10);
  EXPECT_NO_THROW(KresliUsek(0, 10));
  EXPECT_NO_THROW(KresliRetezCar(0, 10));
  EXPECT_NO_THROW(KresliRetezCar(4, 10));
}

TEST_F(TratoveKolejeTest, PartnerPrebiraStavJenJedenKrok) {
  T(1).Dvojce = 2;
  T(1).Stav = 0x20;
  T(1).CasZmeny = 12345;
  T(2).X = 300;
  T(2).Y = 300;
  T(2).Dvojce = 1;  // back to track 1: one hop only
  T(2).Stav = 0x80;
  KresliTratovouKolej(1);
  EXPECT_EQ(T(2).Stav, 0x20);
  EXPECT_EQ(T(2).CasZmeny, 12345);
  EXPECT_EQ(BarvaBodu(300, 299), 14);
  EXPECT_EQ(T(1).Stav, 0x20);

  // A partner number beyond the records is no partner.
  T(1).Dvojce = 200;
  EXPECT_NO_THROW(KresliTratovouKolej(1));
  EXPECT_NO_THROW(KresliVlakyNaTrati(1, true));
  EXPECT_NO_THROW(KresliVlakNaTrati(1, 12));
}

// Where the label rows lie: stacked rows climb, reversed rows run upwards.
TEST_F(TratoveKolejeTest, RadkyPopiskuPodleTvaru) {
  const struct {
    uint16_t priznaky;
    const char* stanice;
    int radky[3];
  } pripady[] = {
      {0x00, "A1B", {102, 110, 118}},  // not stacked
      {0x00, "A0B", {85, 77, 69}},     // stacked by the middle '0'
      {0x80, "A1B", {85, 77, 69}},     // stacked by the flag
      {0x01, "A1B", {88, 80, 72}},     // reversed, not stacked
      {0x81, "A1B", {87, 79, 71}},     // reversed and stacked: rows still climb
  };
  Vlak(1, "  123");
  Vlak(2, " 4567");
  Vlak(3, "89012");
  T(1).SlotyVlaku[0] = 1;
  T(1).SlotyVlaku[1] = 2;
  T(1).SlotyVlaku[2] = 3;
  T(1).PrvniUsek = 1;
  T(1).PosledniUsek = 3;
  T(1).Hodnota = -20;  // the label column lies left of the symbol
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    T(1).Priznaky = p.priznaky;
    T(1).Stanice = p.stanice;
    KresliVlakyNaTrati(1, false);
    const plat::Canvas kresleno = Odeber();
    TextSpec(80, p.radky[0], 3, "  123");
    TextSpec(80, p.radky[1], 3, " 4567");
    TextSpec(80, p.radky[2], 3, "89012");
    EXPECT_TRUE(PaintBox1() == kresleno) << p.priznaky << " " << p.stanice;
  }
}

TEST_F(TratoveKolejeTest, PocetRadkuAMazani) {
  const struct {
    uint8_t prvni, posledni;
    uint16_t priznaky;
    uint8_t pocetRadku;
    int radku;
  } pripady[] = {
      {1, 3, 0x00, 0, 3}, {3, 1, 0x00, 0, 3},
      {1, 3, 0x08, 0, 2},   // a closure bit: a note per row, no extra row
      {1, 3, 0x04, 0, 2},   // the end box bits are closure bits too
      {1, 3, 0x00, 5, 5},   // the row count wins
      {1, 20, 0x00, 0, 10}, {1, 3, 0x00, 12, 10},  // at most ten rows
  };
  for (const auto& p : pripady) {
    PaintBox1().Fill(Paleta[5]);
    T(1).PrvniUsek = p.prvni;
    T(1).PosledniUsek = p.posledni;
    T(1).Priznaky = p.priznaky;
    T(1).Rezim = p.pocetRadku;
    KresliVlakyNaTrati(1, true);
    const int w = (p.priznaky & 0x1E) ? 10 : 0;
    for (int r = 1; r <= 12; ++r) {
      const int ty = 98 + 8 * r - 4;
      const bool smazan = r <= p.radku;
      EXPECT_EQ(BarvaBodu(100, ty + 1), smazan ? 0 : 5) << int(p.prvni) << "-" << int(p.posledni) << " row " << r;
      EXPECT_EQ(BarvaBodu(100 + 30 + w, ty + 7), smazan ? 0 : 5) << p.priznaky << " row " << r;
      EXPECT_EQ(BarvaBodu(100 + 31 + w, ty + 3), 5) << p.priznaky << " row " << r;
    }
  }
  // Without the clear flag nothing is cleared.
  PaintBox1().Fill(Paleta[5]);
  KresliVlakyNaTrati(1, false);
  EXPECT_EQ(BarvaBodu(100, 103), 5);
}

TEST_F(TratoveKolejeTest, BarvyPopiskuAPoznamky) {
  Vlak(1, "  123");
  Vlak(2, " 4567");
  T(1).SlotyVlaku[0] = 1;
  T(1).SlotyVlaku[1] = 2;
  T(1).PrvniUsek = 1;
  T(1).PosledniUsek = 4;  // a closure bit: three rows
  T(1).Priznaky = 0x08;
  T(1).Odjezdy = "1523";
  T(1).Stav = 0x08;  // the first train is held: its row in red
  KresliVlakyNaTrati(1, false);
  const plat::Canvas kresleno = Odeber();
  TextSpec(100, 102, 12, "  123");
  TextSpec(130, 102, 14, "15");
  TextSpec(100, 110, 3, " 4567");
  TextSpec(130, 110, 12, "23");
  EXPECT_TRUE(PaintBox1() == kresleno);
}

TEST_F(TratoveKolejeTest, PredcisliVRadcichSestZnakuVPrvnimPopiskuVse) {
  Vlak(1, "  345", 12);
  T(1).SlotyVlaku[0] = 1;
  T(1).PrvniUsek = 1;
  T(1).PosledniUsek = 1;
  KresliVlakyNaTrati(1, false);
  plat::Canvas kresleno = Odeber();
  TextSpec(100, 102, 3, "120034");
  EXPECT_TRUE(PaintBox1() == kresleno);

  PaintBox1().Fill(0);
  KresliVlakNaTrati(1, 3);
  kresleno = Odeber();
  TextSpec(100, 102, 3, "1200345");
  EXPECT_TRUE(PaintBox1() == kresleno);
}

TEST_F(TratoveKolejeTest, PrvniVlakCervenyNastaviPriznakIUPartnera) {
  Vlak(1, " 4711");
  T(1).SlotyVlaku[0] = 1;
  T(1).PrvniUsek = 1;
  T(1).PosledniUsek = 3;
  T(1).Priznaky = 0x10;  // a note beside each label
  T(1).Odjezdy = "42";
  T(1).Dvojce = 2;
  T(2).X = 400;
  T(2).Y = 400;
  T(2).Priznaky = 0x10;
  T(2).PrvniUsek = 1;
  T(2).PosledniUsek = 3;
  T(2).Dvojce = 1;  // back: one hop only

  KresliVlakyNaTrati(1, true);  // the partner gets the trains and notes
  EXPECT_EQ(T(2).SlotyVlaku[0], 1);
  EXPECT_EQ(T(2).Odjezdy.view(), "42");

  PaintBox1().Fill(0);
  KresliVlakNaTrati(1, 12);
  EXPECT_EQ(T(1).Stav & 0x08, 0x08);
  EXPECT_EQ(T(2).Stav & 0x08, 0x08);
  const plat::Canvas kresleno = Odeber();
  TextSpec(100, 102, 12, " 4711");
  TextSpec(130, 102, 14, "42");
  TextSpec(400, 402, 12, " 4711");
  TextSpec(430, 402, 14, "42");
  const plat::Canvas ocekavano = Odeber();
  EXPECT_TRUE(kresleno == ocekavano);

  // The next drawing of all rows keeps the first one red, on both pictures.
  KresliVlakyNaTrati(1, true);
  EXPECT_TRUE(PaintBox1() == ocekavano);

  // Another colour clears the mark; the note then shows in 12.
  KresliVlakNaTrati(1, 3);
  EXPECT_EQ(T(1).Stav & 0x08, 0);
  EXPECT_EQ(T(2).Stav & 0x08, 0);
}

TEST_F(TratoveKolejeTest, PrvniPopisekBezVlakuNeboSeZakazemNemeniNic) {
  T(1).Stav = 0x08;
  KresliVlakNaTrati(1, 3);  // slot 1 empty
  EXPECT_EQ(T(1).Stav, 0x08);

  Vlak(1, " 4711");
  Vlaky[1].Priznaky = 0x02;  // the run's label is not recoloured
  T(1).SlotyVlaku[0] = 1;
  KresliVlakNaTrati(1, 3);
  EXPECT_EQ(T(1).Stav, 0x08);

  T(1).SlotyVlaku[0] = 999;  // no such run: an empty slot
  KresliVlakNaTrati(1, 3);
  EXPECT_NO_THROW(KresliVlakyNaTrati(1, true));
  EXPECT_EQ(T(1).Stav, 0x08);
  EXPECT_EQ(PocetNecernych(), 0);
}

TEST_F(TratoveKolejeTest, PartnerMimoPanelPosouvaPopisky) {
  Vlak(1, " 4711");
  T(1).SlotyVlaku[0] = 1;
  T(1).PrvniUsek = 1;
  T(1).PosledniUsek = 1;
  T(1).Dvojce = 2;
  T(2).X = 9040;  // off the panel: the labels move 40 pixels right
  T(2).Y = 50;
  const struct {
    uint8_t stav;
    int x;
  } pripady[] = {{0x00, 140}, {0x01, 100}};  // the direction bit keeps them in place
  for (const auto& p : pripady) {
    PaintBox1().Fill(0);
    T(1).Stav = p.stav;
    KresliVlakyNaTrati(1, false);
    const plat::Canvas kresleno = Odeber();
    TextSpec(p.x, 102, 3, " 4711");
    EXPECT_TRUE(PaintBox1() == kresleno) << int(p.stav);
  }
}

TEST_F(TratoveKolejeTest, VariantniBodJeCarka) {
  VariantniBody.Alokuj(2);
  VariantniBody[1].X = 30;
  VariantniBody[1].Y = 30;
  KresliVariantniBod(1, 15);
  EXPECT_EQ(Obraz(29, 27, 3, 7), (Radky{"...", ".F.", ".F.", ".F.", ".F.", ".F.", "..."}));
  KresliVariantniBod(1, 0);
  KresliVariantniBod(2, 15);  // not placed
  KresliVariantniBod(7, 15);  // no such point
  EXPECT_EQ(PocetNecernych(), 0);
}

}  // namespace
