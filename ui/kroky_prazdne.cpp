// Steps of the operator input not yet built: they do nothing.
#include "ui/kroky.h"

void PrehrajUlozeneCesty() {}
void ZpracujPohybMysi() {}
void OpakujVolbuNavestidla() {}

void ZpracujVolbuCesty(int tlacitko, int x, int y) { (void)tlacitko, (void)x, (void)y; }
void ZrusVolbuCesty() {}
void VyberZaznamSituace() {}
