// The editions' step of the run schedule's pointer.
#include "timetable/hdkv.h"
#include "timetable/stav.h"

void DalsiZaznamHDKVTelvo() {
  ++UkazatelHDKV;
  if (UkazatelHDKV > PocetZaznamuHDKV) UkazatelHDKV = 1;
  RadekVypousteni = "";
}
