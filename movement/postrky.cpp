/*
 * Watches the trains on station tracks and announces once that a banking engine may be taken off,
 * moving column 22 of the train's record from '1' to '0'.
 */
#include "movement/postrky.h"

#include <cstdint>
#include <string>

#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/texty.h"
#include "core/vlaky.h"
#include "movement/kroky.h"
#include "movement/vlaky.h"
#include "movement/zpravy_obsluze.h"

bool TrvaCekaniVlaku(long kolej) {
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, kolej);
  // Times are in tenths of a second: arrival at 5000 with a stay of 1200 means waiting until 6300.
  // The 64-bit sum cannot overflow.
  return int64_t(SimulacniCas) < int64_t(k.CasPrijezdu) + k.Pobyt + 100;
}

void OhlasOdvesitelnyPostrk(long kolej, int rezim) {
  const TStanicniKolej& k = ZaznamNeboNula(StanicniKoleje, kolej);
  const long vlak = PlatnyVlak(k.Vlak);
  const uint16_t dil = DejPrvekKoleje(kolej);
  if (vlak == 0 || dil == 0) return;
  if (rezim == 0 && (TrvaCekaniVlaku(kolej) || KolejoveDily[dil].Barva != 12 || (KolejoveDily[dil].Priznaky & 0x4000)))
    return;
  TVlak& r = Vlaky[vlak];
  const char smer = r.RadekVlaku.Znak(23);
  if (r.RadekVlaku.Znak(22) != '1') return;
  if (!((smer == 'S' && (k.Priznaky & 0x20)) || (smer == 'L' && (k.Priznaky & 0x40)))) return;
  // Must be written with the message, otherwise KontrolujPostrky would announce the same engine on
  // its next pass.
  r.RadekVlaku.NastavZnak(22, '0');
  PridejZpravu("U VL." + CisloBezMezer(r.RadekVlaku.view()) + " JE MOŽNO ODVĚSIT POSTRK.");
}

void KontrolujPostrky() {
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) OhlasOdvesitelnyPostrk(k, 0);
}
