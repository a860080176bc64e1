// The editions' arrival on a station track: a train whose column 22 names
// the station is judged whenever no exit route is set, on any track; the
// set of every finished arrival is looked up for a train taking it over at
// this or a nearby station; a short following track blocks the platform
// whatever its free part; a reversing train moves to the twin track from a
// track without flag 2 as well, and no signal is redrawn after it.
#include <cstdint>

#include "movement/prijezd.h"

void ZpracujVlakNaKolejiTelvo(long kolej, int startovni) { ZpracujVlakNaKolejiDle(kolej, startovni, false); }

void PosudVjezdTelvo(long kolej, char znak) { PosudVjezdDle(kolej, znak, true); }

bool JeNastupisteObsazeneTelvo(long kolej) { return JeNastupisteObsazeneDle(kolej, false); }

void PresunVlakNaKolejTelvo(long kolej, uint8_t& presunut, uint16_t& cil) {
  PresunVlakNaKolejDle(kolej, presunut, cil, {.vlastniPriznak = false, .prekresli = false});
}
