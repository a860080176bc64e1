// Procedures of the operator input that other issues build; until then they
// are empty (ui/kroky_prazdne.cpp).
#pragma once

// The route request of a click on the panel (button code 1, 2 or 4).
void ZpracujVolbuCesty(int tlacitko, int x, int y);
// Cancels a half-entered route request.
void ZrusVolbuCesty();
// Takes the saved situation chosen on the settings panel for the next start.
void VyberZaznamSituace();
