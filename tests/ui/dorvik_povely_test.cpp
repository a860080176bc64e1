// Commands to a train standing on a station track in the real program,
// driven by a script of clicks and keys: Zálesí's train 5118, let into
// track 1a at Vidly, is renumbered 5116 on the train-number entry (its
// picture against a reference), a number out of range is refused, Ctrl+F8
// finds only one engine to detach, and ODKLON cancels the direction check
// once, for 20 points and a diary line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
struct Mista {
  Misto souhlas;        // "A" of Zálesí's consent box
  Misto vjezd, kolej1a;  // the entry route from Zálesí into track 1a
  Misto okno1a;         // track 1a's window
};

Mista NactiMista() {
  NactiOblast00();
  Mista m;
  m.souhlas = {Souhlasy[1].X + 39, Souhlasy[1].Y + 3};
  const THlavniNavestidlo& bl = HlavniNavestidla[23];  // BL, entry from Zálesí
  const bool posun = ((bl.Priznaky & 0x0100) != 0) != ((bl.Priznaky & 0x0080) != 0);
  m.vjezd = {bl.X + (posun ? 2 : -2), bl.Y + 1};
  const long dil = DejPrvekKoleje(6);
  m.kolej1a = {KolejoveDily[dil].X + 10, KolejoveDily[dil].Y};
  m.okno1a = {StanicniKoleje[6].X + 5, StanicniKoleje[6].Y};
  VynulujStavVsech();
  return m;
}

std::string Klik(const Misto& m, const char* s = "") {
  return "click " + std::to_string(m.x) + " " + std::to_string(m.y) + s + "\n";
}
// Item 1..5 of the menu that the click on the window opened (the menu
// stands in the header; the cursor is moved over its item first).
std::string Polozka(const Misto& m, const char* tlacitko, int polozka) {
  const std::string y = std::to_string(7 + 11 * polozka + 5);
  return Klik(m, tlacitko) + "wait 100\nmove 100 " + y + "\nwait 100\nclick 100 " + y + "\nwait 100\n";
}

// What the shot shows in the box from (x, y), w x h.
plat::Canvas Vyrez(const apptest::Bmp24& b, int x0, int y0, int w, int h) {
  plat::Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.SetPixel(x, y, b.Pixel(x0 + x, y0 + y));
  return c;
}

class PovelyVProgramu : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiMista();
    // The basic layout, its sums made anew; no extra trains, no entry
    // delays, level crossings off.
    fs::remove(slozka_ / "DATA__00" / "SO960_00.DAT");
    NoveSoucty();
    ZapisNastaveni(1);
  }

  // The run starts at 22:47; Zálesí's train 5118 (22:55) is offered at
  // 22:50, let in and standing in track 1a by 23:02.
  std::string Skript() const {
    const Mista& m = mista_;
    return "wait 20000\nkey ENTER\nwait 210000\n" + Klik(m.vjezd) + "wait 100\n" + Klik(m.kolej1a) + "wait 6000\n" +
           Klik(m.souhlas) + "wait 880000\n" +
           Polozka(m.okno1a, " right", 4) + "shot zadani.bmp\n" +      // ČÍS.
           "type 5116\nkey ENTER\nwait 100\nkey ENTER\nwait 1000\n" +  // renumbered
           Polozka(m.okno1a, " right", 4) +                            // again, out of range
           "type 500000\nkey ENTER\nwait 100\nkey ENTER\nwait 1000\n" +
           "move " + std::to_string(m.okno1a.x) + " " + std::to_string(m.okno1a.y) + "\nkey F8 ctrl\nwait 1000\n" +
           Polozka(m.okno1a, " ctrl", 3) + "wait 1000\n" +  // ODKLON
           Polozka(m.okno1a, " ctrl", 3) + "wait 1000\nshot konec.bmp\nclose\n";
  }

  Mista mista_;
};

TEST_F(PovelyVProgramu, PreciselniOdmitniACisloAOdklon) {
  PripravPaletu();
  ::setenv("SIM_SEED", "7", 1);
  ASSERT_EQ(Spust(Skript(), "2026-03-02 22:47:00"), 0) << Chyby();
  ::unsetenv("SIM_SEED");
  const std::string denik = Denik();
  // The train runs as 5116 from the renumbering on; the check cancelled
  // once.
  const std::string odklon = ">ZRUSENA KONTROLA SMERU U VL.5116. (-20 b.)\r\n";
  const size_t prvni = denik.find(odklon);
  EXPECT_NE(prvni, std::string::npos) << denik;
  EXPECT_EQ(denik.find(odklon, prvni + 1), std::string::npos) << denik;
  EXPECT_EQ(denik.find("5118. (-20 b.)"), std::string::npos) << denik;

  // The entry panel as it opened over the panel's left top.
  bool zapsano = false, zapsano2 = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(Vyrez(Snimek("zadani.bmp"), 100, 0, 297, 105),
                                       fs::path(SIM_TEST_DIR) / "ui" / "reference" / "zadani_5118.bmp", zapsano));
  // The log: the number refused, one engine only, the check cancelled.
  EXPECT_TRUE(reftest::ShodaSReferenci(Vyrez(Snimek("konec.bmp"), 400, 566, 400, 34),
                                       fs::path(SIM_TEST_DIR) / "ui" / "reference" / "povely_log.bmp", zapsano2));
  if (zapsano || zapsano2) GTEST_SKIP() << "reference written";
}

}  // namespace
