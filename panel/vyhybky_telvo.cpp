// The editions' tongues of turnout drives.
#include "core/stav.h"
#include "panel/kresleni.h"
#include "panel/vyhybky.h"

void KresliPolohuVyhybky(long vyhybka) {
  for (const JazykVetve& j : UrciJazyky(vyhybka)) {
    // A shape number beyond a byte names no shape of the plan.
    if (j.tvar < 0 || j.tvar > 255) continue;
    KresliJazykPolohy(j.x, j.y, j.orientace, j.barva, j.poloha);
  }
}

void KresliJazykPolohy(int x, int y, int orientace, int barva, int poloha) {
  (void)barva;
  const int c = (orientace == 1 || orientace == 4) ? 1 : (orientace == 2 || orientace == 3) ? -1 : 0;
  const int d = (orientace == 3 || orientace == 4) ? 1 : -1;
  Bod(x, y, 8);
  Bod(x + c, y, poloha == 2 ? 0 : 8);
  Bod(x, y + d, poloha == 1 ? 0 : 8);
  Bod(x + 2 * c, y, 8);
  // Only a moving tongue is marked, and only once the run's clock has moved.
  if (poloha == 3 && SimulacniCas > 650) ProblikniJazyk(x, y, c, d);
}
