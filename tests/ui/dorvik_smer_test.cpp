// The direction change in the real program, driven by a script of clicks
// and keys: Zálesí's train 5118 is let into track 1a at Vidly, and Alt+F5
// over its window, pressed every few seconds, is refused until the train
// has stood 35 s and then turns it round once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../interlocking/oblast00_pomoc.h"
#include "../reference.h"
#include "core/stav.h"
#include "platform/bmp.h"
#include "tests/platform/app_fixture.h"
#include "tests/ui/dorvik_fixture.h"
#include "tests/ui/dorvik_vlak.h"

namespace {

namespace fs = std::filesystem;

struct Mista {
  dorvikvlak::Misto souhlas, vjezd, kolej1a, okno1a;
};

Mista NactiMista() {
  NactiOblast00();
  Mista m;
  m.souhlas = {Souhlasy[1].X + 39, Souhlasy[1].Y + 3};  // "A" of Zálesí's box
  m.vjezd = dorvikvlak::Navestidlo(23);                  // BL, entry from Zálesí
  m.kolej1a = dorvikvlak::Dil(DejPrvekKoleje(6));
  m.okno1a = {StanicniKoleje[6].X + 5, StanicniKoleje[6].Y};
  VynulujStavVsech();
  return m;
}

class SmerVProgramu : public dorvikbeh::DorvikBeh {
 protected:
  void SetUp() override {
    DorvikBeh::SetUp();
    mista_ = NactiMista();
    fs::remove(slozka_ / "DATA__00" / "SO960_00.DAT");
    NoveSoucty();
    ZapisNastaveni(1);
  }
  Mista mista_;
};

TEST_F(SmerVProgramu, AltF5TurnsTheTrainOnceItHasStood35Seconds) {
  const Mista& m = mista_;
  const std::string nadOknem = "move " + std::to_string(m.okno1a.x) + " " + std::to_string(m.okno1a.y) + "\n";
  // The run starts at 22:47; 5118 is offered at 22:50, let in, and comes
  // to stand in track 1a at 22:59:56. Alt+F5 at 23:00:11, after 15 s, is
  // refused; at 23:00:41, after 45 s, it turns the train.
  const std::string skript = "wait 20000\nkey ENTER\nwait 210000\n" + dorvikvlak::Klik(m.vjezd) + "wait 100\n" +
                             dorvikvlak::Klik(m.kolej1a) + "wait 6000\n" + dorvikvlak::Klik(m.souhlas) +
                             "wait 574000\n" + nadOknem + "key F5 alt\nwait 1000\nshot odmitnuto.bmp\nwait 29000\n" +
                             nadOknem + "key F5 alt\nwait 1000\nclose\n";
  ::setenv("SIM_SEED", "7", 1);
  const int status = Spust(skript, "2026-03-02 22:47:00");
  ::unsetenv("SIM_SEED");
  ASSERT_EQ(status, 0) << Chyby();

  const std::string denik = Denik();
  std::vector<std::string> zmeny;
  for (const std::string& u : dorvikvlak::Udalosti(denik))
    if (u.find("SMERU") != std::string::npos) zmeny.push_back(u);
  EXPECT_EQ(zmeny, std::vector<std::string>{"ZMENA SMERU U VL.5118. (-25 b.)\r"}) << denik;
  EXPECT_NE(denik.find("23:00:41>ZMENA SMERU U VL.5118. (-25 b.)"), std::string::npos) << denik;

  // The refusal on the message log.
  const apptest::Bmp24 odmitnuto = Snimek("odmitnuto.bmp");
  plat::Canvas log(400, 38);
  for (int y = 0; y < 38; ++y)
    for (int x = 0; x < 400; ++x) log.SetPixel(x, y, odmitnuto.Pixel(400 + x, 562 + y));
  bool zapsano = false;
  EXPECT_TRUE(reftest::ShodaSReferenci(log, fs::path(SIM_TEST_DIR) / "ui" / "reference" / "smer_odmitnut.bmp", zapsano));
}

}  // namespace
