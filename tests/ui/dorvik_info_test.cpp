// The information lines and lists in the real program, driven by scripts:
// F1 over a standing train's window writes its line and opens its
// timetable, F3 over a line's marker lists the trains coming, the station
// menu's " SEZNAM" opens the station's train list at the trains due now and
// stops the clock until "X", and the header's help tab shows the help.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../reference.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "panel/kresleni.h"
#include "platform/canvas.h"
#include "platform/forms.h"
#include "tests/ui/dorvik_vlak.h"
#include "../interlocking/oblast00_pomoc.h"

namespace {

namespace fs = std::filesystem;
using dorvikvlak::Klik;
using dorvikvlak::Misto;

// A part of a shot as a picture.
plat::Canvas Vyrez(const apptest::Bmp24& b, int x0, int y0, int x1, int y1) {
  plat::Canvas c(x1 - x0, y1 - y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) c.SetPixel(x - x0, y - y0, b.Pixel(x, y));
  return c;
}

::testing::AssertionResult JakoReference(const plat::Canvas& c, const char* jmeno, bool& zapsano) {
  bool z = false;
  ::testing::AssertionResult r = reftest::ShodaSReferenci(c, fs::path(SIM_TEST_DIR) / "ui" / "reference" / jmeno, z);
  zapsano = zapsano || z;
  return r;
}

// The message line with the information line under it, and the header's
// popup box.
plat::Canvas RadekZprav(const apptest::Bmp24& b) { return Vyrez(b, 0, 566, 400, 600); }
plat::Canvas Seznam(const apptest::Bmp24& b) { return Vyrez(b, 182, 0, 316, 78); }
// The clock at the header's left.
plat::Canvas Hodiny(const apptest::Bmp24& b) { return Vyrez(b, 0, 0, 64, 16); }

struct Mista {
  Misto okno;     // the window of track 2 at Modrava
  Misto kolej;    // and its piece
  Misto znacka;   // the marker of the line from Lesná
  Misto stanice;  // the name of Modrava, for its menu
};

Mista NactiMista() {
  NactiOblast00();
  Mista m;
  m.okno = {StanicniKoleje[2].X + 10, StanicniKoleje[2].Y};
  m.kolej = {KolejoveDily[DejPrvekKoleje(2)].X + 10, KolejoveDily[DejPrvekKoleje(2)].Y};
  const TTratovaKolej& t = TratoveKoleje[Useky[1].Sousede[0] % 1000];
  m.znacka = {t.X, t.Y};
  const TStanice& s = Stanice[StanicniKoleje[2].Jmeno.Znak(1) - 'A' + 1];
  m.stanice = {s.X + 10, s.Y - 5};
  VynulujStavVsech();
  return m;
}

std::string Presun(const Misto& m) { return "move " + std::to_string(m.x) + " " + std::to_string(m.y) + "\n"; }

// The sample area started at 07:30 with its trains placed from the
// timetable (seed 7), in the basic layout.
class InfoVProgramu : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiMista();
    fs::remove(slozka_ / "DATA__00" / "SO960_00.DAT");
    // Modrava's list longer than the window, so that it can scroll: a
    // train every ten minutes from 05:00 to 22:50.
    std::string seznam = "Vlak   \xC8\xEDslo Odkud   P\xF8\xEDj.  Odj.  Kol. Kam\r\n";
    for (int h = 5; h <= 22; ++h)
      for (int m = 0; m < 60; m += 10) {
        char radek[96];
        std::snprintf(radek, sizeof radek, "Os  %5d z Lesn\xE9  %2d.%02d  %2d.%02d   1  do Z\xE1les\xED\r\n", 6000 + h * 6 + m / 10,
                      h, m, h, m + 1);
        seznam += radek;
      }
    std::ofstream(slozka_ / "DATA__00" / "seznam00A.txt", std::ios::binary) << seznam;
    NoveSoucty();
    ZapisNastaveni(1);
  }
  void Beh(const std::string& kroky) {
    ::setenv("SIM_SEED", "7", 1);
    const int status = Spust("wait 20000\nkey ENTER\nwait 2000\n" + kroky + "close\n", "2026-03-02 07:30:00");
    ::unsetenv("SIM_SEED");
    ASSERT_EQ(status, 0) << Chyby();
  }
  Mista mista_;
};

// Ex 121 stands in track 2 at Modrava from the start: F1 over its window
// writes its line on the message line and its timetable into the popup
// box; F3 over the marker of the line from Lesná lists what is coming.
TEST_F(InfoVProgramu, F1NadStojicimVlakemAF3NadTrati) {
  PripravPaletu();
  Beh(Presun(mista_.okno) + "key F1\nwait 100\nshot f1.bmp\n" + Presun(mista_.znacka) +
      "key F3\nwait 100\nshot f3.bmp\n");
  const apptest::Bmp24 f1 = Snimek("f1.bmp"), f3 = Snimek("f3.bmp");
  EXPECT_EQ(BarvaSnimku(f1, mista_.kolej.x, mista_.kolej.y), Paleta[12]) << "a train stands in track 2";
  bool zapsano = false;
  EXPECT_TRUE(JakoReference(RadekZprav(f1), "info_f1_radek.bmp", zapsano));
  EXPECT_TRUE(JakoReference(Seznam(f1), "info_f1_jizdni_rad.bmp", zapsano));
  EXPECT_TRUE(JakoReference(Seznam(f3), "info_f3_seznam.bmp", zapsano));
  if (zapsano) GTEST_SKIP() << "reference written";
}

// Modrava's list opens with 07:10 at its top, the first train due no
// earlier than 20 minutes ago. The clock stands while the list is shown
// and runs again after "X". The help tab shows the area's help lines.
TEST_F(InfoVProgramu, SeznamStaniceANapoveda) {
  Beh(Klik(mista_.stanice, " right") +
      "move 100 45\nwait 300\nshot pred.bmp\nclick 100 45\nwait 100\nshot seznam.bmp\n"
      "wait 30000\nclick 786 12\nshot po.bmp\nwait 3000\nshot dale.bmp\n"
      "click 670 72\nwait 100\nshot napoveda.bmp\nclick 686 112\nwait 100\n");
  const apptest::Bmp24 pred = Snimek("pred.bmp"), seznam = Snimek("seznam.bmp"), po = Snimek("po.bmp"),
                       dale = Snimek("dale.bmp"), napoveda = Snimek("napoveda.bmp");
  bool zapsano = false;
  EXPECT_TRUE(JakoReference(Vyrez(seznam, 0, 0, 800, 120), "info_seznam_stanice.bmp", zapsano));
  EXPECT_TRUE(JakoReference(Vyrez(napoveda, 100, 100, 700, 300), "info_napoveda.bmp", zapsano));
  EXPECT_TRUE(Hodiny(pred) == Hodiny(po)) << "the clock stood while the list was shown";
  EXPECT_FALSE(Hodiny(po) == Hodiny(dale)) << "and runs again after X";
  if (zapsano) GTEST_SKIP() << "reference written";
}

// A close request while the station's list or the help is shown (the
// window manager's Alt+F4 or the task bar's close) closes that window only,
// as its "X" does: the panel comes back and the clock runs again. The
// script's own close at its end then ends the run.
TEST_F(InfoVProgramu, ZavreniOknaZavreJenSeznamANapovedu) {
  Beh(Klik(mista_.stanice, " right") +
      "move 100 45\nwait 300\nclick 100 45\nwait 100\nshot seznam.bmp\n"
      "close\nwait 100\nshot po.bmp\nwait 3000\nshot dale.bmp\n"
      "click 670 72\nwait 100\nshot napoveda.bmp\nclose\nwait 100\nshot bez.bmp\nwait 3000\nshot jeste.bmp\n");
  const apptest::Bmp24 seznam = Snimek("seznam.bmp"), po = Snimek("po.bmp"), dale = Snimek("dale.bmp"),
                       napoveda = Snimek("napoveda.bmp"), bez = Snimek("bez.bmp"), jeste = Snimek("jeste.bmp");
  EXPECT_FALSE(Vyrez(seznam, 0, 0, 800, 120) == Vyrez(po, 0, 0, 800, 120)) << "the list is gone";
  EXPECT_FALSE(Hodiny(po) == Hodiny(dale)) << "the clock runs again";
  EXPECT_FALSE(Vyrez(napoveda, 100, 100, 700, 300) == Vyrez(bez, 100, 100, 700, 300)) << "the help is gone";
  EXPECT_FALSE(Hodiny(bez) == Hodiny(jeste));
}

// A click on an item of an open menu chooses the item under it, though the
// pointer came there in the same millisecond and the tick that moves the
// highlight has not seen it: straight from the menu's opening (item 1
// highlighted) or after resting on "EOV". Modrava's " SEZNAM" opens the
// list; the list's close button has the focus and shows its X as it does
// without the focus.
TEST_F(InfoVProgramu, PolozkaMenuKliknutaBezZastaveni) {
  plat::FontSpec pismo;
  pismo.name = "Microsoft Sans Serif";
  pismo.bold = true;
  plat::Form forma;
  plat::Button zavrit(&forma, "X");
  zavrit.SetFont(pismo);
  zavrit.SetBounds(0, 0, 16, 17);
  plat::Canvas bezFokusu(16, 17);
  plat::Painter kreslic(bezFokusu, {0, 0, 16, 17});
  zavrit.Paint(kreslic);

  for (const char* predtim : {"", "move 100 34\nwait 300\n"}) {
    SCOPED_TRACE(predtim);
    Beh(Klik(mista_.stanice, " right") + "wait 200\n" + predtim + "move 100 45\nclick 100 45\nwait 100\nshot seznam.bmp\n");
    const apptest::Bmp24 seznam = Snimek("seznam.bmp");
    ASSERT_EQ(seznam.Pixel(2, 300), plat::colors::kFace) << "the list window is open";
    // The close button at the window's top right, inside its edges.
    for (int y = 3; y < 14; ++y)
      for (int x = 3; x < 13; ++x) ASSERT_EQ(seznam.Pixel(778 + x, 4 + y), bezFokusu.Pixel(x, y)) << x << "," << y;
  }
}

}  // namespace
