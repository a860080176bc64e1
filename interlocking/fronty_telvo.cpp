// The editions' queue step.
#include "interlocking/fronty.h"

void ProvedFrontuStaniceTelvo(char pismeno, int bezPrejezdu) { ProvedFrontuStaniceDle(pismeno, bezPrejezdu, false); }
