#include "timetable/stav.h"

void VynulujStavJizdnihoRadu() {}
