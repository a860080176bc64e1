#include "panel/prejezdy.h"

#include "core/stav.h"
#include "panel/kresleni.h"

namespace {

constexpr int16_t kUzavren = 0x01;
constexpr int16_t kUzavira = 0x02;
constexpr int16_t kDrzenUzavreny = 0x04;
constexpr int16_t kPorucha = 0x20;

// The bars read the plan just above and below each row: a black point means
// no track passes there.
bool Cerny(int x, int y) { return PaintBox1().Pixel(x, y) == 0; }

int BarvaVKlidu(const TPrejezd& p) { return (p.Priznaky & kDrzenUzavreny) ? 15 : 8; }

}  // namespace

void KresliPrejezd(long prejezd, int barva) {
  if (!Prejezdy.Platny(prejezd)) return;
  TPrejezd& p = Prejezdy[prejezd];
  int k = barva;
  if ((k == 3 || k == 8) && (p.Priznaky & kPorucha)) k = 3;

  const int x = p.X;
  for (int r = 0; r <= int(p.Koleje); ++r) {
    const int t = int(p.Y) + 12 * r;
    const bool dole = Cerny(x + 1, t + 11);    // nothing just below the row
    const bool nahore = Cerny(x + 1, t - 1);   // nothing just above the row
    const int j = (dole && r != int(p.Koleje)) ? 1 : 0;  // the bars join the next row

    if (p.Priznaky & kUzavira) {
      // With colour 0 only the bar ends next to tracks turn black: the dark
      // phase of the blinking.
      if (k != 0) {
        Cara(x, t, x, t + 10 + j, k);
        Cara(x + 2, t, x + 2, t + 10 + j, k);
      }
      if (!nahore) {
        Cara(x, t, x, t + 1 + j, k);
        Cara(x + 2, t, x + 2, t + 1 + j, k);
      }
      if (!dole) {
        Cara(x, t + 9, x, t + 10, k);
        Cara(x + 2, t + 9, x + 2, t + 10, k);
      }
    } else {
      Cara(x, t, x, t + 10 + j, k);
      Cara(x + 2, t, x + 2, t + 10 + j, k);
    }

    if (p.Priznaky & kUzavren) {
      if (!nahore) {
        Cara(x, t, x, t + 1, 0);
        Cara(x + 2, t, x + 2, t + 1, 0);
      }
      if (!dole) {
        Cara(x, t + 9, x, t + 10, 0);
        Cara(x + 2, t + 9, x + 2, t + 10, 0);
      }
    }
  }
  p.Barva = uint8_t(k);
}

void BlikejPrejezdy() {
  if (PozadavekKonce != 0) BlikPomaly = 0;
  if (BlikPomaly != 1) return;
  for (long i = 1; i <= Prejezdy.Pocet(); ++i) {
    const TPrejezd& p = Prejezdy[i];
    if (p.Priznaky & kUzavira) KresliPrejezd(i, p.Barva != 0 ? 0 : BarvaVKlidu(p));
  }
}

void NastavPrejezdy() {
  const bool zapnuty = Nastaveni[NastPrejezdy] != 0;
  if (!zapnuty) {
    // The pieces keep no crossing for the rest of the run.
    for (TKolejovyDil& d : KolejoveDily)
      if (d.Prestavniky[0] == 0 && d.Prestavniky[1] > 0) d.Prestavniky[1] = 0;
  }
  for (long i = 1; i <= Prejezdy.Pocet(); ++i) KresliPrejezd(i, zapnuty ? BarvaVKlidu(Prejezdy[i]) : 0);
}
