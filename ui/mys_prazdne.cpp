// Empty until the click dispatcher and hit tests bring the real one.
#include "ui/mys.h"

void NastavPoziciMysi(int x, int y) {
  (void)x;
  (void)y;
}
