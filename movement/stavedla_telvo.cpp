// The editions' countdown of the auxiliary posts: the marks "P1" and "P2"
// in place of "S1" and "S2", a step of 200 ticks when a draw of 0..9 is
// above 5 and 250 otherwise, and no repaint of the gauge.
#include "core/nahoda.h"
#include "movement/stavedla.h"

namespace {

int32_t KrokOdpoctuTelvo() { return NahodneCislo(10) > 5 ? 1000 / 5 : 1000 / 4; }

}  // namespace

void OdpocitavejZaznamyKTelvo() {
  OdpocitavejZaznamyKDle({.znacky = {"L1", "L2", "P1", "P2"}, .krok = KrokOdpoctuTelvo, .obnovSloupec = false});
}
