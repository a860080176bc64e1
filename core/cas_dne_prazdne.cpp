// Empty until the lifecycle of the run brings the real one.
#include "core/cas_dne.h"

void NastavCas(int hodiny, int minuty) {
  (void)hodiny;
  (void)minuty;
}
