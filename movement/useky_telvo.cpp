// The editions' line runs: a train keeps the speed and time it got on
// entering a section (no catch-up to its full allowed speed), no area has a
// rule of its own, and the section behind a train is released as soon as
// its time passes, whatever the length of the section ahead.
#include "movement/useky.h"

namespace {

constexpr TPravidlaUseku kPravidlaTelvo = {.dohanani = false, .pravidlaOblasti = false, .uvolneniZaPrazdnym = true};

}  // namespace

void PosunVlakyPoUsecichTelvo(long a) { PosunVlakyPoUsecichDle(a, kPravidlaTelvo); }

void ProvedOdjezdZOblastiTelvo(long a) { ProvedOdjezdZOblastiDle(a, kPravidlaTelvo); }
