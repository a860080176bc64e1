/*
 * Lets two station track records stand for one track by turning the links of signals and pieces
 * from one record to the other, so that one of them is reached at a time.
 */
#include "movement/okna_koleji.h"

#include "core/pristup.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "panel/okna_vlaku.h"
#include "panel/prvky.h"

long NajdiKolejPrvku(long kolej) {
  if (kolej <= 0) return 0;
  for (long i = 1; i <= StanicniKoleje.Pocet(); ++i)
    if (StanicniKoleje[i].KolejDp == kolej) return i;
  return 0;
}

void PrepisOdkazyKoleje(long nova, long stara) {
  const uint16_t z = uint16_t(5000 + stara), na = uint16_t(5000 + nova);
  for (long i = 1; i <= HlavniNavestidla.Pocet(); ++i) {
    // The slot number counts from 1 and the array from 0, hence the subtraction.
    uint16_t& odkaz = HlavniNavestidla[i].Sousede[UrciSlotSouseda(i, 1, 1) - 1];
    if (odkaz == z) odkaz = na;
  }
  for (TKolejovyDil& d : KolejoveDily) {
    if (d.Sousede[1] == z) d.Sousede[1] = na;
    if (d.Sousede[3] == z) d.Sousede[3] = na;
  }
}

void PrenesOknoKoleje(long kolej, int rezim) {
  const long dvojce = NajdiKolejPrvku(kolej);
  if (dvojce == 0 || !StanicniKoleje.Platny(kolej)) return;
  TStanicniKolej& a = StanicniKoleje[kolej];
  TStanicniKolej& d = StanicniKoleje[dvojce];
  a.BajtOkna1 = d.BajtOkna1;
  a.BajtOkna2 = d.BajtOkna2;
  if (rezim == 0) {
    SmazOknoVlaku(kolej);
    // Adding 2000 takes the record off the panel, and mode 1 subtracts it again: 350 becomes 2350
    // and then 350. The test keeps a repeated call from shifting it twice.
    if (a.X < 2000) a.X = uint16_t(a.X + 2000);
    PrepisOdkazyKoleje(dvojce, kolej);
    const uint16_t dil = DejPrvekKoleje(kolej);
    if (dil != 0) KresliPrvek(dil, ZaznamNeboNula(KolejoveDily, dil).Barva);
    KresliCisloVlaku(dvojce, d.BajtOkna1, d.BajtOkna2);
  } else if (rezim == 1) {
    if (a.X > 2000) a.X = uint16_t(a.X - 2000);
    PrepisOdkazyKoleje(kolej, dvojce);
  }
}
