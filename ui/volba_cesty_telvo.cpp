// The editions' route requests by clicking: train routes "V.CESTA " and
// shunting routes "P.CESTA " of at most four points, without the request
// onto an occupied track and the connection command; a queued request
// writes no diary line.
#include "ui/volba_cesty.h"

namespace {

constexpr TPravidlaVolbyCesty kPravidlaTelvo = {.cestaNaObsazenou = false,
                                                .prikazPripoje = false,
                                                .denikZarazeni = false};

}  // namespace

void ZpracujVolbuCestyTelvo(int tlacitko, int x, int y) { ZpracujVolbuCestyDle(tlacitko, x, y, kPravidlaTelvo); }
void NajdiBlizkyPrvekTelvo(int x, int y, bool& nalezen) { NajdiBlizkyPrvekDle(x, y, nalezen, kPravidlaTelvo); }
void NajdiUsekPodKliknutimTelvo(int tlacitko, int x, int y, uint16_t& konec) {
  NajdiUsekPodKliknutimDle(tlacitko, x, y, konec, kPravidlaTelvo);
}
void ZaradCestuDoZasobnikuTelvo() { ZaradCestuDoZasobnikuDle(kPravidlaTelvo); }
