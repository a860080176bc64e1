// Procedures of the panel display that other issues build; until then they
// are empty (panel/kroky_prazdne.cpp).
#pragma once

#include <cstdint>

// Recomputes the sky colour from the date and the simulated time of day.
void NastavBarvuOblohy();
// The header: tabs and the selected page; score; level indicator; board.
void KresliHlavicku();
void KresliSkore();
void KresliUkazatelUrovne();
void KresliTabuli();
