// Empty until the detail views are built.
#include "panel/detail.h"

void KresliZarovku(int x, int y, int barva) {
  (void)x;
  (void)y;
  (void)barva;
}

void ZobrazDetailNavestidla(long navestidlo) { (void)navestidlo; }
void ZobrazDetailSeradovaciho(long navestidlo) { (void)navestidlo; }
void ZobrazDetailPrejezdu(long prejezd) { (void)prejezd; }
void SmazDetail() {}
