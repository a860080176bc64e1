// The editions' click dispatcher and the line of a consent box's offer: a
// route point is always a plain signal code, no area has a label of its
// own, a consent box's offer shows a line of its own and a shunting track's
// line comes every time.
#include <cmath>
#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "ui/info_texty.h"
#include "ui/kliknuti.h"

namespace {

constexpr TPravidlaKliknuti kPravidlaTelvo = {.cestaNaObsazenou = false,
                                              .pravidlaOblasti = false,
                                              .nabidkaSouhlasuHlasenim = true,
                                              .posunovaKolejPokazde = true};

}  // namespace

void ZpracujKliknutiTelvo(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body) {
  ZpracujKliknutiDle(tlacitko, x, y, body, kPravidlaTelvo);
}

std::string SestavNabidkuSouhlasuKliknutim(long souhlas) {
  const std::string z = ZaznamNeboNula(Souhlasy, souhlas).Nabidky[0].str();
  const int32_t desitky = int32_t(std::nearbyint(CtiCislo(KopirujDoplnene(z, 20, 2)) * 0.36));
  // The station the train goes to: column 17 when the train turns there
  // (columns 16 and 18 alike), else column 18. A letter of no station
  // gives no name.
  const char c17 = ZnakNeboMezera(z, 17);
  const char stanice = c17 != ' ' && ZnakNeboMezera(z, 16) == ZnakNeboMezera(z, 18) ? c17 : ZnakNeboMezera(z, 18);
  std::string t = KopirujDoplnene(z, 1, 5) + " : " + KopirujDoplnene(z, 25, 2) + "0 m" + ", " +
                  OrizniZleva(PrevedCisloNaText(desitky * 10)) + " km/h" + ", " + Jmeno(stanice);
  if (Znak(t, 9) == '0') Smaz(t, 9, 1);
  t = OrizniMezery(t) + " " + OrizniMezery(KopirujDoplnene(z, 12, 3));
  if (ZnakNeboMezera(z, 7) == '9') t = "Mim." + t;
  return Kopiruj(t, 1, 62);
}
