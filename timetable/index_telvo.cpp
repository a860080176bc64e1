// The editions' load of the timetable and their draws of the day's list.
#include <string>

#include "core/nahoda.h"
#include "core/stav.h"
#include "core/texty.h"
#include "timetable/gvd.h"
#include "timetable/index.h"
#include "timetable/kroky.h"
#include "timetable/stav.h"

void NactiGVDTelvo() {
  if (!IndexujGVD()) return;
  // The start from the timetable places its trains before the day's list
  // makes its draws, so the draws of the list follow those of the start.
  if (!MaSituaciDleHodiny()) SestavSituaciZGVD();
  SestavSeznamDne();
}

void LosujVlakDneTelvo(long i, const std::string& radek) {
  TVlakDne& e = ZacniVlakDne(i, radek);
  const char den = Znak(radek, 19);

  const int32_t n = e.Cislo;
  const bool rada10000 = n >= 10000 && n <= 11999;
  const int32_t a = NahodneCislo(15);
  if (a > 12 && !rada10000 && n < 70000 && n / 1000 != 39 && e.JedeDnes == 1) {
    const uint8_t m = MaxZpozdeniVstupu;
    e.Zpozdeni = m == 0 ? 0 : uint8_t(NahodneCislo(m + 1));
  }
  const int32_t b = NahodneCislo(rada10000 ? 28 : 14);
  if (den == 'P' && Nastaveni[NastCetnostMimoradnych] + 2 > b) e.JedeDnes = 1;
}

int32_t NactiVlakZIndexuTelvo(std::string& radek) {
  PoznamkaRadku.clear();
  radek.clear();
  if (PocetVlakuDne == 0) return 0;
  CtiRadekGVD(VlakyDne[UkazatelVypousteni % PocetVlakuDne].Zaznam, radek);
  OddelPoznamku(radek, PoznamkaRadku);
  return int32_t(PoznamkaRadku.size());
}
