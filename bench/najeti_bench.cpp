// The hover step of every tick with the cursor resting: on a main signal
// (its view stays on), on a station track with a train standing (its lines
// were shown once) and on the empty plan.
#include <benchmark/benchmark.h>

#include "core/sousede.h"
#include "oblast00.h"
#include "panel/prvky.h"
#include "ui/mys.h"
#include "ui/stav.h"

namespace {

void Klid(benchmark::State& state, int x, int y) {
  plat::app::SetCursorPos(x, y);
  for (auto _ : state) {
    ++SimulacniCas;
    ZpracujPohybMysi();
  }
}

void BM_NajetiNaNavestidlo(benchmark::State& state) {
  NactiOblast00();
  Nastaveni[NastZobrazNavestidla] = 1;
  const THlavniNavestidlo& n = HlavniNavestidla[1];
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  Klid(state, n.X + (posun ? 2 : -2), n.Y + 1);
}
BENCHMARK(BM_NajetiNaNavestidlo);

void BM_NajetiNaKolejSVlakem(benchmark::State& state) {
  NactiOblast00();
  Vlaky[1].RadekVlaku = std::string(" 5101") + std::string(105, ' ');
  StanicniKoleje[1].Vlak = 1;
  KresliPrvek(DejPrvekKoleje(1), 12);
  Klid(state, StanicniKoleje[1].X + 15, StanicniKoleje[1].Y);
}
BENCHMARK(BM_NajetiNaKolejSVlakem);

void BM_NajetiNaPrazdnyPlan(benchmark::State& state) {
  NactiOblast00();
  Klid(state, 5, 300);
}
BENCHMARK(BM_NajetiNaPrazdnyPlan);

}  // namespace
