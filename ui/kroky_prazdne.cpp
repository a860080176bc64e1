#include "ui/kroky_prazdne.h"

void ZpracujVolbuCesty(int tlacitko, int x, int y) { (void)tlacitko, (void)x, (void)y; }
void ZrusVolbuCesty() {}
void VyberZaznamSituace() {}
