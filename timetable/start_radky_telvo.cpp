// The editions' lookups of a train's line for a station and of its run
// schedule.
#include <string>

#include "core/kody.h"
#include "core/nastaveni.h"
#include "core/pole_radku.h"
#include "core/stav.h"
#include "core/texty.h"
#include "timetable/cas.h"
#include "timetable/gvd.h"
#include "timetable/start.h"
#include "timetable/stav.h"
#include "timetable/trasy.h"

// One pass in which the last matching line wins. NalezenyRadekVlaku and StaniceObratu are only
// reset here, so a caller finds them blank even after a hit, and window placement then falls back
// on the window's own station letter.
std::string NajdiRadekProKolejTelvo(std::string_view cislo, char stanice, char kodDne) {
  std::string vysledek, poznamka, radek;
  NalezenyRadekVlaku.clear();
  StaniceObratu = ' ';
  const uint8_t den = Nastaveni[NastDen];
  for (long r = 0; r < PocetRadkuVlaku; ++r) {
    if (!NactiRadekGVD(r, radek)) continue;
    if (Kopiruj(radek, 1, 5) != cislo && Kopiruj(radek, 39, 5) != cislo) continue;
    if (!JedeVDen(den, Znak(radek, 19), radek, 1) || !JedeVDen(den, kodDne, radek, 1)) continue;
    if (stanice != '!' && PoziceStaniceVZastavkach(stanice, Kopiruj(radek, 44, 200)) == 0) continue;
    vysledek = radek;
    poznamka = PoznamkaRadku;
  }
  // A space also sorts below '2', so a blank column 7 clears column 22 too. The '\0' test skips a
  // line with nothing in that column.
  if (Znak(vysledek, 7) != '\0' && Znak(vysledek, 7) <= '2') NastavZnak(vysledek, 22, ' ');
  PoznamkaRadku = Kopiruj(poznamka, 1, 30);
  return vysledek;
}

// The number must match with its padding and the day code must be the same character; the calendar
// is not consulted. The first match decides, and it counts even when no station name can be
// derived.
bool MaVlakZaznamHDKVTelvo(char kodDne, std::string_view cislo) {
  StaniceZaznamuHDKV = "   ";
  for (long i = 1; i <= PocetZaznamuHDKV; ++i) {
    const TZaznamHDKV& z = ZaznamyHDKV[i];
    if (z.Vlak.view() != cislo || z.Den != kodDne) continue;
    if (Souhlasy.Platny(z.Souhlas)) {
      const uint16_t prvek = Souhlasy[z.Souhlas].Prvek;
      // Kind 4 indexes a section directly, while kind 5 is a station track that DejPrvekKoleje
      // turns into its section. Other kinds give 0 and so leave the name blank.
      const long dil = DruhKodu(prvek) == 4 ? IndexKodu(prvek) : DruhKodu(prvek) == 5 ? DejPrvekKoleje(IndexKodu(prvek)) : 0;
      const char pismeno = KolejoveDily.Platny(dil) ? Znak(KolejoveDily[dil].Jmeno.view(), 1) : ' ';
      if (pismeno >= 'A' && pismeno <= 'Z' && Stanice.Platny(pismeno - 'A' + 1))
        StaniceZaznamuHDKV = Stanice[pismeno - 'A' + 1].Nazev.str();
    }
    return true;
  }
  return false;
}
