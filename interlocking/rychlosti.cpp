/*
 * Works out route speeds from the route string, read as groups of four digits. SectiCestu adds up
 * the length and finds the lowest speed, and its callers compare the length with MezDelkyCesty to
 * choose between that speed and a fixed low one. The area code switches special rules on, and the
 * edition profile diverts the two route-speed functions to their Telvo forms.
 */
#include "interlocking/rychlosti.h"

#include <algorithm>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "interlocking/stav.h"

namespace {

// Groups count from 1, so group 2 starts at offset 4. The caller must keep g within size / 4, as
// substr throws when the offset lies past the end.
uint16_t Skupina(std::string_view s, size_t g) { return uint16_t(CtiCislo(s.substr(4 * (g - 1), 4))); }

// Area "05" counts a route into the station G as long.
bool StaniceG(uint16_t kod) {
  const long i = IndexKodu(kod);
  if (DruhKodu(kod) == 4) return ZaznamNeboNula(KolejoveDily, i).Jmeno.Znak(1) == 'G';
  if (DruhKodu(kod) == 3) {
    const long t = IndexKodu(ZaznamNeboNula(Useky, i).Sousede[0]);
    return Pozice("G", ZaznamNeboNula(TratoveKoleje, t).Stanice.view()) != 0;
  }
  return false;
}

}  // namespace

TSoucetCesty SectiCestu(std::string_view s, int pocatek, bool kmh, bool pravidla05, bool pravidlo90) {
  TSoucetCesty v;
  v.nejnizsi = pocatek;
  const bool oblast05 = pravidla05 && KodOblasti == "05";
  // Division drops an incomplete group: 19 characters give 4 groups. Pieces with Delka 12 and 8
  // and a section with Delka 9 add up to 120 + 80 + 900 = 1100.
  for (size_t g = 2; g <= s.size() / 4; ++g) {
    const uint16_t kod = Skupina(s, g);
    const long i = IndexKodu(kod);
    if (DruhKodu(kod) == 4) {
      const TKolejovyDil& d = ZaznamNeboNula(KolejoveDily, i);
      v.delka += int32_t(d.Delka) * 10;
      v.nejnizsi = std::min<int>(v.nejnizsi, kmh ? RychlostKmH(d.Priznaky) : RychlostMs(d.Priznaky));
    } else if (DruhKodu(kod) == 3) {
      if (!(pravidlo90 && KodOblasti == "90")) v.delka += ZaznamNeboNula(Useky, i).Delka * 100;
    }
    // The sum is set to the limit itself, which the callers' >= test already counts as long.
    if (oblast05 && StaniceG(kod)) v.delka = MezDelkyCesty;
  }
  return v;
}

void PrevedKmHNaMs(int kmh, uint8_t& ms) {
  switch (kmh) {
    case 0: ms = 0; break;
    case 30: ms = KodOblasti == "08" ? 9 : 8; break;
    case 40: ms = 11; break;
    case 60: ms = 17; break;
    case 80: ms = 22; break;
    case 100: ms = 28; break;
    case 120: ms = 33; break;
    case 140: ms = 39; break;
    case 160: ms = 44; break;
    default: break;
  }
}

uint8_t RychlostCesty(std::string_view cesta) {
  if (Profil().edice) return RychlostCestyTelvo(cesta);
  const uint16_t start = cesta.size() >= 4 ? Skupina(cesta, 1) : 0;
  const bool dlouhaVzdy = DruhKodu(start) == 1 && (ZaznamNeboNula(HlavniNavestidla, IndexKodu(start)).Priznaky & 0x0400);
  const TSoucetCesty s = SectiCestu(cesta, 160, true, true, true);
  // With pieces of 80 and 40 km/h a long route gives 40, a short one 30.
  return uint8_t((s.delka >= MezDelkyCesty || dlouhaVzdy) ? s.nejnizsi : 30);
}

void RychlostiCest(uint8_t (&rychlosti)[5], int druh) {
  const long kandidatu = std::min<long>(5, long(Profil().cestVPrikazu));
  for (long k = 1; k <= 5; ++k) {
    const std::string_view c = KandidatniCesty[k].view();
    rychlosti[k - 1] = (k > kandidatu || c.empty()) ? 0 : (druh < 2 ? RychlostCesty(c) : 40);
  }
  // An empty first candidate gives 0 m/s; a speed missing from the table leaves the previous value
  // standing.
  PrevedKmHNaMs(rychlosti[0], RychlostKandidataMs);
}

char RychlostCestyMs(std::string_view cesta, int dlouha) {
  if (Profil().edice) return RychlostCestyMsTelvo(cesta, dlouha);
  // With dlouha 0 the area "05" rule may make the route long; with 1 the length no longer matters.
  const TSoucetCesty s = SectiCestu(cesta, 44, false, dlouha == 0, false);
  return char(uint8_t((s.delka >= MezDelkyCesty || dlouha == 1) ? s.nejnizsi : 8));
}
