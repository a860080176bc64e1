// The editions' tongues of turnout drives, read back from the panel: the
// pixels of each orientation and position, the flicker of a moving tongue,
// and the branches that a drive's links give.
#include <gtest/gtest.h>

#include "panel/kresleni.h"
#include "panel/vyhybky.h"
#include "panel_edice.h"
#include "panel_fixture.h"
#include "vyhybky_pomoc.h"

namespace {

using namespace vyhybky_pomoc;

class VyhybkyEdice : public PanelEdice {
 protected:
  void SetUp() override {
    PanelEdice::SetUp();
    AlokujVyhybky();
  }
};

TEST_P(VyhybkyEdice, JazykPodleOrientaceAPolohy) {
  struct Pripad {
    int orientace, c, d;
  } pripady[] = {{1, 1, -1}, {2, -1, -1}, {3, -1, 1}, {4, 1, 1}, {0, 0, -1}, {5, 0, -1}};
  for (const Pripad& p : pripady) {
    for (int poloha : {1, 2, 3}) {
      SCOPED_TRACE(::testing::Message() << "orientation " << p.orientace << " position " << poloha);
      // At rest the run's clock makes no difference; a moving tongue is not
      // marked before 650.
      SimulacniCas = poloha == 3 ? 650 : 5000;
      PaintBox1().Fill(0);
      KresliJazykPolohy(50, 50, p.orientace, 12, poloha);
      const int x = 50, y = 50;
      EXPECT_EQ(BarvaBodu(x + p.c, y), p.c != 0 && poloha == 2 ? 0 : 8);
      EXPECT_EQ(BarvaBodu(x, y + p.d), poloha == 1 ? 0 : 8);
      EXPECT_EQ(BarvaBodu(x + 2 * p.c, y), 8);
      EXPECT_EQ(BarvaBodu(x, y), 8);
      // Three grey pixels and the cut, or four while moving; without a
      // direction along the line they fold onto the tongue point.
      const int sede = p.c == 0 ? (poloha == 1 ? 1 : 2) : (poloha == 3 ? 4 : 3);
      EXPECT_EQ(PocetNecernych(), sede);
    }
  }
}

TEST_P(VyhybkyEdice, PrestavovanyJazykBlikaSKazdymKreslenim) {
  // A track line through the tongue's patch (orientation 1: the patch runs
  // right and up from the tongue point).
  Cara(40, 50, 60, 50, 8);
  const plat::Canvas puvodni = PaintBox1();

  SimulacniCas = 651;
  KresliJazykPolohy(50, 50, 1, 8, 3);
  // Inverted: the line's pixels in the patch black, the ground grey.
  EXPECT_TRUE(Obrazek(48, 45, {"......", ".####.", ".####.", ".####.", ".#.##.", "#....#", ".####.", "......"}));

  // The second call brings the patch back, with the tongue's own pixels
  // black: a moving turnout flickers with the redraws.
  KresliJazykPolohy(50, 50, 1, 8, 3);
  plat::Canvas ocekavane = puvodni;
  for (auto [x, y] : {std::pair{50, 50}, {51, 50}, {52, 50}, {50, 49}}) ocekavane.SetPixel(x, y, Paleta[0]);
  EXPECT_TRUE(ocekavane == PaintBox1());
}

TEST_P(VyhybkyEdice, VetveZVazebPrestavniku) {
  struct Pripad {
    const char* nazev;
    const char* tvar;
    int orientace;
    int32_t prvni, druha;
    int poloha;
    int tx, ty;  // the tongue point, or tx 0: no tongue
    int ukazana;  // the position the tongue shows
    int pixelu;   // grey pixels on the panel
  } pripady[] = {
      {"first link 0: nothing", "1", 1, 0, 1, 1, 0, 0, 0, 0},
      {"second link 0: one branch", "1", 1, 1, 0, 1, 101, 50, 1, 3},
      {"both branches", "1", 1, 1, 2, 2, 101, 50, 2, 6},
      {"reversed link", "1", 1, -1, 0, 1, 101, 50, 2, 3},
      {"diagonal body", "10", 1, 1, 0, 1, 102, 45, 2, 3},
      {"reversed link on a diagonal body", "10", 1, -1, 0, 1, 102, 45, 1, 3},
      {"double turnout, orientation 2: no shift", "17", 2, 1, 0, 1, 103, 50, 1, 3},
      {"shape 100: no offset", "A0", 1, 1, 0, 1, 100, 50, 1, 3},
      {"shape 359: no tongue", "Z9", 1, 1, 0, 1, 0, 0, 0, 0},
      {"a link the area lacks", "1", 1, 9, 0, 1, 0, 0, 0, 0},
      {"a link to a piece the area lacks, then a good one", "1", 1, 3, 1, 1, 101, 50, 1, 3},
  };
  // At rest a tongue never blinks, however far the run has gone.
  SimulacniCas = 99999;
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    PaintBox1().Fill(0);
    Dil(1, 100, 50, p.tvar);
    Dil(2, 200, 80, "3");
    Vazba(1, 1, p.orientace);
    Vazba(2, 2, 4);
    Vazba(3, 77, 1);
    Vyhybka(1, p.prvni, p.druha, p.poloha);
    KresliPolohuVyhybky(1);
    EXPECT_EQ(PocetNecernych(), p.pixelu);
    if (p.tx == 0) continue;
    const int c = p.orientace == 1 ? 1 : -1;
    EXPECT_EQ(BarvaBodu(p.tx, p.ty), 8);
    EXPECT_EQ(BarvaBodu(p.tx + c, p.ty), p.ukazana == 2 ? 0 : 8);
    EXPECT_EQ(BarvaBodu(p.tx, p.ty - 1), p.ukazana == 1 ? 0 : 8);
  }
  // Drives the area does not have draw nothing.
  PaintBox1().Fill(0);
  KresliPolohuVyhybky(0);
  KresliPolohuVyhybky(3);
  EXPECT_EQ(PocetNecernych(), 0);
}

PRO_EDICE(VyhybkyEdice);

}  // namespace
