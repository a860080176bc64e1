// A small area for the timetable's tests and its fuzz target, built in
// memory: stations A "Alf" (its line entry on section 1, direction S), B
// "Bre" and C "Cvk" (its line entry on section 6, direction L); line track
// 1 (sections 1..3, no consent box, entry signal 1 at its S end) and line
// track 2 (sections 4..6 in direction L, consent box 1); station tracks A1
// and B1; ten run records; settings for a Monday with extra trains at 3.
#pragma once

#include "core/stav.h"
#include "core/vlaky.h"
#include "panel/stav.h"
#include "timetable/stav.h"

namespace oblastvlaku {

inline void PostavOblast() {
  KodOblasti = "00";
  AdresarDat = "DATA__00\\";
  Nastaveni[NastDen] = 1;
  Nastaveni[NastCetnostMimoradnych] = 3;
  Nastaveni[NastMaxZpozdeni] = 20;
  Nastaveni[NastZvuk] = 1;
  PocetSeznamuVlaku = 3;
  LevyOkrajHlavicky = 400;
  SirkaRozlozeni = SirkaKresleni = 800;
  RandSeed = 1;

  Stanice.Alokuj(3);
  const char* nazvy[] = {"Alf", "Bre", "Cvk"};
  for (long s = 1; s <= 3; ++s) Stanice[s].Nazev = nazvy[s - 1];
  Stanice[1].Spojeni = "S001";
  Stanice[3].Spojeni = "L006";

  Useky.Alokuj(6);
  JizdniDobyUseku.Alokuj(6);
  for (long u = 1; u <= 6; ++u) {
    TUsek& z = Useky[u];
    z.Sousede[0] = uint16_t(u <= 3 ? 6001 : 6002);
    z.X = uint16_t(100 + 20 * u);
    z.Y = 200;
    z.Rychlost = 22;
    z.Delka = 10;
    z.Barva = 8;
  }
  // Line track 1 runs in its own direction: the next section is link 4.
  Useky[1].Sousede[3] = 3002;
  Useky[2].Sousede[1] = 3001;
  Useky[2].Sousede[3] = 3003;
  Useky[3].Sousede[1] = 3002;
  Useky[3].Sousede[3] = 1001;
  // Line track 2 is reversed (direction bit set): the next section is link 2.
  Useky[6].Sousede[1] = 3005;
  Useky[5].Sousede[1] = 3004;
  Useky[5].Sousede[3] = 3006;
  Useky[4].Sousede[1] = 1002;
  Useky[4].Sousede[3] = 3005;

  TratoveKoleje.Alokuj(2);
  TratoveKoleje[1].Stanice = "D1A";
  TratoveKoleje[1].PrvniUsek = 1;
  TratoveKoleje[1].PosledniUsek = 3;
  TratoveKoleje[1].Sousede[3] = 1001;
  TratoveKoleje[1].X = 110;
  TratoveKoleje[1].Y = 190;
  TratoveKoleje[2].Stanice = "B0C";
  TratoveKoleje[2].PrvniUsek = 4;
  TratoveKoleje[2].PosledniUsek = 6;
  TratoveKoleje[2].Stav = 0x01;
  TratoveKoleje[2].Sousede[0] = 1002;
  TratoveKoleje[2].X = 170;
  TratoveKoleje[2].Y = 190;

  HlavniNavestidla.Alokuj(2);
  for (long n = 1; n <= 2; ++n) {
    HlavniNavestidla[n].Barva = 8;
    HlavniNavestidla[n].X = uint16_t(300 + 20 * n);
    HlavniNavestidla[n].Y = 300;
  }
  HlavniNavestidla[1].Jmeno = "AS";
  HlavniNavestidla[2].Jmeno = "BL";

  Souhlasy.Alokuj(1);
  Souhlasy[1].Trat = 2;
  Souhlasy[1].Priznaky = 0x80;
  Souhlasy[1].DalsiUdalost = 2147483647;
  for (int i = 0; i < 5; ++i) {
    Souhlasy[1].Nabidky[i] = "     ";
    Souhlasy[1].Fronta[i] = -1;
  }

  StanicniKoleje.Alokuj(2);
  StanicniKoleje[1].Jmeno = "A1";
  StanicniKoleje[2].Jmeno = "B1";
  KolejoveDily.Alokuj(2);
  for (long k = 1; k <= 2; ++k) {
    StanicniKoleje[k].Sousede[1] = uint16_t(4000 + k);
    KolejoveDily[k].Barva = 8;
    KolejoveDily[k].X = uint16_t(400 + 40 * k);
    KolejoveDily[k].Y = 400;
  }

  Vlaky.Alokuj(10);
  for (long i = 1; i <= 10; ++i) VynulujVlak(i);
}

}  // namespace oblastvlaku
