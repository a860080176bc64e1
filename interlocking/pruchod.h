// The passage of movements through set routes.
#pragma once

// The train standing before main signal a enters the train route set from
// it.
void VjezdDoCestyV(long navestidlo);
