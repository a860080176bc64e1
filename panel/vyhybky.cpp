#include "panel/vyhybky.h"

#include <cstdlib>

#include "core/cisla.h"
#include "core/stav.h"
#include "panel/kresleni.h"
#include "timetable/stav.h"

void PosunJazyka(int tvar, int& dx, int& dy) {
  dx = 0;
  dy = 0;
  if (tvar >= 1 && tvar <= 4) {
    dx = 1;
  } else if (tvar >= 5 && tvar <= 8) {
    dx = -1;
  } else if (tvar >= 9 && tvar <= 10) {
    dx = 2;
    dy = -5;
  } else if (tvar >= 11 && tvar <= 12) {
    dx = 2;
    dy = 5;
  } else if (tvar >= 13 && tvar <= 14) {
    dx = -2;
    dy = -5;
  } else if (tvar >= 15 && tvar <= 16) {
    dx = -2;
    dy = 5;
  } else if (tvar >= 17 && tvar <= 24) {
    dx = 3;
  }
}

int ObratPolohu(int poloha) {
  if (poloha == 1) return 2;
  if (poloha == 2) return 1;
  return poloha;
}

JazykyVyhybky UrciJazyky(long vyhybka) {
  JazykyVyhybky jazyky;
  if (!Prestavniky.Platny(vyhybka)) return jazyky;
  const TPrestavnik& p = Prestavniky[vyhybka];
  for (int32_t k : p.Vazby) {
    if (k == 0) break;  // no further link
    // A link or piece that the area does not have is left out.
    const long v = std::labs(long(k));
    if (!VazbyPrestavniku.Platny(v)) continue;
    const TVazbaPrestavniku& z = VazbyPrestavniku[v];
    if (!KolejoveDily.Platny(z.Dil)) continue;
    const TKolejovyDil& dil = KolejoveDily[z.Dil];
    JazykVetve& j = jazyky.vetve[jazyky.pocet++];
    j.tvar = CtiCislo(dil.Tvar.view());
    j.orientace = z.Strana;
    j.barva = dil.Barva;
    j.poloha = p.Poloha & 3;
    if (k < 0) j.poloha = ObratPolohu(j.poloha);
    // On a diagonal line the branches lie the other way round.
    if (j.tvar >= 9 && j.tvar <= 16) j.poloha = ObratPolohu(j.poloha);
    int dx, dy;
    PosunJazyka(j.tvar, dx, dy);
    j.x = dil.X + dx;
    j.y = dil.Y + dy;
  }
  return jazyky;
}

void KresliVyhybku(long vyhybka) {
  for (JazykVetve j : UrciJazyky(vyhybka)) {
    if (StylKresleni != 0 && j.tvar >= 17 && j.tvar <= 24 && (j.orientace == 2 || j.orientace == 3)) j.x -= 1;
    KresliJazykVyhybky(j.x, j.y, j.orientace, j.poloha);
  }
}

void KresliJazykVyhybky(int x, int y, int orientace, int poloha) {
  const int sx = (orientace == 1 || orientace == 4) ? 1 : -1;
  const int sy = (orientace == 1 || orientace == 2) ? -1 : 1;
  // The clock has moved since the run started: tongues drawn now are changes
  // of a running simulation, not the picture of a start or a load.
  const bool bezi = SimulacniCas > 650;
  if (poloha != 3 && bezi && StartZeZaznamu == 0) ProblikniJazyk(x, y, sx, sy);
  Bod(x, y, 8);
  Bod(x + sx, y, poloha == 2 ? 0 : 8);
  Bod(x, y + sy, poloha == 1 ? 0 : 8);
  Bod(x + 2 * sx, y, 8);
  if (poloha == 3 && bezi) ProblikniJazyk(x, y, sx, sy);
}

void ProblikniJazyk(int x, int y, int sx, int sy) {
  const int posledniSloupec = StylKresleni == 0 ? 3 : 2;
  for (int r = -1; r <= 4; ++r)
    for (int q = -1; q <= posledniSloupec; ++q) {
      const int px = x + q * sx;
      const int py = y + r * sy;
      // Black, or a point outside the panel, turns grey; anything else black.
      Bod(px, py, BarvaBodu(px, py) == 0 ? 8 : 0);
    }
}
