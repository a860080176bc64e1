// The editions' F3: the train list of the station a line track leads to,
// the track found by its drawn marker.
#include "ui/seznamy.h"

namespace {

constexpr TPravidlaSeznamuKoleje kPravidlaTelvo = {.tratDleKresby = true, .seznamSouhlasu = false};

}  // namespace

void ZobrazSeznamVlakuKolejeTelvo() { ZobrazSeznamVlakuKolejeDle(kPravidlaTelvo); }
