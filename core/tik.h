// The tick of the simulation: the simulated clock and the step list that the
// main form's tick timer (Timer6) runs every 20 ms.
#pragma once

#include <cstdint>

// The simulated time of day (SimulacniCas, CasHHMM, CasText and Pauza are
// in core/stav.h).
extern uint8_t CasHodiny, CasMinuty, CasSekundy;
// The clock's bookkeeping, put back by the run initialisation.
extern int32_t PosledniSekunda;
extern int32_t PosledniAutosave;
extern uint8_t PosledniSetina, PosledniDesetina;
extern int32_t CasBlikuPomaleho, CasBlikuRychleho;
extern uint16_t UplynuleMinuty;
// 1 when the last clock step saw a new real centisecond; the mouse handlers
// of the panel clear it.
extern uint8_t NovaSetina;
// The settings panel is open (the clock stands).
extern uint8_t PanelNastaveniOtevren;
// The last key taken by the keyboard map; 255 lets the next one in.
extern uint16_t PosledniKlavesa;
// Follow mark of the timetable-graph window (0 none).
extern int32_t ZnackaGVD;
// First timetable line at or after the current time.
extern uint16_t AktualniRadekGVD;

// One tick: stops on a stop request, pumps messages, advances the clock and
// runs the step list.
void ZpracujTik();
// Advances the simulated clock (unless paused or the settings panel is open).
void PosunCas();
// Draws the clock text.
void KresliCas();

// The tick timer of the main form: whether it runs, and switching it.
bool Timer6Zapnut();
void ZapniTimer6(bool zapnout);
