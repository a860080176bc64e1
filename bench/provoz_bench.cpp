// An hour of traffic on the sample area, headless: the timetable's trains
// come in from Lesná by consent, and a dispatcher playing the signalman
// grants each offer and sets the routes through Modrava and Vidly out to
// Zálesí as soon as each can be set, so trains run, stop, depart and leave
// the area all hour. The tick is Timer6's handler on a virtual wall clock
// at speed 3. Reports simulated seconds per CPU second and the tick's mean
// and worst time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "core/nastaveni_soubor.h"
#include "core/oblast.h"
#include "core/sousede.h"
#include "core/stav.h"
#include "core/topologie.h"
#include "interlocking/hledani.h"
#include "interlocking/rychlosti.h"
#include "interlocking/souhlasy.h"
#include "interlocking/stav.h"
#include "interlocking/staveni.h"
#include "lifecycle/tik.h"
#include "movement/stav.h"
#include "oblast00.h"
#include "panel/kresleni.h"
#include "panel/stav.h"
#include "panel/zasobnik.h"
#include "platform/app.h"
#include "timetable/index.h"
#include "timetable/stav.h"
#include "timetable/vypousteni.h"
#include "tests/interlocking/zarad_cestu.h"

namespace {

// Queues the train route from main signal `start` to the element before
// main signal `cil`, as a request by clicks does.
void Pozaduj(uint16_t start, uint16_t cil) { ZaradCestu(HlavniNavestidla[start % 1000].Jmeno.Znak(1), start, cil); }

bool BezCesty(long navestidlo) {
  const THlavniNavestidlo& n = HlavniNavestidla[navestidlo];
  return n.OdkazCesty == 0 && Stanice[n.Jmeno.Znak(1) - 'A' + 1].PocetPrikazu == 0;
}

bool StojiNaKoleji(long kolej) { return StanicniKoleje[kolej].Vlak != 0 && StanicniKoleje[kolej].Popisek == "@"; }

// The signalman: the consent for a train Lesná offers, and each route of
// the way through, once the train waits for it and the track ahead is free.
void Dispecer(long souhlas, int& udeleno) {
  const TSouhlas& b = Souhlasy[souhlas];
  if (b.Priznaky & 0x01) {
    ZpracujKlikNaSouhlas(b.X + 39, b.Y + 3);
    udeleno += (b.Priznaky & 0x01) == 0;
  }
  if (BezCesty(1) && Useky[2].Vlak != 0 && StanicniKoleje[1].Vlak == 0 && KolejoveDily[13].Barva == 8) Pozaduj(1001, 1006);
  if (BezCesty(6) && StojiNaKoleji(1) && TratoveKoleje[3].PocetVlaku == 0 && JeTratovaKolejVolna(3)) Pozaduj(1006, 1010);
  if (BezCesty(11) && Useky[7].Vlak != 0 && StanicniKoleje[8].Vlak == 0 && KolejoveDily[39].Barva == 8) Pozaduj(1011, 1021);
  if (BezCesty(21) && StojiNaKoleji(8) && TratoveKoleje[5].PocetVlaku == 0 && JeTratovaKolejVolna(5)) Pozaduj(1021, 1023);
}

void PripravProvoz() {
  VynulujBenchmark();
  plat::app::MainWindow().SetClientSize(800, 600);
  NactiOblast00ZeSlozky();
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
  // Nothing closes level crossings for routes yet, so both stand closed.
  for (TPrejezd& p : Prejezdy) p.Priznaky = 1;
  PozadavekKonce = PanelNastaveniOtevren = 0;
  ZapniTimer6(true);
}

}  // namespace

static void BM_HodinaProvozu(benchmark::State& state) {
  PripravProvoz();
  double soucet = 0, nejhorsi = 0;
  int64_t tiku = 0;
  const long lesna = NajdiSouhlasTrate(1);
  int udeleno = 0;
  const int32_t zacatek = SimulacniCas;
  const std::clock_t cpu = std::clock();
  for (auto _ : state) {
    const int32_t konec = SimulacniCas + 36000;
    while (SimulacniCas < konec) {
      const auto t0 = std::chrono::steady_clock::now();
      PosunCas();
      ZpracujTik();
      if (CelaSekunda) Dispecer(lesna, udeleno);
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      soucet += us;
      nejhorsi = std::max(nejhorsi, us);
      ++tiku;
      plat::app::Sleep(20);
    }
  }
  const double cpuS = double(std::clock() - cpu) / CLOCKS_PER_SEC;
  state.counters["sim_s_per_cpu_s"] = double(SimulacniCas - zacatek) / 10.0 / std::max(cpuS, 1e-9);
  state.counters["tick_mean_us"] = soucet / double(std::max<int64_t>(tiku, 1));
  state.counters["tick_worst_us"] = nejhorsi;
  state.counters["trains_settled_points"] = SkoreMax;
  state.counters["consents_granted"] = udeleno;
  ZapniTimer6(false);
  VynulujStavJizdnihoRadu();
  VynulujStavJadra();
}
BENCHMARK(BM_HodinaProvozu)->Unit(benchmark::kSecond)->Iterations(1);
