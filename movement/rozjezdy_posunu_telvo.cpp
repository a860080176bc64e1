// The editions' start of a shunting unit at its signal: neither a '_' in the
// label nor a route still passing over the piece in front holds it.
#include "movement/rozjezdy.h"

void RozjedPosunOdNavestidlaTelvo(long s, char druh) { RozjedPosunOdNavestidlaDle(s, druh, false); }
