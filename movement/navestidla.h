// What the signal menu asks of the movement side: the route marks of a
// signal in automatic working and the timed releases filed for a signal.
#pragma once

#include <cstdint>

// Sets (1) or clears (any other value) the automatic-working mark 0x8000 on
// the track pieces of main signal s's train route; a route held at stop
// counts. Nothing for a signal without a train route.
void OznacPrvkyCesty(long navestidlo, int znacka);
// The station whose timed releases take the signal of menu code c (1000 +
// i a main signal, 2000 + i a shunting signal): the letter its name begins
// with, or the station beyond the boundary when the signal lies right of
// it; in the area "GW" K and L are served by H. ' ' when the code names no
// signal or its letter no station.
char StaniceRuseniNavestidla(uint16_t kod);
// Withdraws a pending timed release of the signal of menu code c: its slot
// is freed and the station's bars redrawn.
void UrciNahradniStanici(uint16_t kod);
