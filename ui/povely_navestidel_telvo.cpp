// The editions' signal menu: STŮJ, RC, DN and AS; AS switches a set train
// route to automatic working whatever its kept-route bit, and an item past
// the fourth does nothing.
#include "ui/povely_navestidel.h"

namespace {

constexpr TPravidlaPoveluNavestidel kPravidlaTelvo = {.asUvolniUlozenou = false, .cestaNaObsazenou = false};

}  // namespace

void ProvedPovelNavestidlaTelvo() { ProvedPovelNavestidlaDle(kPravidlaTelvo); }
