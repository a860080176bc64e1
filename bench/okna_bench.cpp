// Train-number windows of the sample area: the per-tick checks of the
// occupied station tracks' labels and the number moves with the window
// colours, with labels on every track and window and a linked track
// passing its numbers back and forth.
#include <benchmark/benchmark.h>

#include "core/sousede.h"
#include "movement/kroky.h"
#include "oblast00.h"
#include "panel/prvky.h"

namespace {

// Every track's piece occupied under a label of standing groups and a set,
// every window labelled; track 4 takes the numbers of its linked track.
void Obsad() {
  for (long k = 1; k <= StanicniKoleje.Pocet(); ++k) {
    StanicniKoleje[k].Popisek = "*= 1234*=?????+=L__03";
    StanicniKoleje[k].CasZnacky = 2147483647;
    if (const uint16_t d = DejPrvekKoleje(k)) KresliPrvek(d, 12);
  }
  for (long w = 1; w <= OknaVlaku.Pocet(); ++w) OknaVlaku[w].Popisek = "*= 4321";
}

void BM_KontrolaOkenZaTik(benchmark::State& state) {
  NactiOblast00();
  Obsad();
  for (auto _ : state) {
    KontrolujVlakyNaKolejich();
    AktualizujVlakyNaKolejich();
  }
}
BENCHMARK(BM_KontrolaOkenZaTik);

void BM_PosunCiselZaTik(benchmark::State& state) {
  NactiOblast00();
  Obsad();
  TStanicniKolej& dava = StanicniKoleje[StanicniKoleje[4].KolejDp];
  for (auto _ : state) {
    // The linked track's numbers are due again each time.
    dava.Popisek = "*= 1111@*= 2222";
    dava.CasPrijezdu = SimulacniCas - 20;
    dava.Pobyt = 0;
    StanicniKoleje[4].Popisek = "";
    PosunCislaVlaku();
  }
}
BENCHMARK(BM_PosunCiselZaTik);

}  // namespace
