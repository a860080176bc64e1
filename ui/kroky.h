// Procedures of the operator input and the main window that the tick and
// the core call.
#pragma once

// Steps of the step list.
void PrehrajUlozeneCesty();
void ZpracujPohybMysi();
void OpakujVolbuNavestidla();

// Lets the application process its pending window messages, three rounds.
void ZpracujZpravy();
