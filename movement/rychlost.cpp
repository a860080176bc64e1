/*
 * Turns a run's timetable line and a section's limits into a running speed, and holds a train that
 * is not late to its share of the timetable time. The entry points choose between the editions'
 * forms and the shared rules, and both end in the bodies that take the rules as a parameter. Fixed
 * columns of the line supply direction, number, category and speed. The only state written here is
 * MezPlanovanehoCasu, which the planned time leaves behind for later comparison.
 */
#include "movement/rychlost.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/cisla.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "edition/profil.h"
#include "movement/stav.h"
#include "movement/vlaky.h"

namespace {

const TVlak* Vlak(long n) { return JeZaznamVlaku(n) ? &Vlaky[n] : nullptr; }

}  // namespace

// The universal program hurries a train 2 minutes early.
constexpr TPravidlaRychlosti kPravidlaSdilena = {.maximum = true,
                                                 .podilNaskok2 = 1.2,
                                                 .podilNaskok1 = 1.0,
                                                 .podilJinak = 0.97,
                                                 .mezPlanovaneho = true};

uint16_t UrciRychlostNaUseku(long vlak, long usek) {
  if (Profil().edice) return UrciRychlostNaUsekuTelvo(vlak, usek);
  return UrciRychlostNaUsekuDle(vlak, usek, kPravidlaSdilena);
}

// Takes the lower of the two limits and deducts the reserve k and, on a climb, the gradient term
// g. With a limit of 20, k 0.05 and g 0.02, w is 0.93 * 20 = 18.6.
uint16_t UrciRychlostNaUsekuDle(long vlak, long usek, const TPravidlaRychlosti& pravidla) {
  const TVlak* v = Vlak(vlak);
  if (!v || !Useky.Platny(usek)) return 0;
  const TUsek& u = Useky[usek];
  const std::string_view radek = v->RadekVlaku.view();
  const uint8_t vt = CtiRychlostVlaku(vlak);
  const double rychlost = std::min<int>(vt, u.Rychlost);

  const bool rychlik = Znak(radek, 22) == '#';
  const std::string cislo = DoplnZprava(Kopiruj(radek, 1, 5), ' ', 5);
  double k = KoeficientUseku5;
  if (v->Zpozdeni < 0 || (v->Zpozdeni == 1000 && vt > 16))
    k = (Znak(radek, 15) == 'z' || Znak(radek, 1) == '7') ? KoeficientUseku3 : KoeficientUseku4;

  double g = 0;
  const char smer = Znak(radek, 23);
  const int sklon = u.Sklon;
  // The sign of Sklon is relative to the direction: positive climbs for 'S', negative for 'L'.
  // Without a direction letter any gradient counts as a climb.
  const bool stoupa = smer == 'S' ? sklon > 0 : smer == 'L' ? sklon < 0 : sklon != 0;
  if (stoupa && !(rychlik && (u.Priznaky & 0x0100)))
    g = std::abs(sklon) * ((cislo < "30000" || Znak(cislo, 1) == '7') ? KoeficientUseku1 : KoeficientUseku2);

  const double w = rychlik ? (MeritkoRychlosti - k) * rychlost : (1 - g - k) * rychlost;
  double vysledek;
  // Rounds to the nearest value only where that cannot pass the section's limit: 18.6 becomes 19
  // under a limit of 25, but 18 under a limit of 19.
  if (w + 0.5 <= u.Rychlost && !rychlik && !(u.Priznaky & 0x0100))
    vysledek = std::trunc(w + 0.499);
  else
    vysledek = std::trunc(w);
  if (pravidla.maximum && vysledek > MaxRychlostMs) vysledek = std::trunc(MaxRychlostMs);
  return vysledek < 0 ? 0 : uint16_t(vysledek);
}

uint16_t UpravRychlostProcentem(uint16_t rychlost, long vlak) {
  const TVlak* v = Vlak(vlak);
  const uint32_t procento = v ? v->ProcentoRychlosti : 100;
  const uint32_t r = uint32_t(rychlost) * procento / 100;
  return r == 0 ? 1 : uint16_t(r);
}

uint8_t CtiDelkuVlaku(long vlak) {
  const TVlak* v = Vlak(vlak);
  return v ? uint8_t(CtiCislo(Usek(v->RadekVlaku.view(), 25, 2))) : 0;
}

// Later tests override earlier ones, so their order matters: "Lv" without 'z' gives 6 even for a
// number from 30000 up, and "Os" alone changes nothing.
uint8_t UrciDruhZnacky(std::string_view kategorie, int32_t cislo, char znak22) {
  if (znak22 == '#') return 1;
  uint8_t druh = cislo >= 30000 ? 5 : 2;
  const bool z = Pozice("z", kategorie) > 0, os = Pozice("Os", kategorie) > 0;
  if (z && !os) druh = 3;
  if (os && z) druh = 4;
  if (Pozice("Lv", kategorie) > 0 && !z) druh = 6;
  return druh;
}

int32_t OverPoradiStanic(long usek, int32_t cas) {
  if (Profil().edice) return OverPoradiStanicTelvo(usek, cas);
  return OverPoradiStanicDle(usek, cas, kPravidlaSdilena);
}

int32_t OverPoradiStanicDle(long usek, int32_t cas, const TPravidlaRychlosti& pravidla) {
  if (!Useky.Platny(usek)) return cas;
  const TUsek& u = Useky[usek];
  const TVlak* v = Vlak(u.Vlak);
  if (!v) return cas;
  const std::string_view radek = v->RadekVlaku.view();
  const char smer = Znak(radek, 23);
  if ((smer != 'S' && smer != 'L') || u.Sousede[0] / 1000 != 6) return cas;
  const TTratovaKolej& trat = ZaznamNeboNula(TratoveKoleje, u.Sousede[0] % 1000);
  const char prvni = trat.Stanice.Znak(1), druha = trat.Stanice.Znak(3);
  const char odkud = smer == 'S' ? prvni : druha, kam = smer == 'S' ? druha : prvni;

  const std::string_view itinerar = Usek(radek, 44, 255);
  const long p = NajdiZnakVeSkupine(kam, itinerar);
  if (p == 0 || kam == '\0') return cas;
  if (odkud != Znak(radek, 16) && !(p > 3 && Znak(itinerar, p - 3) == odkud)) return cas;

  // Metres per second become tens of km/h, rounded: 22 gives (79.2 + 5) / 10 = 8.42, so column 8
  // of the running-time table.
  const double q = (CtiCislo(Usek(radek, 20, 2)) * 3.6 + 5) / 10;
  if (q < 1.0 || q > 20.0) return cas;
  const int stupen = int(std::trunc(q));

  const int32_t zpozdeni = v->Zpozdeni;
  const double f = zpozdeni <= -2   ? pravidla.podilNaskok2
                   : zpozdeni == -1 ? pravidla.podilNaskok1
                                    : pravidla.podilJinak;
  const int h = uint8_t(Znak(itinerar, p + 1));
  const uint8_t druh =
      UrciDruhZnacky(Usek(radek, 12, 4), CtiDlouheCislo(OrizniMezery(Kopiruj(radek, 1, 5))), Znak(radek, 22));
  const double podil = ZaznamNeboNula(JizdniDobyUseku, usek).Hodnota(druh, smer == 'S' ? 1 : 2, stupen);
  // The character after the station letter carries the minutes as its code. Code 5, a share of 0.4
  // and f 0.97 give 3000 * 0.4 * 0.97 = 1164 tenths, and MezPlanovanehoCasu becomes 1174. The
  // early returns above leave its previous value standing.
  const double planovany = h * 600.0 * podil * f;
  if (pravidla.mezPlanovaneho) MezPlanovanehoCasu = int32_t(std::trunc(planovany + 10));
  // A delay of 1000 counts as not late here; other trains a minute or more late keep the computed
  // time.
  if (cas < planovany && (zpozdeni < 1 || zpozdeni == 1000)) return int32_t(std::trunc(planovany));
  return cas;
}
