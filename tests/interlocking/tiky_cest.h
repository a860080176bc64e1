// The steps that work routes, for the tests that set routes through the
// station queues: one tick in the order of the step list, the clock a
// tenth further, the aspects once a second.
#pragma once

#include "core/stav.h"
#include "interlocking/kroky.h"
#include "interlocking/navesti.h"
#include "panel/prestaveni.h"

inline void TikCest() {
  ++SimulacniCas;
  DokonciPrestaveni();
  FrontyStanicTik();
  if (SimulacniCas % 10 == 0) AktualizujNavestidla();
}

inline void TikyCest(int n) {
  for (int i = 0; i < n; ++i) TikCest();
}
