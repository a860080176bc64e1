// The step list of the tick: 54 procedures of every subsystem in a fixed
// order, so that later steps see what earlier steps of the same tick did
// (turnout throws finish before trains move, trains move before the
// train-number windows are examined, ...). Each step is declared in the
// header of the folder that owns it. ProvedKrokSimulace (lifecycle/tik.h)
// runs it.
#pragma once

#include <cstddef>

struct TKrokSimulace {
  int cislo;               // 1..54 (1..49 in the editions)
  const char* jmeno;       // the procedure's name
  void (*proved)();
  bool jenCelaSekunda;     // runs only when the clock stands on a whole second
};

constexpr size_t kPocetKrokuSimulace = 54;
// The steps in the order they run.
extern const TKrokSimulace KrokySimulace[kPocetKrokuSimulace];

// The editions' list (lifecycle/krok_simulace_telvo.cpp): 49 steps, with the
// second counted as step 2 and without the graph mark, the redraw of line
// sections with trains, the repeated signal click, the clean-up of
// abandoned runs, the automatic route setting and the back-off of finished
// routes. It runs on every call, whether Timer6 runs or not.
constexpr size_t kPocetKrokuSimulaceTelvo = 49;
extern const TKrokSimulace KrokySimulaceTelvo[kPocetKrokuSimulaceTelvo];
void ProvedKrokSimulaceTelvo();
