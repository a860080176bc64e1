// The editions' arrival on a station track: a train whose column 22 names
// the station is judged whenever no exit route is set, on any track; the
// set of every finished arrival is looked up for a train taking it over at
// this or a nearby station; a short following track blocks the platform
// whatever its free part; a reversing train moves to the twin track from a
// track without flag 2 as well, and no signal is redrawn after it. Beside
// them the search for the signal that faces a route's start signal across
// its track.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/kody.h"
#include "core/meze.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "movement/prijezd.h"

void ZpracujVlakNaKolejiTelvo(long kolej, int startovni) { ZpracujVlakNaKolejiDle(kolej, startovni, false); }

void PosudVjezdTelvo(long kolej, char znak) { PosudVjezdDle(kolej, znak, true); }

bool JeNastupisteObsazeneTelvo(long kolej) { return JeNastupisteObsazeneDle(kolej, false); }

void PresunVlakNaKolejTelvo(long kolej, uint8_t& presunut, uint16_t& cil) {
  PresunVlakNaKolejDle(kolej, presunut, cil, {.vlastniPriznak = false, .prekresli = false});
}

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
