// The counters and indicators at the left of the header strip, under the
// clock: the score, its share of the largest reachable score and the
// simulated minutes run; the speed bars and the extra-train level dashes
// with their minus and plus marks. Only the full redraw draws them all; the
// clock redraws the score once a simulated minute.
#pragma once

#include <cstdint>

// The score (colour 2), its share of the maximum as "87,50%" (colour 8) and
// the simulated minutes run (colour 3), in x 0..61 by y 30..60.
void KresliSkore();
// The three counters with the given number of minutes.
void KresliPocitadla(int64_t minuty);
// Three bars for the speed factor 1..3: orange up to the setting, dim above.
void KresliUkazatelRychlosti();
// Eight dashes for the extra-train frequency 0..8: green up to the setting,
// dim above.
void KresliUkazatelUrovne();
// The braces around the two indicators and the minus and plus beside them.
void KresliZavorky();

// The editions' form (panel/ukazatele_telvo.cpp): the minutes run are
// UplynuleMinuty alone; the settings keep no high part of them.
void KresliSkoreTelvo();
