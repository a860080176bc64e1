// The editions' line-track menu: a possession's end is kept in tenths of a
// second alone and formatted when shown.
#include "ui/povely.h"

namespace {

constexpr TPravidlaPoveluTrate kPravidlaTelvo = {.textKonceVyluky = false};

}  // namespace

void ProvedPovelTratoveKolejeTelvo() { ProvedPovelTratoveKolejeDle(kPravidlaTelvo); }
