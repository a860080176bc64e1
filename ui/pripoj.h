// The connection command "PŘÍP.OD": a train standing in a station waits for
// a late train arriving there. NastavPripoj (ui/povely.h) runs its three
// steps: mode 1 from the station-track menu picks the waiting train, mode 2
// (the next click on a station-track window) picks the awaited train, mode
// 3 (a right click) cancels.
#pragma once

// Whether the two trains chosen can make a connection: both at one station,
// the awaited train due to arrive before the waiting train is due to leave,
// and stopping there (its arrival and departure differ).
bool OverPripoj();
// Forgets both trains and the prompt of the command line.
void ZrusVolbuPripoje();
