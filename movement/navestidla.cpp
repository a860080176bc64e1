/*
 * Marks the track pieces of a signal's train route and withdraws timed releases filed for a
 * signal. UrciNahradniStanici first asks StaniceRuseniNavestidla which station serves the signal,
 * then searches that station's three release slots for the same code.
 */
#include "movement/navestidla.h"

#include <string_view>

#include "core/cisla.h"
#include "core/kody.h"
#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "interlocking/cesty.h"
#include "interlocking/stav.h"
#include "panel/stanicni_znacky.h"
#include "panel/zasobnik.h"

void OznacPrvkyCesty(long navestidlo, int znacka) {
  if (!HlavniNavestidla.Platny(navestidlo)) return;
  const int32_t odkaz = HlavniNavestidla[navestidlo].OdkazCesty;
  // A negative link counts by its absolute value, so -5012 and 5012 both give kind 5. Widening to
  // 64 bits keeps the negation from overflowing.
  const unsigned druh = unsigned(odkaz < 0 ? -int64_t(odkaz) : int64_t(odkaz)) / 1000;
  const long slot = SlotOdkazu(odkaz);
  // Train routes (plain, kept by automatic working, onto an occupied track).
  if ((druh != 1 && druh != 5 && druh != 11) || slot < 1 || slot > kSlotuV) return;
  const std::string_view cesta = SeznamCestV[slot].view();
  // Group 1 is skipped; group 2 starts at character 5, and only groups whose first digit is 4 name
  // a track piece.
  for (long g = 2; g <= long(cesta.size()) / 4; ++g) {
    const long p = 4 * (g - 1) + 1;
    const unsigned kod = unsigned(CtiCislo(Usek(cesta, p, 4)));
    if (Znak(cesta, p) != '4') continue;
    TKolejovyDil* dil = ZaznamKZapisu(KolejoveDily, long(IndexKodu(kod)));
    if (!dil) continue;
    if (znacka == 1)
      dil->Priznaky |= 0x8000;
    else
      dil->Priznaky &= uint16_t(~0x8000);
  }
}

char StaniceRuseniNavestidla(uint16_t kod) {
  std::string_view jmeno;
  int32_t x = 0;
  if (DruhKodu(kod) == 1 && HlavniNavestidla.Platny(IndexKodu(kod))) {
    jmeno = HlavniNavestidla[IndexKodu(kod)].Jmeno.view();
    x = HlavniNavestidla[IndexKodu(kod)].X;
  } else if (DruhKodu(kod) == 2 && SeradovaciNavestidla.Platny(IndexKodu(kod))) {
    jmeno = SeradovaciNavestidla[IndexKodu(kod)].Jmeno.view();
    x = SeradovaciNavestidla[IndexKodu(kod)].X;
  }
  char pismeno = Znak(jmeno, 1);
  const TStanice* st = StaniceDlePismene(pismeno);
  if (!st) return ' ';
  // Signals right of the boundary belong to the station beyond it.
  if (st->Hranice < x && st->PismenoZa != ' ' && StaniceDlePismene(st->PismenoZa)) pismeno = st->PismenoZa;
  if (KodOblasti == "GW" && (pismeno == 'K' || pismeno == 'L') && StaniceDlePismene('H')) pismeno = 'H';
  return pismeno;
}

void UrciNahradniStanici(uint16_t kod) {
  const char pismeno = StaniceRuseniNavestidla(kod);
  TStanice* st = StaniceDlePismene(pismeno);
  // Code 0 must stop here, because a freed slot also holds 0 and would match in the loop below.
  if (!st || kod == 0) return;
  for (int n = 0; n < 3; ++n) {
    if (st->KodyUvolneni[n] != kod) continue;
    // The bars are redrawn while the time is 0; only afterwards is the freed slot parked at the
    // largest 32-bit time.
    st->CasyUvolneni[n] = 0;
    st->KodyUvolneni[n] = 0;
    KresliCasovaceStanice(pismeno);
    st->CasyUvolneni[n] = 2147483647;
    return;
  }
}
