// The passage of movements through routes is not built yet: a train stays
// where it stands.
#include "interlocking/pruchod.h"

void VjezdDoCestyV(long navestidlo) { (void)navestidlo; }
