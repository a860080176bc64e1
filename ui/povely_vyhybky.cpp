// The turnout menu throws the turnout and stays open: while the turnout
// moves both throws are offered, and the throw's completion redraws the
// menu. The user closes it with a right click.
#include "core/kody.h"
#include "interlocking/vyhybky.h"
#include "panel/menu.h"
#include "panel/stav.h"
#include "ui/povely.h"
#include "ui/povely_navestidel.h"

void ProvedPovelVyhybky() {
  uint16_t druh = 0, i = 0;
  RozlozKod(PrvekMenu, druh, i);
  OhlasAkciMenu(2, 0, i, VybranaPolozka);
  if (VybranaPolozka == 1) PrestavVyhybku(i, '+');
  if (VybranaPolozka == 2) PrestavVyhybku(i, '-');
  KresliMenu(2, VybranaPolozka);
}
