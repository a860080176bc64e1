/*
 * Estimates how long a train needs for each section of a line and stores that time as a fraction
 * of the whole line's time. SpocitejPodilyTrati first sorts out the lines VadaTrate rejects, then
 * calls SpocitejTrat for the others, once per class and direction. That check must come first,
 * because SpocitejTrat divides by speeds and factors without testing them again. Coefficients
 * travel as a parameter, while the line, section and result tables are shared globals.
 */
#include "core/jizdni_doby.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/cisla.h"
#include "core/jizdni_doby_telvo.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/topologie_kroky.h"
#include "core/trate.h"
#include "edition/profil.h"

namespace {

// Categories are padded to five characters because SklonTridy compares them as text.
struct TTrida {
  const char* kodZastaveni;  // read by TestujNavestniKod
  const char* kategorie;
};

// The six running-time classes.
constexpr TTrida kTridy[6] = {
    {"R NS", "  3xx"}, {"   R", "  3xx"}, {"R  z", "  3xx"},
    {"Os z", " 3xxx"}, {"Nakl", "4xxxx"}, {"  Lv", "7xxxx"},
};

// The gradient factor follows the category: the lighter trains (below
// "30000" or beginning with '7') take the first, goods trains the second.
double SklonTridy(int c, const TKoeficientyJizdnichDob& k) {
  // A blank sorts before '0', so "  3xx" and " 3xxx" are below "30000"; "4xxxx" is not, and
  // "7xxxx" needs the separate test.
  const std::string_view kat = kTridy[c - 1].kategorie;
  return (kat < "30000" || kat[0] == '7') ? k.sklonLehkych : k.sklonTezkych;
}

double SrazkaTridy(int c, const TKoeficientyJizdnichDob& k) {
  return (c == 4 || kTridy[c - 1].kategorie[0] == '7') ? k.srazkaStavajicich : k.srazkaOstatnich;
}

// The gradient works against the direction: rising in 'S', falling in 'L'.
bool ProtiSklonu(int8_t sklon, int smer) { return smer == 1 ? sklon > 0 : sklon < 0; }

// Trunc(x + 0.5) of a positive number.
long Zaokrouhli(double x) { return long(x + 0.5); }

// Why a line cannot be divided, or "" when it can.
std::string VadaTrate(long t, const TKoeficientyJizdnichDob& k) {
  const TTratovaKolej& tr = TratoveKoleje[t];
  if (SpocitejVzdalenostStanic(tr.Stanice.s[0], tr.Stanice.s[2], KodOblasti) == 0) return "STANICE BEZ VZDALENOSTI";
  // The first section may have the higher number; the line owns the whole range between the two.
  const long lo = std::min(tr.PrvniUsek, tr.PosledniUsek);
  const long hi = std::max(tr.PrvniUsek, tr.PosledniUsek);
  for (long x = lo; x <= hi; ++x) {
    if (!Useky.Platny(x)) return "USEK " + PrevedCisloNaText(int32_t(x)) + " NEEXISTUJE";
    const TUsek& u = Useky[x];
    if (u.Rychlost == 0) return "USEK " + PrevedCisloNaText(int32_t(x)) + " MA RYCHLOST 0";
    if ((u.Priznaky & 0x100) && k.meritkoTridy1 <= 0) return "MERITKO RYCHLOSTI NENI KLADNE";
    // Tests the same factor SpocitejTrat divides by. With a gradient of 20, a factor of 0.05 and a
    // deduction of 0.1 it is 1 - 1 - 0.1 = -0.1, so the line is refused.
    for (int c = 2; c <= 6; ++c)
      for (int d = 1; d <= 2; ++d) {
        const double g = ProtiSklonu(u.Sklon, d) ? std::abs(u.Sklon) * SklonTridy(c, k) : 0.0;
        if (1.0 - g - SrazkaTridy(c, k) <= 0) return "USEK " + PrevedCisloNaText(int32_t(x)) + " MA PRILIS VELKY SKLON";
      }
  }
  return "";
}

void SpocitejTrat(long t, int c, int d, const TKoeficientyJizdnichDob& k, bool priznakyTrate) {
  const TTratovaKolej& tr = TratoveKoleje[t];
  const TTratovaKolejDoplnek& dop = DoplnkyTrati[t];
  int64_t vzdalenost = SpocitejVzdalenostStanic(tr.Stanice.s[0], tr.Stanice.s[2], KodOblasti);
  // In these areas four line tracks take a fixed distance instead of the one computed from their
  // stations.
  if (KodOblasti == "04" || KodOblasti == "6C" || KodOblasti == "6F" || KodOblasti == "6T") {
    if (t == 39 || t == 40) vzdalenost = 2550;
    if (t == 41 || t == 42) vzdalenost = 1100;
  }
  const TUsek& prvni = Useky[tr.PrvniUsek];
  const TUsek& posledni = Useky[tr.PosledniUsek];
  const long lo = std::min(tr.PrvniUsek, tr.PosledniUsek);
  const long hi = std::max(tr.PrvniUsek, tr.PosledniUsek);
  const long n = hi - lo + 1;
  const uint16_t f = priznakyTrate ? tr.Priznaky : 0;
  std::vector<double> cas(size_t(n + 2), 0.0);  // approach, the sections, exit
  int64_t soucetDelek = 0;
  int64_t zbytek = 0;
  // The steps must run downward: zbytek is set at step 20, from one pass over the section lengths,
  // and reused by the slower steps.
  for (int s = 20; s >= 1; --s) {
    if (c == 4 && priznakyTrate) {
      for (int konec = 1; konec <= 2; ++konec) {
        const long v = std::min<long>(Zaokrouhli(3.6 * s), (konec == 1 ? prvni : posledni).Rychlost);
        const long zastavek = konec == 1 ? dop.ZastavkyPrvni : dop.ZastavkyDruhy;
        vzdalenost += int64_t(double(zastavek) * double(v) * k.casZastaveni * 0.5);
      }
    }
    double soucet = 0;
    // Converts the step from km/h to whole m/s: step 20 is 200 km/h, 55.6, rounded to 56.
    const long rychlost = Zaokrouhli(10.0 * s / 3.6);
    for (long x = lo; x <= hi; ++x) {
      const TUsek& u = Useky[x];
      const double delka = double(u.Delka) * 100.0;
      soucetDelek += int64_t(u.Delka) * 100;
      const double v = double(std::min<long>(rychlost, u.Rychlost));
      double e;
      if (c > 1) {
        const double g = ProtiSklonu(u.Sklon, d) ? std::abs(u.Sklon) * SklonTridy(c, k) : 0.0;
        // Gradient and deduction are fractions taken off the speed: with 0.2 and 0.1, a speed of
        // 20 becomes 14.
        e = (1.0 - g - SrazkaTridy(c, k)) * v;
      } else {
        e = (u.Priznaky & 0x100) ? v * k.meritkoTridy1 : v;
      }
      // 3000 + x is the element code of section x, so section 23 is asked for as 3023.
      const double tj = delka / e + TestujNavestniKod(uint16_t(3000 + x), kTridy[c - 1].kodZastaveni) * double(k.casZastaveni);
      cas[size_t(x - lo + 1)] = tj;
      soucet += tj;
    }
    if (s == 20) {
      // Sections longer than the line leave no remainder. A distance of 2550 with 2000 in sections
      // leaves 550, or 275 per end once halved.
      zbytek = std::max<int64_t>(vzdalenost - soucetDelek, 0);
      if (!(f & (0x2 | 0x4 | 0x8 | 0x10))) zbytek /= 2;
    }
    const double vPrvni = double(std::min<long>(rychlost, prvni.Rychlost));
    const double vPosledni = double(std::min<long>(rychlost, posledni.Rychlost));
    cas[0] = (f & (0x2 | 0x8)) ? 0.0 : double(zbytek) / (0.93 * vPrvni);
    cas[size_t(n + 1)] = (f & (0x4 | 0x10)) ? 0.0 : double(zbytek) / (0.93 * vPosledni);
    soucet += cas[0] + cas[size_t(n + 1)];
    // The total includes approach and exit, so the section shares may add up to less than 1: times
    // 10, 50, 30, 10 give the two sections 0.5 and 0.3.
    for (long x = lo; x <= hi; ++x)
      JizdniDobyUseku[x].Hodnota(c, d, s) = soucet > 0 ? cas[size_t(x - lo + 1)] / soucet : 0.0;
  }
}

}  // namespace

TKoeficientyJizdnichDob KoeficientyOblasti() {
  // Filled by position, so the order must follow the fields of TKoeficientyJizdnichDob.
  return {KoeficientUseku1, KoeficientUseku2, KoeficientUseku3, KoeficientUseku4, MeritkoRychlosti, CasZastaveni};
}

void SpocitejFaktoryJizdnichDob() { SpocitejFaktoryJizdnichDob(KoeficientyOblasti()); }

void SpocitejFaktoryJizdnichDob(const TKoeficientyJizdnichDob& k) {
  if (Profil().edice) return SpocitejFaktoryJizdnichDobTelvo(k);
  SpocitejPodilyTrati(k, true);
}

void SpocitejPodilyTrati(const TKoeficientyJizdnichDob& k, bool priznakyTrate) {
  const long trati = TratoveKoleje.Pocet();
  // Lines count from 1, hence the extra element. Checking once, before the twelve passes, gives a
  // bad line a single diary entry.
  std::vector<bool> vadna(size_t(trati + 1), false);
  for (long t = 1; t <= trati; ++t) {
    const std::string vada = VadaTrate(t, k);
    if (vada.empty()) continue;
    vadna[size_t(t)] = true;
    HlasTopologie(0, "TRAT " + PrevedCisloNaText(int32_t(t)) + ": " + vada + ", JIZDNI DOBY NESPOCITANY");
  }
  for (int c = 1; c <= 6; ++c)
    for (int d = 1; d <= 2; ++d)
      for (long j = 1; j <= trati; ++j) {
        // Direction 2 goes from the last line to the first. If two lines share a section, the
        // later write stays: the higher line in direction 1, the lower in direction 2.
        const long t = d == 1 ? j : trati + 1 - j;
        if (!vadna[size_t(t)]) SpocitejTrat(t, c, d, k, priznakyTrate);
      }
}
