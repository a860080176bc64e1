// The editions' route requests by clicking: train routes "V.CESTA " and
// shunting routes "P.CESTA " of at most four points, without the request
// onto an occupied track and the connection command; a queued request
// writes no diary line.
#include "ui/volba_cesty.h"

void ZpracujVolbuCestyTelvo(int tlacitko, int x, int y) { ZpracujVolbuCestyDle(tlacitko, x, y, true); }
void NajdiBlizkyPrvekTelvo(int x, int y, bool& nalezen) { NajdiBlizkyPrvekDle(x, y, nalezen, true); }
void NajdiUsekPodKliknutimTelvo(int tlacitko, int x, int y, uint16_t& konec) {
  NajdiUsekPodKliknutimDle(tlacitko, x, y, konec, true);
}
void ZaradCestuDoZasobnikuTelvo() { ZaradCestuDoZasobnikuDle(true); }
