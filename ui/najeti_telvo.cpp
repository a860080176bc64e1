// The editions' hover: signals and crossings, then a station-track window
// (its standing train, else the track while it is red), then a line-track
// row. Shunting-track windows and consent boxes show nothing.
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "panel/hlaseni.h"
#include "ui/info.h"
#include "ui/mys.h"
#include "ui/najeti.h"
#include "ui/stav.h"

namespace {

bool UkazKolej(int x, int y) {
  const long w = NoveOknoKoleje(x, y);
  if (w == 0) return false;
  const uint16_t e = DejPrvekKoleje(w);
  const long q = Vlaky.Platny(StanicniKoleje[w].Vlak) ? StanicniKoleje[w].Vlak : 0;
  if (q != 0)
    ZobrazInfoVlaku(q, e, w, 0);
  else if (ZaznamNeboNula(KolejoveDily, e).Barva == 12)
    ZobrazInfoKoleje(w);
  else
    SmazHlaseni(0);
  PosledniOknoKoleje = uint16_t(w);
  return true;
}

}  // namespace

void ZpracujPohybMysiTelvo() {
  int x = 0, y = 0;
  if (!KurzorVKlidu(x, y)) return;
  if (UkazNavestidlo(x, y) || UkazKolej(x, y)) return;
  UkazVlakNaTrati(x, y);
}
