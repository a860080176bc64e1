// The editions' start time from the PC clock.
#include "core/cisla.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "lifecycle/zivot.h"
#include "panel/cas_dne.h"

void NastavCasPodlePCTelvo() {
  CtiHodinyPC();
  if (CekaNaStart == 1) {
    // An area that starts from the situations of the even hours takes the
    // even hour; the minute is kept here, the settings panel of such an area
    // shows and applies minute 0.
    StartHodina = HodinaDleKroku(uint8_t(CasPC.hodina));
    StartMinuta = uint8_t(CasPC.minuta);
  } else {
    // A new start during a run offers the time of day the run has reached.
    // An area that starts on the whole even hours offers the start hour at
    // or below it, at minute 0: a time from which that hour's situation
    // starts the new run. The start panel shows the time, and its Start
    // takes what the panel then shows.
    StartHodina = HodinaDleKroku(uint8_t(CtiCislo(Kopiruj(CasHHMM, 1, 2))));
    StartMinuta = StartMinutaPevna ? 0 : uint8_t(CtiCislo(Kopiruj(CasHHMM, 3, 2)));
  }
  NastavCas(StartHodina, StartMinuta);
  Nastaveni[NastDen] = uint8_t(CasPC.denVTydnu);
}
