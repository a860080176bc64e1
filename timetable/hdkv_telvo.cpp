// The editions' run schedule.
#include "timetable/hdkv.h"

void ZpracujHDKVTelvo() { ProvedZaznamyHDKV(false); }
