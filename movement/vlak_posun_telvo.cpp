// The editions' train to shunting unit and back: a train longer than its
// piece may become a unit, whose track is then drawn red; a unit is turned
// back on its own track (there are no twin tracks); the signals at the
// track's ends are brought up to date for their train and shunting routes,
// the shunting signals left alone.
#include "movement/vlak_posun.h"

namespace {

constexpr TPravidlaZmenyNaPosun kPravidlaTelvo = {.odmitaDlouhyVlak = false,
                                                  .dvojiceKoleji = false,
                                                  .seradovaciNavestidla = false};

}  // namespace

void ZmenVlakNaPosunTelvo(long kolej, long dil) { ZmenVlakNaPosunDle(kolej, dil, kPravidlaTelvo); }
void ZmenPosunNaVlakTelvo(long kolej, long dil) { ZmenPosunNaVlakDle(kolej, dil, kPravidlaTelvo); }
void AktualizujNavestidlaUVlakuTelvo(long kolej, int faze, char druh) {
  AktualizujNavestidlaUVlakuDle(kolej, faze, druh, kPravidlaTelvo);
}
