// The tick of a run: the main form's Timer6 fires every 20 ms and its
// handler calls PosunCas, then ZpracujTik. The tick reads the wall clock,
// advances the simulated clock, counts whole simulated seconds into the time
// of day and runs the fixed list of 54 steps in which every subsystem does
// its share. It is the only place where simulated time advances.
#pragma once

// The body of one tick: carries out a requested stop, lets the window
// process its messages, reads the wall clock, advances the clock and runs the
// step list when a new real centisecond began.
void ZpracujTik();
// Advances the simulated clock (unless paused or the settings panel is
// open) by the speed on every new real tenth of a second, so that it passes
// through every whole second, and sets the blink ticks. Uses the wall-clock
// fields last read by CtiHodinyPC, never a fresh reading.
void PosunCas();
// Counts a whole simulated second into the time of day (minutes, hours, day
// of the week), redraws the changed characters of the clock and starts the
// per-minute and new-day jobs.
void ZpracujSekundu();
// Draws the clock text whole.
void KresliCas();
// Runs the step list (lifecycle/krok_simulace.h) when Timer6 runs.
void ProvedKrokSimulace();

// The tick timer of the main form. Timer6Zapnut tells whether it runs;
// ZapniTimer6 switches it. Without the main form (the tick driven on its
// own, in tests and benchmarks) both stand on the core flag Timer6Zapnuto.
bool Timer6Zapnut();
void ZapniTimer6(bool zapnout);
