// The direction change of a line track asked for while trains run on it is
// completed once a second, as soon as no train straddles two sections: the
// line turns, every train on it is reversed (25 points each) and their
// order on the line with them.
#include <algorithm>
#include <cstdint>

#include "core/pristup.h"
#include "core/stav.h"
#include "core/trate.h"
#include "interlocking/staveni.h"
#include "movement/kroky.h"
#include "movement/smer_vlaku.h"
#include "movement/trat.h"
#include "movement/useky.h"
#include "movement/vlaky.h"
#include "panel/tratove_koleje.h"

bool JeVlakNaDvouUsecich(long trat) {
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  uint16_t a = t.PrvniUsek, b = t.PosledniUsek;
  if (a == b) return false;
  if (a > b) ProhodSlova(a, b);
  for (long s = a; s < b; ++s) {
    const uint16_t v = ZaznamNeboNula(Useky, s).Vlak;
    if (v != 0 && v == ZaznamNeboNula(Useky, s + 1).Vlak) return true;
  }
  return false;
}

void ObratVlakyNaTrati(long trat) {
  const TTratovaKolej& t = ZaznamNeboNula(TratoveKoleje, trat);
  const long a = std::min(t.PrvniUsek, t.PosledniUsek), b = std::max(t.PrvniUsek, t.PosledniUsek);
  for (long s = a; s <= b; ++s) {
    TUsek* u = ZaznamKZapisu(Useky, s);
    if (!u || u->Vlak == 0) continue;
    u->CasVjezdu = SimulacniCas;
    ZmenSmerVlaku(u->Vlak, false, false);
  }
}

void ObratPoradiVlakuNaTrati(long trat) {
  TTratovaKolej* t = ZaznamKZapisu(TratoveKoleje, trat);
  if (!t) return;
  std::reverse(std::begin(t->SlotyVlaku), std::end(t->SlotyVlaku));
  // The free slots in front move behind; a gap between two runs stays.
  int16_t* prvni = std::find_if(std::begin(t->SlotyVlaku), std::end(t->SlotyVlaku), [](int16_t v) { return v != 0; });
  if (prvni != std::end(t->SlotyVlaku)) std::rotate(std::begin(t->SlotyVlaku), prvni, std::end(t->SlotyVlaku));
}

void DokonciZmenySmeruTrati() {
  for (long i = 1; i <= TratoveKoleje.Pocet(); ++i) {
    const TTratovaKolej& t = TratoveKoleje[i];
    if ((t.Priznaky & 0x1E) || !(t.Stav & 0x40)) continue;
    // A partner record shows the same line and its sections elsewhere on the
    // panel: the line turns with its own record, whose change the partner
    // takes over, so its trains are reversed once.
    if (NajdiTratovouKolej(i) != i) continue;
    if (int64_t(t.CasZmeny) + 15 >= SimulacniCas || JeVlakNaDvouUsecich(i)) continue;
    ZmenSmerTratoveKoleje(i);
    ObratVlakyNaTrati(i);
    ObratPoradiVlakuNaTrati(i);
    KresliVlakyNaTrati(i, true);
    PrekresliKrajniNavestidla(i);
  }
}
