// The step list of the tick: 54 procedures of every subsystem in a fixed
// order, so that later steps see what earlier steps of the same tick did
// (turnout throws finish before trains move, trains move before the
// train-number windows are examined, ...). Each step is declared in the
// header of the folder that owns it. ProvedKrokSimulace (lifecycle/tik.h)
// runs it.
#pragma once

#include <cstddef>

struct TKrokSimulace {
  int cislo;               // 1..54
  const char* jmeno;       // the procedure's name
  void (*proved)();
  bool jenCelaSekunda;     // runs only when the clock stands on a whole second
};

constexpr size_t kPocetKrokuSimulace = 54;
// The steps in the order they run.
extern const TKrokSimulace KrokySimulace[kPocetKrokuSimulace];
