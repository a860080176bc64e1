// The editions' run schedule and the step of its pointer.
#include "timetable/hdkv.h"
#include "timetable/stav.h"

void ZpracujHDKVTelvo() { ProvedZaznamyHDKV(false); }

void DalsiZaznamHDKVTelvo() {
  ++UkazatelHDKV;
  if (UkazatelHDKV > PocetZaznamuHDKV) UkazatelHDKV = 1;
  RadekVypousteni = "";
}
