/*
 * Draws the plan's fixed marks, captions and background lines from the area's tables. Each method
 * takes a record number, draws nothing when the table has no such record, and otherwise places its
 * shape by the stored coordinates. Only KresliRetezCar goes on from record to record and writes to
 * them.
 */
#include "panel/znacky.h"

#include <bitset>

#include "core/pristup.h"
#include "core/stav.h"
#include "panel/kresleni.h"

void KresliSvislouZnacku(long i) {
  if (!SvisleZnacky.Platny(i)) return;
  const TSvislaZnacka& z = SvisleZnacky[i];
  Cara(z.X, z.Y - 2, z.X, z.Y + 2, 8);
}

void KresliRamecek(long i) {
  if (!Ramecky.Platny(i)) return;
  const TRamecek& r = Ramecky[i];
  if (KodOblasti == "02")
    Obdelnik(r.X, r.Y, r.X + 6, r.Y + 3, 6);
  else
    Obdelnik(r.X, r.Y, r.X + 9, r.Y + 4, 6);
}

void KresliVodorovnouZnacku(long i) {
  if (!VodorovneZnacky.Platny(i)) return;
  const TVodorovnaZnacka& z = VodorovneZnacky[i];
  Cara(z.X, z.Y, z.X + 29, z.Y, 6);
}

void KresliSipku(long i) {
  if (!Sipky.Platny(i)) return;
  const TSipka& s = Sipky[i];
  const int x = s.X, y = s.Y, n = s.Delka;
  const int c = StylKresleni == 1 ? 3 : 2;  // rows per column of a diagonal
  switch (s.Symbol) {
    case 'D':
    case 'U': {
      // With X 10, Y 20 and Delka 5, 'D' draws the bar from x 10 to 15 and the ticks at x 9 and
      // 16, from y 19 up to 17.
      const int v = s.Symbol == 'D' ? -1 : 1;  // ticks up for 'D', down for 'U'
      Cara(x, y, x + n, y, 6);
      Cara(x - 1, y + v, x - 1, y + 3 * v, 6);
      Cara(x + n + 1, y + v, x + n + 1, y + 3 * v, 6);
      break;
    }
    case 'L':
    case 'P': {
      const int v = s.Symbol == 'L' ? -1 : 1;  // stubs to the left for 'L', right for 'P'
      Cara(x, y + 1, x, y + n, 6);
      Cara(x + v, y, x + 2 * v, y, 6);
      Cara(x + v, y + n + 1, x + 2 * v, y + n + 1, 6);
      break;
    }
    case 'K':
    case 'M':
      Cara(x, y, x + n, y + c * n, 6);
      break;
    case 'S':
    case 'T':
      Cara(x, y, x + n, y - c * n, 6);
      break;
    default:
      break;
  }
}

void KresliNapis(long i) {
  if (!Napisy.Platny(i)) return;
  const TNapis& n = Napisy[i];
  Text(n.X, n.Y, 8, n.Text.view(), "spec8");
}

void KresliRetezCar(long cara, int barva) {
  // Ends a ring: if 3 leads to 5 and 5 back to 3, the second visit to 3 stops the loop. Numbers
  // above kMezCar have no bit here and are bounded by the step count alone.
  std::bitset<kMezCar + 1> navstivena;
  long kroku = 0;
  for (long j = cara; Cary.Platny(j) && kroku < Cary.Pocet(); j = Cary[j].Dalsi, ++kroku) {
    if (j <= kMezCar) {
      if (navstivena[size_t(j)]) break;
      navstivena[size_t(j)] = true;
    }
    TCara& c = Cary[j];
    Cara(c.X1, c.Y1, c.X2, c.Y2, barva);
    c.Barva = uint16_t(barva);
  }
}
