// The hover step of every tick with the cursor resting: on a main signal
// (its view stays on), on a station track with a train standing (its lines
// were shown once) and on the empty plan; argument 0 the universal
// program's hover, 1 the editions' (TELVO-9).
#include <benchmark/benchmark.h>

#include "core/sousede.h"
#include "edition/profil.h"
#include "oblast00.h"
#include "panel/prvky.h"
#include "ui/mys.h"
#include "ui/stav.h"

namespace {

void Klid(benchmark::State& state, int x, int y) {
  NastavProfil(state.range(0) == 0 ? kProfilDorvik : kProfilTelvo9);
  plat::app::SetCursorPos(x, y);
  for (auto _ : state) {
    ++SimulacniCas;
    ZpracujPohybMysi();
  }
  NastavProfil(kProfilDorvik);
}

void BM_NajetiNaNavestidlo(benchmark::State& state) {
  NactiOblast00();
  Nastaveni[NastZobrazNavestidla] = 1;
  const THlavniNavestidlo& n = HlavniNavestidla[1];
  const bool posun = ((n.Priznaky & 0x0100) != 0) != ((n.Priznaky & 0x0080) != 0);
  Klid(state, n.X + (posun ? 2 : -2), n.Y + 1);
}
BENCHMARK(BM_NajetiNaNavestidlo)->Arg(0)->Arg(1);

void BM_NajetiNaKolejSVlakem(benchmark::State& state) {
  NactiOblast00();
  Vlaky[1].RadekVlaku = std::string(" 5101") + std::string(105, ' ');
  StanicniKoleje[1].Vlak = 1;
  KresliPrvek(DejPrvekKoleje(1), 12);
  Klid(state, StanicniKoleje[1].X + 15, StanicniKoleje[1].Y);
}
BENCHMARK(BM_NajetiNaKolejSVlakem)->Arg(0)->Arg(1);

void BM_NajetiNaPrazdnyPlan(benchmark::State& state) {
  NactiOblast00();
  Klid(state, 5, 300);
}
BENCHMARK(BM_NajetiNaPrazdnyPlan)->Arg(0)->Arg(1);

}  // namespace
