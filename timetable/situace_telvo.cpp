// The editions' load of a saved situation.
#include "core/stav.h"
#include "core/vlaky.h"
#include "movement/stav.h"
#include "timetable/situace.h"

void NactiZaznamTelvo(char slot) {
  if (!NactiSouborSlotu(slot)) return;
  for (long i = 1; i <= PocetZaznamuVlaku(); ++i)
    if (!(Vlaky[i].Priznaky & 0x01)) ++PocetMimoradnychZasilek;
  // The editions have no twin tracks and no framed windows: the shared
  // redraw's tests for them find nothing. The day's list stays in its
  // saved order.
  PrekresliPoNacteni();
  ZobrazPoNacteni();
}
