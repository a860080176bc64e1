// Track possessions and the emergency closure in the real program, driven
// by scripts of clicks: the user chooses free line possessions on the
// settings panel, takes track 1 between Modrava and Vidly out of service
// from its marker's menu, may end it only once it has been reported 30
// minutes later, and ends it; "NOUZ." on the line with a train stops the
// train, and three minutes later the line turns and the train runs back to
// the entry signal of the station it left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../interlocking/oblast00_pomoc.h"
#include "../reference.h"
#include "core/rozvrzeni.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "panel/kresleni.h"
#include "platform/bmp.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Misto {
  int x = 0, y = 0;
};
struct Mista {
  Misto znackaM1;                      // the marker of line track M1
  Misto usek5, usek6, usek7;           // M1's sections, from Modrava
  Misto navestidloAS, kolejA1, navestidloAS1, kTrati;  // the routes of the train
};

Misto Navestidlo(long i) {
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  return {n.X + (posun ? 2 : -2), n.Y + 1};
}
Misto Dil(long k) { return {KolejoveDily[k].X + 10, KolejoveDily[k].Y}; }
Misto Usek(long s) { return {Useky[s].X + 2, Useky[s].Y}; }

Mista NactiMista() {
  NactiOblast00();
  // The 800 layout places the markers of the double-track line.
  std::ifstream f(std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/SO800_00.DAT", std::ios::binary);
  std::ostringstream rozvrzeni;
  rozvrzeni << f.rdbuf();
  NactiSouradniceZTextu(rozvrzeni.str());
  Mista m;
  m.znackaM1 = {TratoveKoleje[3].X + 2, TratoveKoleje[3].Y};
  m.usek5 = Usek(5);
  m.usek6 = Usek(6);
  m.usek7 = Usek(7);
  m.navestidloAS = Navestidlo(1);
  m.kolejA1 = Dil(DejPrvekKoleje(1));
  m.navestidloAS1 = Navestidlo(6);
  m.kTrati = Dil(dorvikbeh::DilPredTrati(1006, 1010));
  VynulujStavVsech();
  return m;
}

std::string Klik(const Misto& m, const char* tlacitko = "") {
  return "click " + std::to_string(m.x) + " " + std::to_string(m.y) + tlacitko + "\n";
}
// Item 1..5 of the element menu that a right click on the place opens (the
// menu stands in the header; the cursor is moved over its item first).
std::string Polozka(const Misto& m, int polozka) {
  const std::string y = std::to_string(7 + 11 * polozka + 5);
  return Klik(m, " right") + "wait 100\nmove 100 " + y + "\nwait 100\nclick 100 " + y + "\nwait 100\n";
}

class VylukaVProgramu : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiMista();
    fs::remove(slozka_ / "DATA__00" / "SO960_00.DAT");
  }
  // The area starting empty; the data check's sums made anew for the
  // changed files; no extra trains, no entry delays, level crossings off.
  void Priprav() {
    PrazdnyStart();
    NoveSoucty();
    ZapisNastaveni(1);
  }
  static plat::Rgb Barva(const apptest::Bmp24& b, const Misto& m) { return BarvaSnimku(b, m.x, m.y); }
  // The area around M1's marker as a picture.
  plat::Canvas OkoliZnacky(const apptest::Bmp24& b) const {
    plat::Canvas c(64, 24);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 64; ++x) c.SetPixel(x, y, b.Pixel(mista_.znackaM1.x - 32 + x, mista_.znackaM1.y - 12 + y));
    return c;
  }

  Mista mista_;
};

// On the settings panel "Výluky traťových kolejí" is set to "uživ." (its
// combo box at 564,203 on the form), then "Start" is pressed.
const char* const kStartSVylukami =
    "wait 20000\nclick 590 214\nwait 100\nkey DOWN\nkey DOWN\nkey ENTER\nwait 100\nclick 156 444\nwait 1000\n";

TEST_F(VylukaVProgramu, VylukaTrateZMenuAzPoHlaseniUkoncena) {
  PripravPaletu();
  Priprav();
  // The run starts at 10:00:02; the possession at once, to end at 10:30.
  const std::string skript = std::string(kStartSVylukami) + Polozka(mista_.znackaM1, 3) +
                             "wait 1000\nshot vyluka.bmp\n"
                             "wait 1740000\n" + Polozka(mista_.znackaM1, 3) +  // 10:29:0x: not yet
                             "shot pred.bmp\n"
                             "wait 120000\n" + Polozka(mista_.znackaM1, 3) +  // 10:31:0x: ended
                             "shot konec.bmp\nclose\n";
  const int status = Spust(skript, "2026-03-02 10:00:00");
  ASSERT_EQ(status, 0) << Chyby();

  const apptest::Bmp24 vyluka = Snimek("vyluka.bmp"), pred = Snimek("pred.bmp"), konec = Snimek("konec.bmp");
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(OkoliZnacky(vyluka), fs::path(SIM_TEST_DIR) / "ui" / "reference" /
                                                                "vyluka_m1.bmp",
                                       zapsano));
  // The possession stands until it has been reported; then it ends.
  EXPECT_TRUE(OkoliZnacky(pred) == OkoliZnacky(vyluka));
  EXPECT_FALSE(OkoliZnacky(konec) == OkoliZnacky(vyluka));
  EXPECT_EQ(Barva(konec, mista_.usek6), Paleta[8]);
  if (zapsano) GTEST_SKIP() << "reference written";
}

// The train 81101 (00:20 from Lesná over Modrava to Vidly) on the line to
// Vidly: the run starts at 00:14; its routes are set as in the run of a
// train through the area (the entry at Modrava at once, the exit toward
// Vidly at 00:27, the train leaves at 00:33). At 00:36, the train on M1's
// middle section, "NOUZ." closes the line: the train stands; at 00:39:01
// (the closure's stamp 3 min + 1.5 s on) the line turns with it, and the
// train runs back toward Modrava to the entry signal ALn, where it waits.
TEST_F(VylukaVProgramu, NouzZastaviVlakATratSVlakemObrati) {
  PripravPaletu();
  // Without consent boxes the timetable puts the train straight onto its
  // line.
  BezSouhlasu();
  Priprav();

  const auto cekej = [](int sekundy) { return "wait " + std::to_string(sekundy * 1000) + "\n"; };
  const std::string skript = "wait 20000\nkey ENTER\nwait 1000\n" + Klik(mista_.navestidloAS) +
                             "wait 1000\n" + Klik(mista_.kolejA1) + cekej(779) +  // 00:27
                             Klik(mista_.navestidloAS1) + "wait 1000\n" + Klik(mista_.kTrati) + cekej(539) +  // 00:36
                             "shot jede.bmp\n" + Polozka(mista_.znackaM1, 5) + cekej(10) +
                             "shot stoji.bmp\n" + cekej(160) +  // 00:38:50
                             "shot pred_obratem.bmp\n" + cekej(360) +  // 00:44:50
                             "shot zpet.bmp\nclose\n";
  ::setenv("SIM_SEED", "7", 1);
  const int status = Spust(skript, "2026-03-02 00:14:00");
  ::unsetenv("SIM_SEED");
  ASSERT_EQ(status, 0) << Chyby();
  const std::string denik = Denik();
  EXPECT_NE(denik.find(">ZMENA SMERU U VL.81101. (-25 b.)\r\n"), std::string::npos) << denik;

  const auto cervena = Paleta[12], seda = Paleta[8];
  const apptest::Bmp24 jede = Snimek("jede.bmp"), stoji = Snimek("stoji.bmp"), pred = Snimek("pred_obratem.bmp"),
                       zpet = Snimek("zpet.bmp");
  EXPECT_EQ(Barva(jede, mista_.usek6), cervena);
  // It stands: the same sections red from the closure to the turn.
  for (const Misto& m : {mista_.usek5, mista_.usek6, mista_.usek7}) {
    EXPECT_EQ(Barva(stoji, m), Barva(jede, m));
    EXPECT_EQ(Barva(pred, m), Barva(jede, m));
  }
  // Back at the entry signal of Modrava.
  EXPECT_EQ(Barva(zpet, mista_.usek5), cervena);
  EXPECT_EQ(Barva(zpet, mista_.usek6), seda);
  EXPECT_EQ(Barva(zpet, mista_.usek7), seda);
  EXPECT_EQ(Barva(zpet, mista_.kolejA1), seda);
}

}  // namespace
