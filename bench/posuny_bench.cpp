// Shunting movements of the sample area: the two shunting steps of one tick
// with every slot of both lists holding a unit under way (its head two
// pieces in, its tail released once, neither due to move this tick), so
// each slot is served in full and nothing ends.
#include <benchmark/benchmark.h>

#include <string>

#include "interlocking/stav.h"
#include "movement/kroky.h"
#include "oblast00.h"
#include "panel/prvky.h"

namespace {

// Slot i of a list under way over its route string.
template <typename Cesty, typename Casy, typename Pozice, typename Draha, typename Cil, typename Rychlost>
void VJizde(long i, const std::string& cesta, Cesty& cesty, Casy& casy, Pozice& celo, Pozice& konec, Draha& draha,
            Cil& cil, Rychlost& rychlost) {
  cesty[i] = cesta;
  casy[i] = {SimulacniCas - 1, SimulacniCas - 1};
  celo[i] = 4;
  konec[i] = 2;
  draha[i] = 6;
  cil[i] = 2;
  rychlost[i] = 8;
}

void BM_PosunyVsechSlotu(benchmark::State& state) {
  NactiOblast00();
  // AL3 -> the lift's window at Modrava, BSe1 -> track 2 at Vidly.
  const std::string h = std::string("401440084005405040517003") + char(4) + char(11) + char(2);
  const std::string p = std::string("404840474045404040365007") + char(2) + char(11) + char(2);
  for (long d : {8, 5, 50, 47, 45, 40}) KresliPrvek(d, 12);
  for (long i = 1; i <= kSlotuH; ++i)
    VJizde(i, h, SeznamCestH, CasyPohybuH, PoziceVCesteH, PocatekPohybuH, DrahaPohybuH, CilPohybuH, RychlostPohybuH);
  for (long i = 1; i <= kSlotuP; ++i)
    VJizde(i, p, SeznamCestP, CasyPohybuP, PoziceVCesteP, PocatekPohybuP, DrahaPohybuP, CilPohybuP, RychlostPohybuP);
  for (auto _ : state) {
    ProvadejPosunyH();
    ProvadejPosunyP();
  }
  if (SeznamCestH[kSlotuH].view() != h || PoziceVCesteP[kSlotuP] != 4) state.SkipWithError("a movement moved on");
}
BENCHMARK(BM_PosunyVsechSlotu);

}  // namespace
