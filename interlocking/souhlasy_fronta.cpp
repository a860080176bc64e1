#include "core/stav.h"
#include "interlocking/souhlasy.h"

uint8_t NajdiVolnyCasSouseda(long souhlas) {
  if (!Souhlasy.Platny(souhlas)) return 0;
  for (uint8_t i = 1; i <= 5; ++i)
    if (Souhlasy[souhlas].Fronta[i - 1] < 0) return i;
  return 0;
}

void ZapisCasSouseda(long souhlas, long slot, int32_t hodnota) {
  if (!Souhlasy.Platny(souhlas) || slot < 1 || slot > 5) return;
  TSouhlas& s = Souhlasy[souhlas];
  s.Fronta[slot - 1] = hodnota;
  if (slot == 1) s.DalsiUdalost = SimulacniCas;
}

// The reversal of trains that enter without consent comes with the sending
// of trains onto the lines; until then a train keeps its direction.
void NajdiKolejProVlakStanice(char stanice, long trat, long vlak) {
  (void)stanice;
  (void)trat;
  (void)vlak;
}
