#include "panel/navestidla.h"

#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "interlocking/rychlosti.h"
#include "interlocking/stav.h"
#include "panel/kresleni.h"
#include "panel/tratove_koleje.h"

void KresliNavestidlo(long navestidlo, int barva) {
  THlavniNavestidlo* n = ZaznamKZapisu(HlavniNavestidla, navestidlo);
  if (!n) return;
  const int x = n->X;
  const int y = n->Y;
  const bool obracene = (n->Priznaky & 0x80) != 0;
  const bool zrcadlene = (n->Priznaky & 0x100) != 0;
  // The triangle widens to the left unless exactly one of the two bits turns
  // it round.
  const int s = obracene == zrcadlene ? -1 : 1;

  if (s == 1)
    Obdelnik(x, y - 3, x + 3, y + 3, 0);
  else
    Obdelnik(x - 3, y - 3, x, y + 3, 0);
  Bod(x, y, barva);
  Cara(x + s, y - 1, x + s, y + 1, barva);
  Cara(x + 2 * s, y - 2, x + 2 * s, y + 2, barva);
  Cara(x + 3 * s, y - 3, x + 3 * s, y + 3, barva);
  n->Barva = uint16_t(barva);

  // Automatic working shows a hollow triangle.
  const int vypln = (n->Priznaky & 0x8000) ? 0 : barva;
  Cara(x + 2 * s, y + 1, x + 3 * s, y + 1, vypln);
  Cara(x + 2 * s, y - 1, x + 3 * s, y - 1, vypln);
  Bod(x + 3 * s, y + 2, vypln);
  Bod(x + 3 * s, y - 2, vypln);

  if (barva == 8) n->Prejezd = 0;

  const uint16_t predni = n->Sousede[obracene ? 2 : 0];
  if (barva == 10 && DruhKodu(predni) == 6) KresliVlakNaTrati(long(IndexKodu(predni)), 3);

  // The green signal shows the route's speed: it is kept in the route
  // string's speed character, the second of its last two (the last holds the
  // route mark or the train's length, which stays). Only a slot that still
  // holds a route is written; a freed slot keeps its free mark.
  if (barva == 10 && n->OdkazCesty > 0) {
    const long slot = n->OdkazCesty % 1000;
    if (slot >= 1 && slot <= 60) {
      TJizdniCesta& cesta = SeznamCestV[slot];
      if (cesta.size() > 4) cesta.NastavZnak(cesta.size() - 1, RychlostCestyMs(cesta.view(), 0));
    }
  }
}

void KresliSeradovaciNavestidlo(long navestidlo, int barva) {
  TSeradovaciNavestidlo* n = ZaznamKZapisu(SeradovaciNavestidla, navestidlo);
  if (!n) return;
  const int x = n->X;
  const int y = n->Y;
  const bool zrcadlene = (n->Priznaky & 0x40) != 0;
  const bool obracene = (n->Priznaky & 0x80) != 0;
  const int q = zrcadlene == obracene ? -2 : 2;
  Cara(x, y, x + q, y - 2, barva);
  Cara(x, y, x + q, y + 2, barva);
  n->Barva = uint16_t(barva);
}
