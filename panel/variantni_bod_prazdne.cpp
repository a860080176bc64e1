// Empty until the line-track drawing brings the real one.
#include "panel/variantni_bod.h"

void KresliVariantniBod(long v, int k) {
  (void)v;
  (void)k;
}
