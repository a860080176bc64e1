// The life of the program and of a run: start-up, start of a simulation,
// orderly end, new start.
#pragma once

#include <cstdint>

// Stop request: the next tick stops Timer6 and ends the run in order.
extern uint8_t PozadavekKonce;
// Terminate request: the orderly end terminates the program only when set.
extern uint8_t PozadavekUkonceni;
// The settings panel is shown; the clock stands meanwhile.
extern uint8_t PanelNastaveniOtevren;

// The orderly end of the program.
void UkonciProgram();
// n + 1 times: sleep 60 ms, then let the window process its messages;
// nothing for n < 0.
void Cekej(int n);
