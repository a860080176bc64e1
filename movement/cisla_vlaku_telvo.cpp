// The editions' per-tick step of the windows: their station tracks pass no
// numbers on, and a standing train keeps its route's run.
#include "movement/cisla_vlaku.h"

void PosunCislaVlakuTelvo() { PosunCislaVlakuDle(false); }
