// Empty until the click dispatcher and hit tests bring the real ones.
#include "ui/mys.h"

void ZpracujZpravy() {}

void NastavPoziciMysi(int x, int y) {
  (void)x;
  (void)y;
}
