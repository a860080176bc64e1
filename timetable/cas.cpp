/*
 * Clock times become minutes of the day, are calculated there and are folded back into one day, so
 * callers need no care at midnight. The weekday test has two entries. One may step the day back
 * and uses up a random number before handing over to the other, which only compares.
 */
#include "timetable/cas.h"

#include "core/cisla.h"
#include "core/nahoda.h"
#include "core/texty.h"
#include "timetable/stav.h"

std::string PrictiMinuty(std::string_view cas, int32_t minuty) {
  int32_t m = (PrevedCasNaMinuty(cas) + minuty) % 1440;
  // The remainder keeps the sign of the sum: "0010" less 20 minutes gives -10, which becomes 1430,
  // or "2350".
  if (m < 0) m += 1440;
  return CasZMinut(m);
}

std::string CasZMinut(int32_t minuty) {
  std::string t;
  PridejDveCislice(t, minuty / 60);
  PridejDveCislice(t, minuty % 60);
  return t;
}

int32_t RozdilMinut(std::string_view a, std::string_view b) {
  // Both minutes lie in 0..1439: their difference folds into a day by one
  // addition.
  int32_t d = PrevedCasNaMinuty(b) - PrevedCasNaMinuty(a);
  if (d < 0) d += 1440;
  // From "2350" to "0010" the difference -1420 became 20 above; here 721 turns into -719, while
  // 720 stays.
  if (d >= 721) d -= 1440;
  return d;
}

bool JedeVDen(uint8_t den, char kod, std::string_view radek, uint8_t priznak) {
  // Stepping back from Monday gives Sunday, so 1 becomes 7.
  if (!radek.empty() && CtiCislo(Usek(radek, 7, 2)) > ReferencniHodina) den = den <= 1 ? 7 : uint8_t(den - 1);
  NahodneCislo(9);
  return JedeKodVDen(den, kod, priznak);
}

bool JedeKodVDen(uint8_t den, char kod, uint8_t priznak) {
  switch (kod) {
    case ' ': return true;
    case '1': case '2': case '3': case '4': case '5': case '6': case '7': return den == kod - '0';
    case '8': return den <= 5;
    case '9': return den >= 6;
    case 'A': return den <= 6;
    case 'B': return den != 6;
    case 'C': return den == 1 || den == 3 || den == 5;
    case 'D': return den == 2 || den == 4 || den == 6;
    case 'E': return den != 1;
    case 'F': return den != 2;
    case 'G': return den != 3;
    case 'H': return den != 4;
    case 'I': return den != 5;
    case 'M': return den == 5 || den == 6;
    case 'W': return den <= 4 || den == 7;
    case 'X': return den <= 4;
    case 'P': return priznak == 1;
    default: return false;
  }
}

bool JeCasHHMM(std::string_view cas) {
  if (cas.size() < 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if (cas[i] < '0' || cas[i] > '9') return false;
  return true;
}
