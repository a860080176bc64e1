// The editions' once-a-second check of the station tracks, and their
// departure countdown: a reversing train is moved to the coupled track
// without asking its signals, both windows are redrawn, the route lock is
// let go after the dwell and 200 s more, the occupied length never falls
// below 0, and at the departure minute the train keeps the station letter
// of column 17.
#include "movement/stanicni_koleje.h"

namespace {

constexpr TPravidlaStanicnichKoleji kPravidlaTelvo = {.presunDleNavestidel = false,
                                                      .prekresliObeOkna = true,
                                                      .uvolneniPoPobytu = true,
                                                      .delkaNejmeneNula = true,
                                                      .odjezdMazeKonec = false};

}  // namespace

void KontrolujVlakyVeStanicichTelvo() { KontrolujVlakyVeStanicichDle(kPravidlaTelvo); }

void AktualizujVlakNaKolejiTelvo(long kolej) { AktualizujVlakNaKolejiDle(kolej, kPravidlaTelvo); }
