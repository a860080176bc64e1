// Elements that the editions draw in their own way, or as the shared drawing
// does for their area codes, read back from the panel.
#include <gtest/gtest.h>

#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/okna_vlaku.h"
#include "panel/oznaceni.h"
#include "panel/stavedla.h"
#include "panel/tratove_koleje.h"
#include "panel/znacky.h"
#include "panel_edice.h"
#include "panel_fixture.h"

namespace {

using panel_test::JakoKresba;

class KresleniEdice : public PanelEdice {};

TEST_P(KresleniEdice, RamecekSloupecBezRamuVlaku) {
  // The small box is always 10 by 5 in orange.
  Ramecky.Alokuj(1);
  Ramecky[1].X = 300;
  Ramecky[1].Y = 200;
  KresliRamecek(1);
  EXPECT_TRUE(JakoKresba(0, 0, 799, 599, [] { Obdelnik(300, 200, 309, 204, 6); }));

  // The gauge is a bar of 41 by 7: blue up to its share, grey beyond.
  PaintBox1().Fill(0);
  TabulkaG[1].X = 100;
  TabulkaG[1].Y = 20;
  DelkyUG[1] = 100;
  KresliSloupec(1, 50, 0);
  EXPECT_TRUE(JakoKresba(0, 0, 799, 599, [] {
    Obdelnik(100, 20, 140, 26, 18);
    Obdelnik(120, 20, 140, 26, 8);
  }));
  KresliSloupec(1, 50, 1);
  EXPECT_EQ(PocetNecernych(), 0);

  // No frame around a train-number window.
  StanicniKoleje.Alokuj(1);
  StanicniKoleje[1].X = 200;
  StanicniKoleje[1].Y = 100;
  KresliRamVlaku(1, 12);
  EXPECT_EQ(PocetNecernych(), 0);
}

TEST_P(KresleniEdice, UsekNaNulovemYKonciKresleni) {
  Useky.Alokuj(3);
  Cary.Alokuj(2);
  Cary[1] = {10, 10, 20, 10, 8, 0};
  Cary[2] = {10, 20, 20, 20, 8, 0};
  // Off the panel: the colour is kept, its continuation and lines are not
  // drawn.
  Useky[1].X = 50;
  Useky[1].Pokracovani = 2;
  Useky[1].PrvniCara = 1;
  Useky[2].X = 60;
  Useky[2].Y = 30;
  KresliUsek(1, 12);
  EXPECT_EQ(Useky[1].Barva, 12);
  EXPECT_EQ(Useky[2].Barva, 0);
  EXPECT_EQ(PocetNecernych(), 0);

  // On the panel with such a continuation: the chain ends there, the first
  // section's lines are drawn.
  Useky[2].Y = 0;
  Useky[2].Pokracovani = 3;
  Useky[2].PrvniCara = 2;
  Useky[1].Y = 40;
  Useky[3].X = 70;
  Useky[3].Y = 40;
  KresliUsek(1, 10);
  EXPECT_EQ(Useky[2].Barva, 10);
  EXPECT_EQ(Useky[3].Barva, 0);
  EXPECT_TRUE(JakoKresba(0, 0, 799, 599, [] {
    Cara(50, 40, 54, 40, 10);
    Cara(10, 10, 20, 10, 10);
  }));
}

TEST_P(KresleniEdice, OznaceniJenDruhu1Az3) {
  HlavniNavestidla.Alokuj(1);
  HlavniNavestidla[1].X = 100;
  HlavniNavestidla[1].Y = 100;
  SeradovaciNavestidla.Alokuj(1);
  SeradovaciNavestidla[1].X = 200;
  SeradovaciNavestidla[1].Y = 100;
  struct Pripad {
    int32_t kod;
    int barva;  // of the frame; 0: none
  } pripady[] = {{1001, 2}, {2001, 15}, {3001, 15}, {11001, 0}, {4001, 0}, {1002, 0}};
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.kod);
    OznacPrvek(p.kod, true);
    EXPECT_TRUE(JakoKresba(0, 0, 799, 599, [&] {
      if (p.kod / 1000 == 3)
        RamSeradovacihoNavestidla(1, p.barva);
      else if (p.barva != 0)
        RamHlavnihoNavestidla(1, p.barva);
    }));
    OznacPrvek(p.kod, false);
    EXPECT_EQ(PocetNecernych(), 0);
  }
}

PRO_EDICE(KresleniEdice);

}  // namespace
