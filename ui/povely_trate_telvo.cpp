// The editions' line-track menu: a possession's end is kept in tenths of a
// second alone and formatted when shown.
#include "ui/povely.h"

void ProvedPovelTratoveKolejeTelvo() { ProvedPovelTratoveKolejeDle(true); }
