#include "interlocking/souhlasy.h"

#include "core/stav.h"
#include "core/texty.h"

long NajdiPosledniSouhlasTrate(long trat) {
  for (long b = Souhlasy.Pocet(); b >= 1; --b)
    if (Souhlasy[b].Trat == trat) return b;
  return 0;
}

void VyvolejPovelSouhlasu(long trat) {
  const long h = NajdiPosledniSouhlasTrate(trat);
  if (h == 0 || (Souhlasy[h].Priznaky & 0x03)) return;
  // A deleted offer's slot takes the next one, which is looked at in turn.
  for (long k = 1; k <= 5;) {
    if (Kopiruj(Souhlasy[h].Nabidky[k - 1].view(), 1, 5) > "30000")
      UpravFrontuSouseda(h, k, 'D');
    else
      ++k;
  }
}
