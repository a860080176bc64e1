// The area choice Panel4 "Výběr simulační oblasti": the list of the areas
// whose data folder exists and a five-second countdown.
#pragma once

#include <cstdint>
#include <string_view>

// Fills ComboBox7 with the areas whose "DATA__" + code exists, each once.
void NaplnSeznamOblasti();
// The index in ComboBox7 of the listed area whose code (an entry's first two
// characters) is `kod`; -1 when none is.
int PolozkaOblasti(std::string_view kod);
// 1 shows the panel with an empty choice; 2 ("Další >") hides it; 0
// ("Konec") clears the area code, the remembered code and the choice, marks
// the choice refused (OblastOdmitnuta) and hides it.
void ZobrazPanelOblasti(uint8_t rezim);
// One second of the countdown (Timer8): shows 5 minus the count and closes
// the panel after the fifth.
void KrokOdpoctuOblasti();
// Any touch of the list stops the countdown for good.
void ZastavOdpocetOblasti();
