// The editions' settlement of a run's points: the budget is first capped at
// its class's points.
#include "movement/vlaky.h"

void VyrovnejBodyVlakuTelvo(long vlak, uint8_t trida) { VyrovnejBodyVlakuDle(vlak, trida, true); }
