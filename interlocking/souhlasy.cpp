#include "interlocking/souhlasy.h"

#include "core/stav.h"

long NajdiPosledniSouhlasTrate(long trat) {
  for (long b = Souhlasy.Pocet(); b >= 1; --b)
    if (Souhlasy[b].Trat == trat) return b;
  return 0;
}
