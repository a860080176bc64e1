#include "ui/najeti.h"

#include "core/stav.h"
#include "panel/kresleni.h"

void PosunRadkyZprav() {
  plat::Canvas& c = PaintBox1();
  c.CopyRect(0, 589, c, 0, 566, int(ZacatekZprav) - 1, 11);
}
