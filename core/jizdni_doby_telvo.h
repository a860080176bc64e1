// The editions' running-time shares: every line track's remainder beyond
// its sections is halved between approach and exit, whatever its flag word;
// class 4 adds no stops at the line's ends. The coefficients are the area
// row's (core/oblast.cpp), fixed per build.
#pragma once

#include "core/jizdni_doby.h"

void SpocitejFaktoryJizdnichDobTelvo(const TKoeficientyJizdnichDob& k);
