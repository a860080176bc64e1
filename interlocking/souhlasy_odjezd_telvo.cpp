// The editions' sending of a neighbour's train.
#include "interlocking/souhlasy.h"

void OhlasPredvidanyOdjezdTelvo(long souhlas) { VypravVlakSouseda(souhlas); }
