/*
 * Looks up timetable lines, run-schedule records and named places for the code that puts trains on
 * the panel at the start. The two train lookups hand over to their edition variants when the
 * profile names an edition. Besides their return values, they leave results in shared variables
 * such as NalezenyRadekVlaku, StaniceObratu and StaniceZaznamuHDKV, which hold until the next
 * lookup. StaniceZaznamu must be set before a line is looked up.
 */
#include <string>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pole_radku.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "timetable/trasy.h"

namespace {

bool JePismeno(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool StaviVeStanici(const std::string& radek, char stanice) {
  return stanice == '!' || PoziceStaniceVZastavkach(stanice, Kopiruj(radek, 44, 255)) > 0;
}

}  // namespace

// False only when column 22 holds a letter found further along the stops than StaniceZaznamu. With
// stops "ABC", StaniceZaznamu 'B' and column 22 'C', position 3 lies beyond 2, so the result is
// false.
bool JeUdalostZaVlakem(std::string_view radek) {
  const char u = Znak(radek, 22);
  if (!(u > '@' && JePismeno(u))) return true;
  const std::string zastavky = Kopiruj(ZhustiRadekGVD(radek), 44, 255);
  return !(NajdiZnakVeSkupine(u, zastavky) > NajdiZnakVeSkupine(StaniceZaznamu, zastavky));
}

std::string NajdiRadekProKolej(std::string_view cislo, char stanice, char kodDne) {
  if (Profil().edice) return NajdiRadekProKolejTelvo(cislo, stanice, kodDne);
  std::string vysledek, poznamka, radek;
  NalezenyRadekVlaku.clear();
  StaniceObratu = ' ';
  const uint8_t den = Nastaveni[NastDen];
  const auto prijmi = [&] {
    poznamka = PoznamkaRadku;
    vysledek = radek;
    // Column 22 survives only as a letter that JeUdalostZaVlakem places beyond StaniceZaznamu,
    // which need not be the station asked for.
    if ((Znak(vysledek, 7) < '3' && !JePismeno(Znak(vysledek, 22))) || JeUdalostZaVlakem(vysledek))
      NastavZnak(vysledek, 22, ' ');
    StaniceObratu = Znak(vysledek, 17);
  };
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    if (!NactiRadekGVD(r, radek)) continue;
    if (Kopiruj(radek, 1, 5) != cislo && Kopiruj(radek, 39, 5) != cislo) continue;
    if (!JedeVDen(den, Znak(radek, 19), radek, 1) || !JedeVDen(den, kodDne, radek, 1)) continue;
    // Kept before the station test, so a caller whose station does not match can still read the
    // turning station in column 17 and try there.
    NalezenyRadekVlaku = radek;
    if (StaviVeStanici(radek, stanice)) prijmi();
  }
  // The second pass takes only the train's own number with column 16 blank. Its hits replace those
  // of the first pass, and within a pass the last hit wins.
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    if (!NactiRadekGVD(r, radek)) continue;
    if (Kopiruj(radek, 1, 5) != cislo || Znak(radek, 16) != ' ') continue;
    if (!JedeVDen(den, Znak(radek, 19), radek, 1) || !JedeVDen(den, kodDne, radek, 1)) continue;
    if (StaviVeStanici(radek, stanice)) prijmi();
  }
  PoznamkaRadku = Kopiruj(poznamka, 1, 30);
  return vysledek;
}

bool MaVlakZaznamHDKV(char kodDne, std::string_view cislo) {
  if (Profil().edice) return MaVlakZaznamHDKVTelvo(kodDne, cislo);
  StaniceZaznamuHDKV = "   ";
  const std::string hledane = OrizniMezery(cislo);
  for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
    const TZaznamHDKV& z = ZaznamyHDKV[i];
    if (OrizniMezery(z.Vlak.view()) != hledane) continue;
    if (!JedeVDen(Nastaveni[NastDen], kodDne, "", 2) || !JedeVDen(Nastaveni[NastDen], z.Den, "", 2)) continue;
    if (z.Kolej != 0) continue;
    // The station comes from the first letter of the section's name, counted from '@': 'C' gives
    // 3. Without a usable section the name stays three spaces, yet the record still counts as
    // found.
    if (z.Souhlas != 0 && Souhlasy.Platny(z.Souhlas) && DruhKodu(Souhlasy[z.Souhlas].Prvek) == 4) {
      const long dil = IndexKodu(Souhlasy[z.Souhlas].Prvek);
      if (KolejoveDily.Platny(dil)) {
        const long s = long(uint8_t(Znak(KolejoveDily[dil].Jmeno.view(), 1))) - '@';
        if (Stanice.Platny(s)) StaniceZaznamuHDKV = Stanice[s].Nazev.str();
      }
    }
    return true;
  }
  return false;
}

long NajdiPodleJmena(char druh, std::string_view jmeno) {
  if (druh == 'V') {
    for (long i = 1; i <= StanicniKoleje.Pocet(); ++i)
      if (StanicniKoleje[i].Jmeno.view() == jmeno) return i;
  } else if (druh == 'M') {
    for (long i = 1; i <= OknaVlaku.Pocet(); ++i)
      if (OknaVlaku[i].Jmeno.view() == jmeno) return i;
  } else if (druh == '3') {
    return CtiCislo(OrizniMezery(Kopiruj(jmeno, 1, 20)));
  }
  return 0;
}
