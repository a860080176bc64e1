/*
 * Takes a passed crossing off its route slot, so the slot's letters stop naming it.
 */
#include <string>

#include "core/texty.h"
#include "interlocking/prejezdy.h"
#include "interlocking/stav.h"

void OdeberPrejezdCeste(long dil, long slot, char seznam) {
  const int x = CisloPrejezduPrvku(dil);
  if (x == 0) return;
  ShortString<3>* pismena = nullptr;
  if (seznam == 'V' && slot >= 1 && slot <= kSlotuV) pismena = &PrejezdyCestyV[slot];
  if (seznam == 'H' && slot >= 1 && slot <= kSlotuH) pismena = &PrejezdyCestyH[slot];
  if (seznam == 'P' && slot >= 1 && slot <= kSlotuP) pismena = &PrejezdyCestyP[slot];
  if (!pismena) return;
  std::string s = pismena->str();
  // Crossing 3 is letter 'C' (64 + 3); one character goes, so "ACC" becomes "AC" and a second pass
  // takes the other.
  Smaz(s, Pozice(std::string(1, char(64 + x)), s), 1);
  *pismena = s;
}
