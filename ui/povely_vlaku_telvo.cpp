// The editions' two menus of a station-track window and the cancel of the
// direction check: information lines not kept for the hover, POB. only with
// the exit route set, ČÍS. by the vehicle groups on a track without a train,
// a track's possession without its end text, no connection command, and the
// direction check cancelled only on a red track.
#include "ui/povely.h"

namespace {

constexpr TPravidlaPoveluVlaku kPravidlaTelvo = {.infoDrziKolej = false,
                                                 .pobytNaZacatku = false,
                                                 .cisloDlePopisku = false,
                                                 .textKonceVyluky = false,
                                                 .prikazPripoje = false,
                                                 .odklonNaZelene = false};

}  // namespace

void ProvedPovelVlakuTelvo() { ProvedPovelVlakuDle(kPravidlaTelvo); }
void ProvedDalsiPovelVlakuTelvo() { ProvedDalsiPovelVlakuDle(kPravidlaTelvo); }
void ZrusKontroluSmeruTelvo(long kolej) { ZrusKontroluSmeruDle(kolej, kPravidlaTelvo); }
