// Stand-in for the screen layout reader until it lands.
#include "core/rozvrzeni.h"

void NactiPosunyObrazovky(std::string_view soubor) { (void)soubor; }
void NactiSouradnice(std::string_view soubor) { (void)soubor; }
