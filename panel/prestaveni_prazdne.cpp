// Empty until the turnout throw completion is built.
#include "panel/prestaveni.h"

void DokonciPrestaveni() {}
