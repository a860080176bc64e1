// The editions' approach supervision: notices, penalties and sounds come
// whether or not the train stops in the section, a line without
// supervision holds nothing, the approach warning needs no length of the
// section before, and there is no warning a minute ahead.
#include "movement/dohled.h"

namespace {

constexpr TPravidlaPriblizeni kPravidlaTelvo = {.zastavkyBezOhlaseni = false,
                                                .dohledDrziVlak = false,
                                                .delkaPredchozihoUseku = false,
                                                .vystrahaZa60s = false,
                                                .pravidlaOblasti = false};

}  // namespace

void HlidejPriblizeniKNavestidlumTelvo() { HlidejPriblizeniKNavestidlumDle(kPravidlaTelvo); }
