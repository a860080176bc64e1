// Stand-in for the topology loader until it lands.
#include "core/topologie.h"

void NactiTopologii() {}
