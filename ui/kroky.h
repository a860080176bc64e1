// Procedures of the operator input and the main window that the tick and
// the core call.
#pragma once

#include "ui/mys.h"

// Steps of the step list.
void PrehrajUlozeneCesty();
void ZpracujPohybMysi();
void OpakujVolbuNavestidla();
