// The editions' search for the signal that faces a route's start signal
// across its track.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/kody.h"
#include "core/meze.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "movement/prijezd.h"

void NajdiProtilehleNavestidloTelvo(std::string& cesta) {
  constexpr size_t kZnak = 17;
  if (cesta.size() < kZnak) return;
  const THlavniNavestidlo* m = ZaznamKZapisu(HlavniNavestidla, long(uint8_t(cesta[kZnak - 1])));
  if (!m) return;
  const uint16_t orientace = DejBitOrientace(m->Priznaky);
  const int32_t x = m->X, y = m->Y;
  // The scan goes on to the end, so the last signal facing it wins; one
  // that the route's byte cannot name is passed over.
  for (long i = 1; i <= std::min(HlavniNavestidla.Pocet(), kMezZacatkuCesty); ++i) {
    const THlavniNavestidlo& n = HlavniNavestidla[i];
    if (DejBitOrientace(n.Priznaky) != orientace && n.Y == y && std::abs(int32_t(n.X) - x) < 15)
      cesta[kZnak - 1] = char(i);
  }
}
