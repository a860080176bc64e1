// The editions' F1 and F9 over the panel, and the consent line they show.
#include <cmath>
#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "panel/hlaseni.h"
#include "ui/info.h"
#include "ui/info_texty.h"
#include "ui/mys.h"

// Here the speed comes before the length, and the destination is column 17 whenever that is
// filled, without the area rules.
std::string SestavNabidkuSouhlasuTelvo(long souhlas) {
  const std::string z = ZaznamNeboNula(Souhlasy, souhlas).Nabidky[0].str();
  // Whole metres per second times 3.6 move in steps of 0.2, so no result lies halfway between two
  // numbers: 22 gives 79.2 and shows 79.
  const int32_t kmh = int32_t(std::nearbyint(CtiCislo(KopirujDoplnene(z, 20, 2)) * 3.6));
  std::string delka = KopirujDoplnene(z, 25, 2) + "0 m, ";
  if (Znak(delka, 1) == '0') Smaz(delka, 1, 1);
  const char c17 = ZnakNeboMezera(z, 17);
  std::string t = KopirujDoplnene(z, 1, 5) + " : " + PrevedCisloNaText(kmh) + " km/h, " + delka +
                  Jmeno(c17 != ' ' ? c17 : ZnakNeboMezera(z, 18));
  // A leading '0' of the figure at character 9 goes; a speed of 0 keeps its
  // only digit.
  if (Znak(t, 9) == '0' && Znak(t, 10) >= '0' && Znak(t, 10) <= '9') Smaz(t, 9, 1);
  // The category goes in front only after the zero has been dealt with, since it would shift the
  // figure away from character 9.
  t = OrizniMezery(KopirujDoplnene(z, 12, 3)) + " " + OrizniMezery(t);
  if (ZnakNeboMezera(z, 7) == '9') t = "Mim." + t;
  return Kopiruj(t, 1, 62);
}

// Each hit ends the search, in the order station track, line, consent box. The last shown track
// plays no part here, so the same run can be shown repeatedly. Mode 2 ignores the run in a track
// window and opens the speed menu only for a run found on the line.
void ZobrazInfoPodKurzoremTelvo(uint8_t rezim) {
  int priznak = 0, x = 0, y = 0;
  DejPosledniPoziciMysi(priznak, x, y);
  const long kolej = NajdiOknoKolejeNaPozici(x, y);
  const long dil = kolej > 0 ? DejPrvekKoleje(kolej) : 0;
  if (rezim == 1 && kolej > 0) {
    if (const long vlak = PlatnyVlak(StanicniKoleje[kolej].Vlak); vlak > 0) {
      ZobrazInfoVlaku(vlak, dil, kolej, 1);
      return;
    }
  }
  if (const long vlak = NajdiVlakNaTrati(x, y); vlak > 0) {
    if (rezim == 1) ZobrazInfoVlaku(vlak, dil, kolej, 1);
    if (rezim == 2) OtevriMenuRychlosti(vlak, x, y);
    return;
  }
  // Reached in both modes when no run was taken above.
  if (const long b = NajdiSouhlasNaPozici(x, y); b > 0) Hlaseni(SestavNabidkuSouhlasuTelvo(b), 1);
}
