// The editions' station queues: the shift and the station box.
#include "panel/zasobnik.h"

void PosunZasobnikTelvo(char pismeno, int n, char operace) {
  const TStanice* st = StaniceDlePismene(pismeno);
  // Removing an entry beyond the queued ones (a marked empty row) would
  // lower the count under a command still queued.
  if (!st || (operace == 'P' && n > st->PocetPrikazu)) return;
  PosunPrikazy(pismeno, n, operace);
}

void KresliStaniciTelvo(char pismeno) {
  const TStanice* st = StaniceDlePismene(pismeno);
  if (!st || st->Hranice < 0) return;
  if (st->X == 0 && st->Y == 0) return;
  KresliPoleStanice(*st, BarvaPrvnihoPrikazu(*st, (st->DruhyPrikazu[0] & 0x0F) == PrikazVlakovaCesta ? 10 : 15));
}
