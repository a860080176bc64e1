// Every folder's state back to program start, for tests and fuzz targets.
#pragma once

#include "core/stav.h"
#include "interlocking/stav.h"
#include "movement/stav.h"
#include "panel/stav.h"
#include "timetable/stav.h"
#include "ui/stav.h"

inline void VynulujStavVsech() {
  VynulujStavJadra();
  VynulujStavPanelu();
  VynulujStavZabezpeceni();
  VynulujStavPohybu();
  VynulujStavJizdnihoRadu();
  VynulujStavRozhrani();
}
