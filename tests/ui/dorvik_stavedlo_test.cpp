// The auxiliary post and a train's departure countdown in the real program,
// driven by scripts of the user's clicks: "PST" from the post's menu grants
// the area over the Vidly siding, "VÝZVA" gives a calling-on that drops
// back when its time is up, and "PST" again greys the area; a train at
// Modrava counts its last three minutes down in its window and leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../interlocking/oblast00_pomoc.h"
#include "../reference.h"
#include "core/kody.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "interlocking/hledani.h"
#include "interlocking/stav.h"
#include "panel/kresleni.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Misto {
  int x = 0, y = 0;
};
struct Mista {
  Misto stavedlo, bs3;
  std::vector<Misto> oblast;  // a point of each piece of the post's area
  Misto navestidlo[4];        // the routes of the countdown's train
  Misto oknoA1, kolejA1, usekVidly;
};

Misto Navestidlo(long i) {
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  return {n.X + (posun ? 2 : -2), n.Y + 1};
}
Misto Dil(long k, int dx = 3) { return {KolejoveDily[k].X + dx, KolejoveDily[k].Y}; }

// The piece of the route from `start` toward main signal `cil` that lies
// last before the line: clicking it asks for the route onto the line.
long DilPredTrati(uint16_t start, uint16_t cil) {
  if (!HledejCestu(start, NajdiSouseda2(cil), 1, 0)) return 0;
  const std::string cesta = KandidatniCesty[1].str();
  for (long g = long(cesta.size() / 4); g >= 1; --g)
    if (DruhKodu(KodSkupiny(cesta, g)) == 4) return IndexKodu(KodSkupiny(cesta, g));
  return 0;
}

Mista NactiMista() {
  NactiOblast00();
  Mista m;
  m.stavedlo = {Stavedla[1].X, Stavedla[1].Y - 5};
  m.bs3 = {HlavniNavestidla[21].X, HlavniNavestidla[21].Y};
  for (long d : {44L, 48L, 53L}) m.oblast.push_back(Dil(d));
  m.navestidlo[0] = Navestidlo(1);
  m.navestidlo[1] = Dil(DejPrvekKoleje(1), 10);
  m.navestidlo[2] = Navestidlo(6);
  m.navestidlo[3] = Dil(DilPredTrati(1006, 1010), 10);
  m.oknoA1 = {StanicniKoleje[1].X, StanicniKoleje[1].Y};
  m.kolejA1 = Dil(DejPrvekKoleje(1), 10);
  m.usekVidly = {Useky[6].X + 2, Useky[6].Y};
  VynulujStavVsech();
  return m;
}

std::string Klik(const Misto& m, const char* tlacitko = "") {
  return "click " + std::to_string(m.x) + " " + std::to_string(m.y) + tlacitko + "\n";
}
// Item 1..5 of an open menu, highlighted by the mouse and clicked.
std::string Polozka(int i) {
  const std::string y = std::to_string(7 + 11 * i + 1);
  return "move 100 " + y + "\nwait 200\nclick 100 " + y + "\n";
}

class StavedloVProgramu : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiMista();
  }
  // The area starting empty, in the basic layout, in which the records'
  // places are the panel's; without consent boxes the timetable puts a
  // train straight onto its line.
  void PripravOblast(bool bezSouhlasu) {
    PrazdnyStart();
    if (bezSouhlasu) BezSouhlasu();
    fs::remove(slozka_ / "DATA__00" / "SO960_00.DAT");
    NoveSoucty();
    ZapisNastaveni(1);
  }
  static plat::Rgb Barva(const apptest::Bmp24& b, const Misto& m) { return BarvaSnimku(b, m.x, m.y); }
  // The shot's rectangle as a picture.
  static plat::Canvas Vyrez(const apptest::Bmp24& b, int x, int y, int w, int h) {
    plat::Canvas c(w, h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) c.SetPixel(i, j, b.Pixel(x + i, y + j));
    return c;
  }
  ::testing::AssertionResult JakoReference(const plat::Canvas& c, const char* jmeno) {
    bool zapsano = false;
    auto v = reftest::ShodaSReferenci(c, fs::path(SIM_TEST_DIR) / "ui" / "reference" / jmeno, zapsano);
    zapsano_ = zapsano_ || zapsano;
    return v;
  }

  Mista mista_;
  bool zapsano_ = false;
};

TEST_F(StavedloVProgramu, PstGrantsTheAreaVyzvaDropsBackAndPstAgainGreysIt) {
  PripravPaletu();
  PripravOblast(false);
  const std::string skript = "wait 20000\nkey ENTER\nwait 1000\n" + Klik(mista_.stavedlo, " right") + "wait 200\n" +
                             Polozka(1) + "wait 20000\nshot pst.bmp\n" + Klik(mista_.stavedlo, " right") +
                             "wait 200\n" + Polozka(3) + "wait 1000\nshot vyzva.bmp\n"
                             "wait 40000\nshot po_vyzve.bmp\n" +
                             Klik(mista_.stavedlo, " right") + "wait 200\n" + Polozka(1) +
                             "wait 1000\nshot konec.bmp\nclose\n";
  ::setenv("SIM_SEED", "7", 1);
  const int status = Spust(skript, "2026-03-02 03:00:00");
  ::unsetenv("SIM_SEED");
  ASSERT_EQ(status, 0) << Chyby();

  const apptest::Bmp24 pst = Snimek("pst.bmp"), vyzva = Snimek("vyzva.bmp"), po = Snimek("po_vyzve.bmp"),
                       konec = Snimek("konec.bmp");
  // The area blue, its signal white, as the user sees it.
  EXPECT_TRUE(JakoReference(Vyrez(pst, 640, 280, 130, 50), "stavedlo_pst.bmp"));
  for (const Misto& m : mista_.oblast) EXPECT_EQ(Barva(pst, m), Paleta[18]) << m.x;
  EXPECT_EQ(Barva(pst, mista_.bs3), Paleta[15]);
  EXPECT_EQ(Barva(vyzva, mista_.bs3), Paleta[15]);
  // The calling-on's time is up: the signal at stop, the area still blue.
  EXPECT_EQ(Barva(po, mista_.bs3), Paleta[8]);
  for (const Misto& m : mista_.oblast) EXPECT_EQ(Barva(po, m), Paleta[18]) << m.x;
  // Withdrawn: grey.
  for (const Misto& m : mista_.oblast) EXPECT_EQ(Barva(konec, m), Paleta[8]) << m.x;
  if (zapsano_) GTEST_SKIP() << "reference written";
}

// The train 81101 (00:20 from Lesná) stands at Modrava from 00:26 and
// leaves at 00:33 over the exit route the user set.
TEST_F(StavedloVProgramu, TrainAtAPlatformCountsDownAndLeaves) {
  PripravPaletu();
  PripravOblast(true);
  struct Krok {
    int sekunda;
    std::string co;
  };
  const std::vector<Krok> kroky = {
      {0, Klik(mista_.navestidlo[0])},  {1, Klik(mista_.navestidlo[1])},  // 00:14, the entry route
      {780, Klik(mista_.navestidlo[2])},                                  // 00:27, the exit route
      {781, Klik(mista_.navestidlo[3])},
      {965, "shot min3.bmp\n"},   // 00:30:05
      {1025, "shot min2.bmp\n"},  // 00:31:05
      {1085, "shot min1.bmp\n"},  // 00:32:05
      {1145, "shot min0.bmp\n"},  // 00:33:05
      {1320, "shot odjel.bmp\n"},  // 00:36
  };
  std::string s = "wait 20000\nkey ENTER\nwait 1000\n";
  int bylo = 0;
  for (const Krok& k : kroky) {
    if (k.sekunda > bylo) s += "wait " + std::to_string((k.sekunda - bylo) * 1000) + "\n";
    s += k.co;
    bylo = k.sekunda;
  }
  s += "close\n";
  ::setenv("SIM_SEED", "7", 1);
  const int status = Spust(s, "2026-03-02 00:14:00");
  ::unsetenv("SIM_SEED");
  ASSERT_EQ(status, 0) << Chyby();

  const int x = mista_.oknoA1.x - 1, y = mista_.oknoA1.y - 4;
  for (const char* jmeno : {"min3", "min2", "min1", "min0"}) {
    SCOPED_TRACE(jmeno);
    const apptest::Bmp24 b = Snimek((std::string(jmeno) + ".bmp").c_str());
    EXPECT_TRUE(JakoReference(Vyrez(b, x, y, 33, 11), (std::string("odpocet_") + jmeno + ".bmp").c_str()));
    EXPECT_EQ(Barva(b, mista_.kolejA1), Paleta[12]);
  }
  const apptest::Bmp24 odjel = Snimek("odjel.bmp");
  EXPECT_EQ(Barva(odjel, mista_.kolejA1), Paleta[8]);
  EXPECT_EQ(Barva(odjel, mista_.usekVidly), Paleta[12]);
  if (zapsano_) GTEST_SKIP() << "reference written";
}

}  // namespace
