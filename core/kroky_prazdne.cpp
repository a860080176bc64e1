// Procedures of the core not yet built: they do nothing.
#include "core/kroky.h"

void ZahajNovyDen() {}
void AktualizujOdjezdy() {}
