// Consent in the real program, driven by a script of clicks: Zálesí offers
// its train 5118, the user sets the entry route at Vidly and clicks "A", and
// the train comes over the single line into track 1a; Lesná's train 5117 is
// refused with "N" and offered again two minutes later.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../interlocking/oblast00_pomoc.h"
#include "../reference.h"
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
struct Box {
  int x = 0, y = 0;
  Misto A() const { return {x + 39, y + 3}; }
  Misto N() const { return {x + 52, y + 3}; }
};
struct Mista {
  Box zalesi, lesna;
  Misto navestidlo, kolej1a;        // the entry route at Vidly from Zálesí
  Misto usek11, usek13;             // the single line's first and last sections
};

Mista NactiMista() {
  NactiOblast00();
  Mista m;
  m.zalesi = {Souhlasy[1].X, Souhlasy[1].Y};
  m.lesna = {Souhlasy[2].X, Souhlasy[2].Y};
  const THlavniNavestidlo& n = HlavniNavestidla[23];  // BL, entry from Zálesí
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  m.navestidlo = {n.X + (posun ? 2 : -2), n.Y + 1};
  const long dil = DejPrvekKoleje(6);  // track 1a at Vidly
  m.kolej1a = {KolejoveDily[dil].X + 10, KolejoveDily[dil].Y};
  m.usek11 = {Useky[11].X + 2, Useky[11].Y};
  m.usek13 = {Useky[13].X + 2, Useky[13].Y};
  VynulujStavVsech();
  return m;
}

std::string Klik(const Misto& m) { return "click " + std::to_string(m.x) + " " + std::to_string(m.y) + "\n"; }

class SouhlasVProgramu : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiMista();
    // Level crossings off: nothing closes them for a route yet.
    ZakladniRozlozeni();
  }
  static plat::Rgb Barva(const apptest::Bmp24& b, const Misto& m) { return BarvaSnimku(b, m.x, m.y); }
  // Pixels of the box's area that are not black.
  static int Obsah(const apptest::Bmp24& b, const Box& s) {
    int n = 0;
    for (int y = s.y; y <= s.y + 8; ++y)
      for (int x = s.x; x <= s.x + 55; ++x) n += b.Pixel(x, y) != plat::RgbOf(0, 0, 0);
    return n;
  }

  Mista mista_;
};

// The run starts at 22:47. 5117 (22:54 from Lesná) is queued at 22:49 and
// 5118 (22:55 from Zálesí) at 22:50; both boxes show their offers.
TEST_F(SouhlasVProgramu, VlakZeZalesiPoSouhlasuVjedeDoVidelOdmitnutyZaDveMinutyZnovu) {
  PripravPaletu();
  const std::string skript = "wait 20000\nkey ENTER\nwait 210000\n"  // 22:50:31
                             "shot nabidka.bmp\n" +
                             Klik(mista_.lesna.N()) + Klik(mista_.navestidlo) + "wait 100\n" + Klik(mista_.kolej1a) +
                             "wait 6000\n" + Klik(mista_.zalesi.A()) +  // the route stands, then "A"
                             "wait 100\nshot udeleno.bmp\n"
                             "wait 108000\nshot pred.bmp\n"    // 115 s after "N"
                             "wait 10000\nshot znovu.bmp\n"    // 125 s after it
                             "wait 600000\nshot prijezd.bmp\n"  // 23:05
                             "close\n";
  ::setenv("SIM_SEED", "7", 1);
  const int status = Spust(skript, "2026-03-02 22:47:00");
  ::unsetenv("SIM_SEED");
  ASSERT_EQ(status, 0) << Chyby();
  EXPECT_NE(Denik().find(">V.CESTA Vid L 1aK\r\n"), std::string::npos) << Denik();

  const apptest::Bmp24 nabidka = Snimek("nabidka.bmp"), udeleno = Snimek("udeleno.bmp"), pred = Snimek("pred.bmp"),
                       znovu = Snimek("znovu.bmp"), prijezd = Snimek("prijezd.bmp");
  // The offer at Zálesí as the user sees it: number, "A", "?" and "N".
  plat::Canvas box(56, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 56; ++x) box.SetPixel(x, y, nabidka.Pixel(mista_.zalesi.x + x, mista_.zalesi.y + y));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(box, fs::path(SIM_TEST_DIR) / "ui" / "reference" / "souhlas_5118.bmp", zapsano));
  EXPECT_GT(Obsah(nabidka, mista_.lesna), 0);

  // Granted: the box erased, the train sent and tied to the entry route
  // that stands set.
  EXPECT_EQ(Obsah(udeleno, mista_.zalesi), 0);
  EXPECT_EQ(Barva(udeleno, mista_.kolej1a), Paleta[10]);
  // Refused: gone, and back two minutes later.
  EXPECT_EQ(Obsah(udeleno, mista_.lesna), 0);
  EXPECT_EQ(Obsah(pred, mista_.lesna), 0);
  EXPECT_GT(Obsah(znovu, mista_.lesna), 0);
  // The train has come over the line into track 1a.
  EXPECT_EQ(Barva(prijezd, mista_.kolej1a), Paleta[12]);
  EXPECT_EQ(Barva(prijezd, mista_.usek11), Paleta[8]);
  EXPECT_EQ(Barva(prijezd, mista_.usek13), Paleta[8]);
  if (zapsano) GTEST_SKIP() << "reference written";
}

}  // namespace
