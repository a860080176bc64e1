/*
 * Splits a route code into kind and signal number and draws a frame around that signal, or erases
 * it by repeating the same strokes in black. The frame is built from offsets multiplied by a side
 * of +1 or -1 taken from two flag bits, so one set of strokes serves both directions. With an
 * edition profile active, another decoder takes the code but draws with the same frame routines.
 */
#include "panel/oznaceni.h"

#include "core/stav.h"
#include "edition/profil.h"
#include "panel/kresleni.h"

namespace {

// The side to which a main signal's triangle widens: +1 right, -1 left.
int StranaHlavnihoNavestidla(uint16_t priznaky) {
  // Exclusive or: exactly one of the two bits gives +1, both or neither give -1.
  return ((priznaky & 0x100) != 0) != ((priznaky & 0x80) != 0) ? 1 : -1;
}

// The side to which a shunting signal's chevron opens: +1 right, -1 left.
int StranaSeradovacihoNavestidla(uint16_t priznaky) {
  return ((priznaky & 0x40) != 0) != ((priznaky & 0x80) != 0) ? 1 : -1;
}

}  // namespace

void RamHlavnihoNavestidla(long i, int barva) {
  if (!HlavniNavestidla.Platny(i)) return;
  const THlavniNavestidlo& n = HlavniNavestidla[i];
  const int x = n.X, y = n.Y;
  const int d = StranaHlavnihoNavestidla(n.Priznaky);
  // The outline spans one pixel behind the anchor to four ahead; each side has its own call, which
  // keeps the smaller x first.
  if (d == 1)
    Obrys(x - 1, y - 4, x + 4, y + 4, barva);
  else
    Obrys(x - 4, y - 4, x + 1, y + 4, barva);
  Bod(x + 2 * d, y - 3, barva);
  Bod(x + 2 * d, y + 3, barva);
  Cara(x + d, y - 3, x + d, y - 2, barva);
  Cara(x + d, y + 2, x + d, y + 3, barva);
  Cara(x, y - 3, x, y - 1, barva);
  Cara(x, y + 1, x, y + 3, barva);
}

void RamSeradovacihoNavestidla(long i, int barva) {
  if (!SeradovaciNavestidla.Platny(i)) return;
  const TSeradovaciNavestidlo& n = SeradovaciNavestidla[i];
  const int x = n.X, y = n.Y;
  const int d = StranaSeradovacihoNavestidla(n.Priznaky);
  Bod(x + d, y - 2, barva);
  Bod(x + d, y + 2, barva);
  Bod(x + d, y, barva);
  Cara(x, y - 2, x, y - 1, barva);
  Cara(x, y + 1, x, y + 2, barva);
  Cara(x + 2 * d, y - 1, x + 2 * d, y + 1, barva);
  Cara(x - d, y - 2, x - d, y + 2, barva);
}

void OznacPrvek(int32_t kod, bool zapnout) {
  if (Profil().edice) return OznacPrvekTelvo(kod, zapnout);
  if (kod <= 0) return;
  // Code 11005 gives kind 11 and signal 5, a green frame.
  const int32_t druh = kod / 1000;
  const long i = kod % 1000;
  switch (druh) {
    case 1:
    case 11:
    case 2:
      RamHlavnihoNavestidla(i, !zapnout ? 0 : druh == 2 ? 15 : 2);
      break;
    case 3:
      RamSeradovacihoNavestidla(i, zapnout ? 15 : 0);
      break;
    default:
      break;
  }
}
