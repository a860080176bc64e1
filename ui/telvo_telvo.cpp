// The editions' forms of the main form's handlers.
#include "core/sluzby.h"
#include "core/stav.h"
#include "panel/obrazovka.h"
#include "panel/pauza.h"
#include "ui/telvo.h"

void TTelvo::FormClickTelvo() {
  if (ActiveControl() != nullptr) SetActiveControl(nullptr);
}

void TTelvo::Timer2TimerTelvo() {}

void TTelvo::FormDestroyTelvo() {
  if (Pauza) PrepniPauzu(0);
  ZpracujZpravy();
  // The run is ended (a run not ended by "Ukončení programu") before the
  // desktop's display mode is given back.
  if (OnDestroy) OnDestroy();
  ZpracujZpravy();
  bool uspech = false;
  NastavRezimObrazovkyTelvo(PuvodniSirkaObrazovky, PuvodniVyskaObrazovky, uspech, 1);
  ZpracujZpravy();
}
