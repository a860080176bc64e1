// Procedures of the operator input and the main window that the tick and
// the program's life call.
#pragma once

// Steps of the step list.
void PrehrajUlozeneCesty();
void ZpracujPohybMysi();
void OpakujVolbuNavestidla();

// Procedures that later work builds; until then they are empty
// (kroky_prazdne.cpp).
// The route request of a click on the panel (button code 1, 2 or 4).
void ZpracujVolbuCesty(int tlacitko, int x, int y);
// Cancels a half-entered route request.
void ZrusVolbuCesty();
// Takes the saved situation chosen on the settings panel for the next start.
void VyberZaznamSituace();
