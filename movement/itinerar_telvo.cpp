// The editions' forms of the itinerary's rules: a train of the special
// range with a blank column 22 does not stop, a reported earliness counts
// as growth of the delay, and the renumbered run keeps no note. A train
// held on a station track without its exit route has its delay updated
// only on a track with flag 2, and there it may also fall; the missing
// route costs as soon as the train stands ready to leave, whatever its
// planned departure (so a train passing without a stop that is held at its
// exit signal pays at the next check).
#include <string>

#include "movement/itinerar.h"

namespace {

constexpr TPravidlaItinerare kPravidlaTelvo = {.prazdny22BezZastaveni = true,
                                               .poPobytu = false,
                                               .jenNarust = false,
                                               .poOdjezdu = false,
                                               .zapornaHlasena = true,
                                               .poznamkaNovehoRadku = false};

}  // namespace

uint16_t CtiKodZastavkyTelvo(long vlak, char pismeno) { return CtiKodZastavkyDle(vlak, pismeno, kPravidlaTelvo); }

void KontrolujJizdniCestuTelvo(long kolej) { KontrolujJizdniCestuDle(kolej, kPravidlaTelvo); }

void VyhodnotZpozdeniTelvo(long vlak, int32_t zpozdeni) { VyhodnotZpozdeniDle(vlak, zpozdeni, kPravidlaTelvo); }

void PrecislujVlakTelvo(std::string& pracovni, long vlak) { PrecislujVlakDle(pracovni, vlak, kPravidlaTelvo); }
