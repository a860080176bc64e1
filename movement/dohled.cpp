/*
 * Sets a departing train's delay and the reported base from which itinerar.cpp charges growth, and
 * tests pieces for route bits.
 */
#include "movement/dohled.h"

#include <string>

#include "core/pristup.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/itinerar.h"
#include "timetable/cas.h"

void ZaznamenejZpozdeni(long vlak, char pismeno) {
  vlak = PlatnyVlak(vlak);
  if (vlak == 0) return;
  TVlak& r = Vlaky[vlak];
  if (Kopiruj(r.RadekVlaku.view(), 7, 4) > "2400") return;
  std::string t = UrciCasVeStanici(vlak, pismeno, 2);
  // The lookup's "****" fails this test, so the delay becomes 0.
  if (!JeCasHHMM(t)) t = CasHHMM;
  r.Zpozdeni = RozdilMinut(t, CasHHMM);
  // 1000 means nothing reported yet; a first departure at -2 reports 0, while Zpozdeni keeps -2.
  if (r.HlaseneZpozdeni == 1000) r.HlaseneZpozdeni = r.Zpozdeni;
  if (r.HlaseneZpozdeni < 0) r.HlaseneZpozdeni = 0;
}

bool JePrvekVCeste(long dil) { return (ZaznamNeboNula(KolejoveDily, dil).Priznaky & 0x3000) != 0; }
