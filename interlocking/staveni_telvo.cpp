// The editions' route setting and release. They know no calling-on route
// (type 11) and no end rewrite onto a partner track, do not look up the
// train at the start signal (their routes are never checked against the
// timetable), and let any route lead over an occupied piece with flag 2.
#include <cstdint>
#include <string_view>

#include "interlocking/staveni.h"

namespace {

constexpr TPravidlaStaveni kPravidlaTelvo = {.vlakNaNavestidle = false,
                                             .privolavaci = false,
                                             .priznak2ProVsechny = true,
                                             .presmerovaniKonce = false};

}  // namespace

bool JeCestaPostavitelnaTelvo(std::string_view cesta, uint8_t typ, int rezim) {
  return JeCestaPostavitelnaDle(cesta, typ, rezim, kPravidlaTelvo);
}

void StavCestuZFrontyTelvo(std::string_view cesta, uint8_t typ) { StavCestuZFrontyDle(cesta, typ, kPravidlaTelvo); }

void ZrusCestuTelvo(uint16_t kodNavestidla) { ZrusCestuDle(kodNavestidla, kPravidlaTelvo); }
