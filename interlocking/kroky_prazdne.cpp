// Procedures of the interlocking that are not built yet: each is empty here
// until its real definition replaces it.
#include "interlocking/kroky.h"
#include "interlocking/pruchod.h"

// Untying a shunting unit from its route comes with the shunting work.
void PostupPoCesteH(long) {}
void PostupPoCesteP(long) {}

// Shunting units enter their routes with the shunting work.
void VjezdDoCestyH(long) {}
void VjezdDoCestyP(long) {}
