/*
 * Reads the mouse and shift state and turns a panel point into the element under it. The hit tests
 * walk their tables from index 1 and stop at the first match, so where areas overlap the lower
 * index wins, and 0 means nothing was hit. The click dispatcher builds menu codes and route points
 * from these numbers, then has a point's station letter looked up here. Two lookups branch on the
 * build profile: editions go to their own form, the rest run the shared body with the shared
 * rules.
 */
#include "ui/mys.h"

#include <algorithm>
#include <cstdlib>

#include "core/cisla.h"
#include "core/nastaveni.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "movement/zkraceni.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "panel/tratove_koleje.h"
#include "panel/vyhybky.h"
#include "platform/app.h"
#include "ui/stav.h"

namespace {

// The signal hit tests index signals with a byte.
constexpr long kMezNavestidel = 255;

// Caps a walk at the smaller of the table's size and the given limit; entries past the limit can't
// be hit.
template <typename T>
long Mez(const Pole1<T>& pole, long mez) {
  return std::min(pole.Pocet(), mez);
}

}  // namespace

void CtiPoziciMysi(int& x, int& y) { plat::app::GetCursorPos(x, y); }

// Gives the stored position without asking the platform; the flag is always 0.
void DejPosledniPoziciMysi(int& priznak, int& x, int& y) {
  priznak = 0;
  x = MysX;
  y = MysY;
}

// These bits are not the shift byte of the keyboard map: here Shift is 2, Ctrl 4 and Alt 8, so
// Ctrl with Alt gives 12. The click dispatcher tests the same values.
uint8_t DejStavModifikatoru() {
  const unsigned stav = plat::app::ShiftState();
  uint8_t m = 0;
  if (stav & plat::kShift) m |= 2;
  if (stav & plat::kCtrl) m |= 4;
  if (stav & plat::kAlt) m |= 8;
  return m;
}

constexpr TPravidlaMysi kPravidlaSdilena = {.cestaNaObsazenou = true, .prvniRadekRozhoduje = false};

char DejStaniciBoduCesty(unsigned druh, unsigned index) {
  if (Profil().edice) return DejStaniciBoduCestyTelvo(druh, index);
  return DejStaniciBoduCestyDle(druh, index, kPravidlaSdilena);
}

// Kind and index are the thousands and the remainder of a route point: 11007 gives kind 11, index
// 7, a main signal, and 3007 shunting signal 7. Point 0 or an unknown kind gives a space.
char DejStaniciBoduCestyDle(unsigned druh, unsigned index, const TPravidlaMysi& pravidla) {
  char pismeno = ' ';
  if (druh == 1 || druh == 2 || (druh == 11 && pravidla.cestaNaObsazenou))
    pismeno = Znak(ZaznamNeboNula(HlavniNavestidla, index).Jmeno.view(), 1);
  if (druh == 3) pismeno = Znak(ZaznamNeboNula(SeradovaciNavestidla, index).Jmeno.view(), 1);
  return pismeno == '\0' ? ' ' : pismeno;
}

// The bounds are strict, so this accepts 9 by 9 pixels around the point, and the variant below 7
// by 7.
bool JeBlizkoBodu5(int x, int y, int px, int py) { return px - 5 < x && x < px + 5 && py - 5 < y && y < py + 5; }
bool JeBlizkoBodu4(int x, int y, int px, int py) { return px - 4 < x && x < px + 4 && py - 4 < y && y < py + 4; }

long NajdiNavestidloNaPozici(int x, int y) {
  long i = 0;
  for (const THlavniNavestidlo& n : HlavniNavestidla.Prvnich(kMezNavestidel)) {
    ++i;
    // The row first: it needs nothing worked out, and most signals miss it.
    const int sy = n.Y;
    if (!(sy - 4 < y && y < sy + 6)) continue;
    const bool zrcadlo = (n.Priznaky & 0x0100) != 0, orientace = (n.Priznaky & 0x0080) != 0;
    // The hit area moves 2 pixels right when exactly one of the two bits is set, else 2 left. With
    // X 100 and one bit set, x from 99 to 105 hits.
    const int d = zrcadlo != orientace ? 2 : -2;
    const int sx = n.X + d;
    if (sx - 4 < x && x < sx + 4) return i;
  }
  return 0;
}

long NajdiSeradovaciNavestidloNaPozici(int x, int y) {
  long j = 0;
  for (const TSeradovaciNavestidlo& n : SeradovaciNavestidla.Prvnich(kMezNavestidel)) {
    ++j;
    if (JeBlizkoBodu5(x, y, n.X, n.Y)) return j;
  }
  return 0;
}

long NajdiPrejezdNaPozici(int x, int y) {
  // With this setting at 0 no crossing can be hit, so a right click goes on to the tests after it.
  if (Nastaveni[NastPrejezdy] == 0) return 0;
  long k = 0;
  for (const TPrejezd& p : Prejezdy.Prvnich(kMezPrejezdu)) {
    ++k;
    if (JeBlizkoBodu5(x, y, p.X + 1, p.Y)) return k;
  }
  return 0;
}

long NajdiOknoKolejeNaPozici(int x, int y) {
  for (long i = 1; i <= Mez(StanicniKoleje, kMezStanicnichKoleji); ++i) {
    const int wx = StanicniKoleje[i].X, wy = StanicniKoleje[i].Y;
    if (wx - 1 < x && x < wx + 31 && wy - 5 < y && y < wy + 6) return i;
  }
  return 0;
}

// Works from the stored mouse position and the narrower of the two window tests; off a window it
// does nothing.
void ZkratVlakPodKurzorem() {
  if (const long k = NajdiOknoKolejeNaPozici(MysX, MysY); k > 0) ZkratVlakNouzove(k, 1, 0);
}

// Same height as the click test but wider: x from X - 2 to X + 31, against X to X + 30.
long NajdiOknoKolejeProNajeti(int x, int y) {
  long i = 0;
  for (const TStanicniKolej& k : StanicniKoleje.Prvnich(kMezStanicnichKoleji)) {
    ++i;
    const int wx = k.X, wy = k.Y;
    if (wx - 3 < x && x < wx + 32 && wy - 5 < y && y < wy + 6) return i;
  }
  return 0;
}

long NajdiPosunovouKolejNaPozici(int x, int y) {
  long w = 0;
  for (const TOknoVlaku& o : OknaVlaku.Prvnich(kMezOkenVlaku)) {
    ++w;
    // The row and the left edge first: the window's piece and the length
    // in its shape text are read only for a window they do not rule out.
    if (!(o.X < x && o.Y - 4 < y && y < o.Y + 4)) continue;
    // The remainder by 1000 is the track piece's number; 0 or a number outside the table leaves
    // the window without a length, so it is skipped.
    const long k = o.Sousede[1] % 1000;
    if (k == 0 || !KolejoveDily.Platny(k)) continue;
    const int delka = CtiCislo(Usek(KolejoveDily[k].Tvar.view(), 2, 2));
    if (x < o.X + delka) return w;
  }
  return 0;
}

long NajdiVlakNaTrati(int x, int y) {
  if (Profil().edice) return NajdiVlakNaTratiTelvo(x, y);
  return NajdiVlakNaTratiDle(x, y, kPravidlaSdilena);
}

// Returns the train number held in the slot, not the index of the track.
long NajdiVlakNaTratiDle(int x, int y, const TPravidlaMysi& pravidla) {
  for (long i = 1; i <= Mez(TratoveKoleje, kMezTratovychKoleji); ++i) {
    // The rows as the drawing places them; the column first, which all
    // rows share and most tracks miss.
    const int radku = PocetRadkuPopisku(i);
    if (radku == 0) continue;
    const TBunkaPopisku prvni = BunkaPopisku(i, 1);
    if (!(prvni.x1 <= x && x <= prvni.x2)) continue;
    for (int j = 1; j <= radku; ++j) {
      const TBunkaPopisku b = BunkaPopisku(i, j);
      const int16_t vlak = TratoveKoleje[i].SlotyVlaku[j - 1];
      // Rows count from 1 and slots from 0. When the first row decides, an empty row under the
      // point ends the search with 0; otherwise the search goes on to later rows and tracks.
      if (b.y1 <= y && y <= b.y2 && (pravidla.prvniRadekRozhoduje || vlak != 0)) return vlak;
    }
  }
  return 0;
}

// The result is the index in Prestavniky, whichever of its links was hit. Links may be negative,
// so only their size is used as an index.
long NajdiJazykVyhybkyNaPozici(int x, int y) {
  for (long r = 1; r <= Prestavniky.Pocet(); ++r) {
    for (int32_t vazba : Prestavniky[r].Vazby) {
      // A missing link skips only itself: the other tongue is still tested.
      const long v = std::labs(long(vazba));
      if (v == 0 || !VazbyPrestavniku.Platny(v)) continue;
      const TVazbaPrestavniku& vz = VazbyPrestavniku[v];
      if (vz.Dil == 0 || !KolejoveDily.Platny(vz.Dil)) continue;
      const TKolejovyDil& dil = KolejoveDily[vz.Dil];
      const int tvar = CtiCislo(dil.Tvar.view());
      int dx = 0, dy = 0;
      PosunJazyka(tvar, dx, dy);
      // For shapes above 16 the side moves the point 3 pixels further: right for sides 1 and 4,
      // left for the others.
      if (tvar > 16) dx += (vz.Strana == 1 || vz.Strana == 4) ? 3 : -3;
      if (JeBlizkoBodu4(x, y, dil.X + dx, dil.Y + dy)) return r;
    }
  }
  return 0;
}

long NajdiZnackuTrateNaPozici(int x, int y) {
  for (long t = 1; t <= TratoveKoleje.Pocet(); ++t) {
    const int tx = TratoveKoleje[t].X, ty = TratoveKoleje[t].Y;
    if (tx - 1 < x && x < tx + 6 && ty - 3 < y && y < ty + 3) return t;
  }
  return 0;
}

// The area reaches mostly upwards from the stored point: y from Y - 17 to Y + 1.
long NajdiStavedloNaPozici(int x, int y) {
  for (long p = 1; p <= Stavedla.Pocet(); ++p) {
    const int px = Stavedla[p].X, py = Stavedla[p].Y;
    if (px - 5 < x && x < px + 5 && py - 18 < y && y < py + 2) return p;
  }
  return 0;
}

long NajdiSouhlasNaPozici(int x, int y) {
  for (long b = 1; b <= Souhlasy.Pocet(); ++b) {
    const TSouhlas& s = Souhlasy[b];
    // A box without bit 0x01 is passed over, so the search goes on to later boxes.
    if (s.X < x && x < s.X + 65 && s.Y - 4 < y && y < s.Y + 12 && (s.Priznaky & 0x01)) return b;
  }
  return 0;
}
