// The editions' popup list box, and its list of a station's next trains:
// read from the timetable itself, from the first line due at the current
// time on.
#include <algorithm>
#include <string>

#include "core/cisla.h"
#include "core/stav.h"
#include "core/texty.h"
#include "panel/hlaseni.h"
#include "panel/kresleni.h"
#include "panel/seznam.h"
#include "panel/stav.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/stav.h"

namespace {

constexpr int kBarvaSeznamu = 3;
constexpr int kRadkuSeznamu = 7;
constexpr int kNejviceProhledanych = 250;

// The timed lines with an entry station, which begin the file.
long KonecCasovanych() { return std::min<long>(PrvniNecasovanyRadek, SouborGVD.PocetZaznamu()); }

}  // namespace

void PodkladSeznamuTelvo(uint8_t barva) {
  Obdelnik(183, 0, 315, 76, barva);
  if (barva == 1) Obrys(185, 2, 313, 74, 8);
  if (barva == 0) KonecSeznamu = kBezCasu;
}

uint16_t NajdiRadekOdAktualnihoCasu() {
  std::string radek;
  for (long r = 0; r < PocetVlakuDne; ++r) {
    if (!CtiRadekGVD(r, radek)) break;
    if (Kopiruj(radek, 7, 4) >= CasHHMM) return uint16_t(r);
  }
  return 0;
}

void SeznamVlakuStaniceTelvo(char stanice) {
  long r = NajdiRadekOdAktualnihoCasu();
  PodkladSeznamu(1);
  uint8_t den = Nastaveni[NastDen];
  const long konec = KonecCasovanych();
  int radku = 0;
  std::string radek;
  // Without a timed line there is nothing to walk.
  for (int krok = 0; konec > 0 && krok < kNejviceProhledanych; ++krok) {
    // A line that cannot be read ends the list quietly.
    if (!CtiRadekGVD(r, radek)) break;
    // A number missing from the day's list (a file whose timed lines are
    // out of order) neither runs on demand nor has a delay.
    const int32_t i = NajdiVlakVIndexu(Kopiruj(radek, 1, 5));
    const TVlakDne* vlakDne = i >= 0 && i < PocetVlakuDne ? &VlakyDne[i] : nullptr;
    const int32_t m = RozdilMinut(CasHHMM, Kopiruj(radek, 7, 4));
    const char kod = Znak(radek, 19);
    if (m >= 0 && m < 720 && Znak(radek, 16) == stanice &&
        (JedeVDen(den, kod, "", 2) || (kod == 'P' && vlakDne && vlakDne->JedeDnes == 1))) {
      std::string text = Kopiruj(Kopiruj(radek, 12, 3) + " " + Kopiruj(radek, 1, 5) + " " + Kopiruj(radek, 7, 2) +
                                     "." + Kopiruj(radek, 9, 2),
                                 1, 20);
      if (Znak(text, 11) == '0') NastavZnak(text, 11, ' ');
      const int y = 10 * radku + 4;
      Text(192, y, kBarvaSeznamu, text, "spec8");
      if (vlakDne && vlakDne->Zpozdeni != 0 && m < 61)
        Text(290, y, kBarvaSeznamu, "+" + Kopiruj(DoplnZleva(PrevedCisloNaText(vlakDne->Zpozdeni), ' ', 3), 1, 3),
             "spec8");
      if (++radku >= kRadkuSeznamu) break;
    }
    if (m < -60) break;
    if (++r >= konec) {
      r = 0;
      den = uint8_t(den % 7 + 1);
    }
  }
  KonecSeznamu = CasZa(600);
}
