// The tick of a run: the main form's Timer6 fires every 20 ms and its
// handler calls PosunCas, then ZpracujTik. The tick reads the wall clock,
// advances the simulated clock, counts whole simulated seconds into the time
// of day and runs the fixed list of 54 steps in which every subsystem does
// its share. It is the only place where simulated time advances.
#pragma once

#include <cstdint>
#include <string>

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
// The window's title shows the time of day (CasText) after the build's
// title, as every second of a run and a new run waiting for its start have
// it.
void UkazCasVTitulku();

// The editions' clock (lifecycle/tik_telvo.cpp). PosunCasTelvo advances the
// clock by the speed on every new real tenth without rounding to whole
// seconds, and sets CelaSekunda for the first real tenth of every real
// second, whatever the speed; it counts no second itself. ZpracujSekunduTelvo
// is a step of the editions' list: it counts one second per 10 tenths of the
// clock, the window title follows the clock, and there is no graph window.
void PosunCasTelvo();
void ZpracujSekunduTelvo();

// Parts of the clock that the shared and the editions' forms share: the
// real centisecond of the last wall-clock reading (NovaSetina set when it is
// new); the blink ticks of a real centisecond; one second counted into the time of day
// (pocitejMinutu counts the elapsed minutes at each new minute); the clock
// texts of the time of day (CasHHMM set, the hh:mm:ss text returned); the
// clock redrawn where its characters changed, CasText then the new text.
uint8_t ZjistiNovouSetinu();
void PosunBliky(uint8_t setina);
struct TPrechodCasu {
  bool minuta = false;  // a minute passed
  bool den = false;     // a day passed (midnight)
};
TPrechodCasu PrictiSekundu(void (*pocitejMinutu)());
std::string ObnovCasoveTexty();
void PrekresliHodiny(const std::string& novy);
// Runs the step list (lifecycle/krok_simulace.h) when Timer6 runs.
void ProvedKrokSimulace();

// The tick timer of the main form. Timer6Zapnut tells whether it runs;
// ZapniTimer6 switches it. Without the main form (the tick driven on its
// own, in tests and benchmarks) both stand on the core flag Timer6Zapnuto.
bool Timer6Zapnut();
void ZapniTimer6(bool zapnout);
