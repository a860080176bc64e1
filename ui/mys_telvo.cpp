// The editions' hit tests of route points and line-track runs: no request
// onto an occupied track, and the first row hit decides.
#include "ui/mys.h"

namespace {

constexpr TPravidlaMysi kPravidlaTelvo = {.cestaNaObsazenou = false, .prvniRadekRozhoduje = true};

}  // namespace

char DejStaniciBoduCestyTelvo(unsigned druh, unsigned index) {
  return DejStaniciBoduCestyDle(druh, index, kPravidlaTelvo);
}
long NajdiVlakNaTratiTelvo(int x, int y) { return NajdiVlakNaTratiDle(x, y, kPravidlaTelvo); }
