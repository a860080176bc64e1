// Stand-in for the route slot lists until the route model lands: the run
// initialisation fills them, the end of the run releases them.
#include "core/zivot.h"

void InicializujSeznamyCest() {}
void UvolniSeznamyCest() {}
