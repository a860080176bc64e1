// Traffic on the sample area, headless, for the benchmarks and the
// whole-day test: the timetable's trains come in from Lesná (the line's
// consent box detached), and a dispatcher playing the signalman sets their
// routes through Modrava and Vidly out to Zálesí as soon as each can be
// set, so trains run, stop, depart and leave the area. The tick is Timer6's
// handler on a virtual wall clock at speed 3, from 06:00 on day 1.
#pragma once

#include <algorithm>
#include <string>

#include "core/nastaveni_soubor.h"
#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "interlocking/hledani.h"
#include "interlocking/rychlosti.h"
#include "interlocking/stav.h"
#include "interlocking/staveni.h"
#include "lifecycle/tik.h"
#include "movement/stav.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "platform/app.h"
#include "timetable/index.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"
#include "tests/interlocking/zarad_cestu.h"


namespace provoz00 {

// Queues the train route from main signal `start` to the element before
// main signal `cil`, as a request by clicks does.
inline void Pozaduj(uint16_t start, uint16_t cil) { ZaradCestu(HlavniNavestidla[start % 1000].Jmeno.Znak(1), start, cil); }

inline bool BezCesty(long navestidlo) {
  const THlavniNavestidlo& n = HlavniNavestidla[navestidlo];
  return n.OdkazCesty == 0 && Stanice[n.Jmeno.Znak(1) - 'A' + 1].PocetPrikazu == 0;
}

inline bool StojiNaKoleji(long kolej) { return StanicniKoleje[kolej].Vlak != 0 && StanicniKoleje[kolej].Popisek == "@"; }

// The signalman: each route of the way through, once the train waits for
// it and the track ahead is free.
inline void Dispecer() {
  if (BezCesty(1) && Useky[2].Vlak != 0 && StanicniKoleje[1].Vlak == 0 && KolejoveDily[13].Barva == 8) Pozaduj(1001, 1006);
  if (BezCesty(6) && StojiNaKoleji(1) && TratoveKoleje[3].PocetVlaku == 0 && JeTratovaKolejVolna(3)) Pozaduj(1006, 1010);
  if (BezCesty(11) && Useky[7].Vlak != 0 && StanicniKoleje[8].Vlak == 0 && KolejoveDily[39].Barva == 8) Pozaduj(1011, 1021);
  if (BezCesty(21) && StojiNaKoleji(8) && TratoveKoleje[5].PocetVlaku == 0 && JeTratovaKolejVolna(5)) Pozaduj(1021, 1023);
}

inline void PripravProvoz() {
  plat::app::InitForTests();
  VynulujStavJadra();
  VynulujStavPanelu();
  VynulujStavZabezpeceni();
  VynulujStavPohybu();
  VynulujStavJizdnihoRadu();
  PripravPaletu();
  plat::app::MainWindow().SetClientSize(800, 600);
  KodOblasti = "00";
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";
  NastavPromenneOblasti("00");
  NactiTopologii();
  Nastaveni[NastDen] = 1;
  Nastaveni[NastRychlost] = 3;
  Nastaveni[NastCetnostMimoradnych] = 3;
  Nastaveni[NastMaxZpozdeni] = 20;
  Nastaveni[NastMaxPrestavovanych] = 5;
  SpocitejIntervalMimoradnych();
  RandSeed = 1;
  CasHodiny = 6;
  CasHHMM = "0600";
  CasText = "06:00:00";
  NactiGVD();
  AktualniRadekGVD = NajdiPrvniRadekOdCasu(CasText);
  // Trains from Lesná straight onto the line; nothing closes level
  // crossings for routes yet, so both stand closed.
  Souhlasy[NajdiSouhlasTrate(1)].Trat = 0;
  for (TPrejezd& p : Prejezdy) p.Priznaky = 1;
  PozadavekKonce = PanelNastaveniOtevren = 0;
  ZapniTimer6(true);
}


// One tick of the program's timer on the virtual clock at speed 3, and the
// dispatcher on every whole second.
inline void Tik() {
  PosunCas();
  ZpracujTik();
  if (CelaSekunda) Dispecer();
  plat::app::Sleep(20);
}

// The end of the run: the timer stopped, the state cleared.
inline void UkonciProvoz() {
  ZapniTimer6(false);
  VynulujStavJizdnihoRadu();
  VynulujStavJadra();
}

}  // namespace provoz00
