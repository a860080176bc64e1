// The screen layout file: the sample area's wide and basic layouts on a copy
// of its folder, and the rules of shift lines and coordinate lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../docasny_adresar.h"
#include "core/oblast.h"
#include "core/rozvrzeni.h"
#include "core/sifra.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "panel/obrazovka.h"
#include "panel/stav.h"
#include "platform/app.h"
#include "tests/core/denik_zachyceni.h"

namespace {

class Rozvrzeni : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    VynulujStavPanelu();
  }
  void TearDown() override {
    VynulujStavJadra();
    VynulujStavPanelu();
    plat::app::MainWindow().SetClientSize(800, 600);
  }

  // The sample area in the temporary program folder, loaded, with the
  // layout chosen as the start-up chooses it.
  void PripravOblast00(const DocasnyAdresar& adresar, bool bezSirokeho) {
    std::filesystem::copy(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00", adresar.Cesta() / "DATA__00");
    if (bezSirokeho) std::filesystem::remove(adresar.Cesta() / "DATA__00" / "SO960_00.DAT");
    KodOblasti = "00";
    NastavAdresareOblasti("00");
    NastavPromenneOblasti("00");
    ASSERT_TRUE(NactiTopologii());
    NastavRezimPodleRozvrzeni(960, 600);
    SirkaRozlozeni = SirkaKresleni = RozlozeniPovoleno == 1 ? 960 : 800;
    Nastaveni[NastSirokyObraz] = RozlozeniPovoleno;
  }
  static void NactiRozvrzeni() {
    NactiPosunyObrazovky(SouborRozvrzeni());
    NactiSouradnice(SouborRozvrzeni());
  }
};

// SO960_00.DAT moves everything in x 400..799 by 160 (Vidly and the line to
// Zálesí) and places the double line anew by scrambled coordinate lines.
TEST_F(Rozvrzeni, WideLayoutOfTheSampleArea) {
  DocasnyAdresar adresar;
  PripravOblast00(adresar, false);
  ASSERT_EQ(RozlozeniPovoleno, 1);
  EXPECT_EQ(SouborRozvrzeni(), "DATA__00\\SO960_00.DAT");
  NactiRozvrzeni();
  // Shifted: station B's box and boundary, signals, pieces, the crossing,
  // the consent box, captions and background lines of Vidly and beyond.
  EXPECT_EQ(Stanice[2].X, 700);
  EXPECT_EQ(Stanice[2].Hranice, 959);
  EXPECT_EQ(HlavniNavestidla[11].X, 622);
  EXPECT_EQ(KolejoveDily[49].X, 878);
  EXPECT_EQ(Prejezdy[1].X, 884);
  EXPECT_EQ(Souhlasy[1].X, 902);
  EXPECT_EQ(Napisy[5].X, 919);
  EXPECT_EQ(Cary[13].X1, 940);
  EXPECT_EQ(Cary[13].X2, 959);
  EXPECT_EQ(OknaVlaku[1].X, 879);
  // Not in the rectangle: Modrava stays.
  EXPECT_EQ(Stanice[1].X, 150);
  EXPECT_EQ(Stanice[1].Hranice, 399);
  EXPECT_EQ(HlavniNavestidla[9].X, 338);
  // Coordinate lines win over the shift: sections 5..7 and the line track
  // symbols of the double line.
  EXPECT_EQ(Useky[5].X, 381);
  EXPECT_EQ(Useky[7].X, 574);
  EXPECT_EQ(Cary[7].X2, 623);
  EXPECT_EQ(SvisleZnacky[6].X, 528);
  EXPECT_EQ(TratoveKoleje[3].X, 470);
  EXPECT_EQ(TratoveKoleje[3].Y, 292);
  EXPECT_EQ(TratoveKoleje[4].Priznaky, 1);
  EXPECT_EQ(TabulkaPosunu[1].Dx, 160);
  EXPECT_EQ(TabulkaPosunu[2].X2, 0);
}

// Without SO960_00.DAT the wide layout is not possible and the basic layout
// file SO800_00.DAT is read: no shifts, its two coordinate lines.
TEST_F(Rozvrzeni, BasicLayoutWhenTheWideFileIsMissing) {
  DocasnyAdresar adresar;
  PripravOblast00(adresar, true);
  EXPECT_EQ(RozlozeniPovoleno, 0);
  EXPECT_EQ(SouborRozvrzeni(), "DATA__00\\SO800_00.DAT");
  NactiRozvrzeni();
  EXPECT_EQ(TratoveKoleje[3].X, 390);
  EXPECT_EQ(TratoveKoleje[4].X, 390);
  EXPECT_EQ(Stanice[2].X, 540);
  EXPECT_EQ(Useky[5].X, 355);
  EXPECT_EQ(TabulkaPosunu[1].Dx, 0);
}

// With the wide layout possible but not chosen in the settings, only the
// coordinate lines of the file count.
TEST_F(Rozvrzeni, WideLayoutNotChosenKeepsOnlyCoordinates) {
  DocasnyAdresar adresar;
  PripravOblast00(adresar, false);
  Nastaveni[NastSirokyObraz] = 0;
  NactiRozvrzeni();
  EXPECT_EQ(Stanice[2].X, 540);
  EXPECT_EQ(Useky[5].X, 381);
  EXPECT_EQ(TabulkaPosunu[1].Dx, 0);
}

// A missing file leaves the coordinates as the topology gave them.
TEST_F(Rozvrzeni, MissingFileChangesNothing) {
  DocasnyAdresar adresar;
  PripravOblast00(adresar, false);
  NactiRozvrzeni();
  RozlozeniPovoleno = 1;
  NactiPosunyObrazovky("DATA__00\\SO961_00.DAT");
  NactiSouradnice("DATA__00\\SO961_00.DAT");
  EXPECT_EQ(Stanice[2].X, 700);
}

// --- Rules ---

class PravidlaRozvrzeni : public ::testing::Test {
 protected:
  void SetUp() override {
    VynulujStavJadra();
    VynulujStavPanelu();
    NactiTopologiiZTextu(
        "1001,100,100,S,---,A,0,0,0,0,0\n1002,300,300,S,---,B,0,0,0,0,0\n1003,500,500,S,---,C,0,0,0,0,0\n"
        "4001,900,40,R,0,0,0,A,0,0,0,0,0,0,1,1,0\n"
        "3001,850,10,0,0,0,20,1,0,0,4001,0,0\n3002,850,10,0,0,0,20,1,0,0,0,4001,0\n"
        "3003,850,10,0,0,0,20,1,0,0,0,0,4001\n3004,700,10,0,0,0,20,1,0,0,4001,0,0\n"
        "9001,100,100,Abc  ,1,150,\n9002,1,1,Bcd  ,1,-1,\nK001,5,5,0,0,P\nL001,100,100,300,300,0,0\n");
  }
  void TearDown() override {
    VynulujStavJadra();
    VynulujStavPanelu();
  }
};

// Entries are tried in order and only the first that holds a point moves
// it; #K5 (one digit) is no shift line, #K05 fills entry 5, #K20 is the
// last entry and #K21 is refused with a diary line.
TEST_F(PravidlaRozvrzeni, ShiftLines) {
  ZachycenyDenik denik;
  NactiPosunyZTextu(
      "#K05,0,0,200,200,10,1,7\n"
      "#K5,0,0,1000,1000,1000,1000,0\n"
      "#K20,0,0,400,400,20,2,0\n"
      "#K21,0,0,600,600,30,3,0\n"
      "K01,0,0,600,600,30,3,0\n");
  EXPECT_EQ(TabulkaPosunu[5].Dx, 10);
  EXPECT_EQ(TabulkaPosunu[5].W, 7);
  EXPECT_EQ(TabulkaPosunu[20].Dy, 2);
  EXPECT_EQ(TabulkaPosunu[1].X2, 0);
  EXPECT_TRUE(denik.Obsahuje("ROZLOZENI, RADEK 4: POSUN 21 MIMO ROZSAH, RADEK VYNECHAN"));
  PosunVsechnyObjekty();
  EXPECT_EQ(HlavniNavestidla[1].X, 110);  // in entries 5 and 20: entry 5 only
  EXPECT_EQ(HlavniNavestidla[1].Y, 101);
  EXPECT_EQ(HlavniNavestidla[2].X, 320);  // in entry 20 only
  EXPECT_EQ(HlavniNavestidla[3].X, 500);  // in none
  // The station's boundary moves by the entry that holds its box (before
  // the box moves) and the boundary; each end of a line moves on its own.
  EXPECT_EQ(Stanice[1].Hranice, 160);
  EXPECT_EQ(Stanice[1].X, 110);
  EXPECT_EQ(Stanice[2].Hranice, -1);
  EXPECT_EQ(Cary[1].X1, 110);
  EXPECT_EQ(Cary[1].X2, 320);
  EXPECT_EQ(Stavedla[1].X, 15);
  // All three gauges, whatever the file gave.
  EXPECT_EQ(TabulkaG[3].X, 10);
}

// A shift that would leave 0..65535 stops at its edge.
TEST_F(PravidlaRozvrzeni, ShiftsStayWithinTheCoordinateRange) {
  NactiPosunyZTextu("#K01,0,0,200,200,-150,70000,0\n#K02,-5,-5,5,5,1,1,0\n");
  PosunVsechnyObjekty();
  EXPECT_EQ(HlavniNavestidla[1].X, 0);
  EXPECT_EQ(HlavniNavestidla[1].Y, 65535);
  EXPECT_EQ(Stanice[2].X, 0);  // entry 1 holds (1, 1) first
}

// Coordinate lines by kind, scrambled as the files store them; a section
// beyond the drawing width takes the row of a piece at its slot 2 or 4.
TEST_F(PravidlaRozvrzeni, CoordinateLines) {
  ZachycenyDenik denik;
  SirkaKresleni = 800;
  const std::string plain =
      ">/1002,11,12\n"
      ">/3004,801,20,256\n"
      ">/9001,7,8,xx,5\n"
      ">/9002,7,8,xx,5\n"
      ">/K001,50,60\n"
      ">/K01,70,80\n"          // a post's number has three digits
      ">/L001,1,2,3,4\n"
      ">/1099,1,1\n"           // no such signal
      "/1003,9,9\n"            // not scrambled: garbled by the descrambler
      "#K01,0,0,9,9,9,9,9\n"   // shift lines are not read here
      ">/,1,2\n"               // no kind, no number
      ">/A\n";
  NactiSouradniceZTextu(ZasifrujText(plain));
  EXPECT_EQ(HlavniNavestidla[2].X, 11);
  EXPECT_EQ(HlavniNavestidla[2].Y, 12);
  EXPECT_EQ(Useky[4].X, 801);
  EXPECT_EQ(Useky[4].Priznaky, 256);
  EXPECT_EQ(Useky[4].Y, 40);  // beyond 800, its slot 2 names piece 1 at y 40
  EXPECT_EQ(Useky[1].Y, 40);  // slot 2
  EXPECT_EQ(Useky[2].Y, 10);  // slot 3 is not looked at
  EXPECT_EQ(Useky[3].Y, 40);  // slot 4
  EXPECT_EQ(Stanice[1].X, 7);
  EXPECT_EQ(Stanice[1].Hranice, 155);
  EXPECT_EQ(Stanice[2].Hranice, -1);
  EXPECT_EQ(Stavedla[1].X, 50);
  EXPECT_EQ(Cary[1].Y2, 4);
  EXPECT_EQ(HlavniNavestidla[3].X, 500);
  EXPECT_TRUE(denik.Obsahuje("ROZLOZENI, RADEK 8: CISLO ZAZNAMU 99 MIMO ROZSAH, RADEK VYNECHAN"));
  EXPECT_EQ(TabulkaPosunu[1].Dx, 0);
}

}  // namespace
