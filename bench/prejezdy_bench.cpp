// Level crossings of the sample area: the three crossing steps of one
// second with train routes set over both crossings, trains on their way.
#include <benchmark/benchmark.h>

#include <string>

#include "core/kody.h"
#include "interlocking/fronty.h"
#include "interlocking/kroky.h"
#include "oblast00.h"
#include "panel/prestaveni.h"
#include "panel/zasobnik.h"
#include "tests/interlocking/zarad_cestu.h"

namespace {

// Queues the train route from signal a to the element in front of signal b
// and works the queues until it is set.
bool PostavCestu(char stanice, uint16_t a, uint16_t b) {
  if (ZaradCestu(stanice, a, b).empty()) return false;
  for (int i = 0; i < 200 && HlavniNavestidla[IndexKodu(a)].OdkazCesty == 0; ++i) {
    ++SimulacniCas;
    DokonciPrestaveni();
    FrontyStanicTik();
  }
  return HlavniNavestidla[IndexKodu(a)].OdkazCesty != 0;
}

void VlakNaUseku(long u) {
  Useky[u].Barva = 12;
  Useky[u].Vlak = 1;
  Useky[u].CasVjezdu = SimulacniCas;
  Useky[u].DobaVUseku = 570;
}

// Routes over crossing B from the line from Vidly into Modrava (AL -> A4)
// and out of Modrava onto it (AS1 -> M1), over crossing A from the single
// line into Vidly (BL -> B2); trains on the lines toward them.
void BM_KrokyPrejezduZaSekundu(benchmark::State& state) {
  NactiOblast00();
  Nastaveni[NastPrejezdy] = 1;
  VlakNaUseku(9);
  VlakNaUseku(12);
  if (!PostavCestu('A', 1009, 1005) || !PostavCestu('A', 1006, 1010) || !PostavCestu('B', 1023, 1014))
    state.SkipWithError("the routes cannot be set");
  for (auto _ : state) {
    PrejezdyTikCesty();
    PrejezdyTikPrvky();
    PrejezdyTikVlaky();
  }
}
BENCHMARK(BM_KrokyPrejezduZaSekundu);

}  // namespace
