// The editions' banking engine taken off: a train whose engine may not go
// yet is always told to wait for the message.
#include "movement/lokomotivy.h"

namespace {

constexpr TPravidlaPostrku kPravidlaTelvo = {.cekaniNaKazdyZnak = true};

}  // namespace

void OdvesPostrkTelvo(long kolej, int /*rezim*/) { OdvesPostrkDle(kolej, kPravidlaTelvo); }
