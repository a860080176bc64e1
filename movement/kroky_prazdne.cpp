// Steps of the train movement not yet built: they do nothing.
#include "movement/kroky.h"

// The engine commands build it.
#include "movement/vlak_posun.h"
void ZmenLokomotivuNaPosun(long, int) {}
