// Completion of turnout throws, and the turnout-fault report.
#pragma once

#include <cstdint>

// Tick step: every turnout whose throw time has passed and that has a
// requested position takes it, is redrawn, and gives its station's moving
// count back. The one step after a completion the time reads MaxInt - 1.
void DokonciPrestaveni();
// Completes at once every throw that would complete within the next
// `desetiny` tenths of a second: the completion step runs with the clock
// that far ahead, and the clock is put back.
void DokonciPrestaveniDo(int32_t desetiny);
// Tick step: the turnout-fault mark is forgotten a simulated minute after it
// was raised.
void VyprsZnackuPoruchy();
// The report of a failed throw: the turnout's name and ", PORUCHA
// PŘESTAVOVÁNÍ VÝH." in the message log. Raised by the completion step for
// the turnout chosen to fail (VyhybkaPoruchy) while turnout faults are on.
void OhlasPoruchuVyhybky(long vyhybka);
