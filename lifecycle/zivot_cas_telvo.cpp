// The editions' start time from the PC clock.
#include "core/cisla.h"
#include "core/sluzby.h"
#include "core/stav.h"
#include "core/texty.h"
#include "edition/profil.h"
#include "lifecycle/zivot.h"
#include "panel/cas_dne.h"

void NastavCasPodlePCTelvo() {
  CtiHodinyPC();
  if (CekaNaStart == 1) {
    // TELVO-9 starts its runs from the situations of the even hours; the
    // minute is kept here, its settings panel shows and applies minute 0.
    const uint8_t h = uint8_t(CasPC.hodina);
    StartHodina = Profil().sestaveni == Sestaveni::Telvo9 ? uint8_t(h / 2 * 2) : h;
    StartMinuta = uint8_t(CasPC.minuta);
  } else {
    // A new start during a run keeps the time of day the run has reached.
    StartHodina = uint8_t(CtiCislo(Kopiruj(CasHHMM, 1, 2)));
    StartMinuta = uint8_t(CtiCislo(Kopiruj(CasHHMM, 3, 2)));
  }
  NastavCas(StartHodina, StartMinuta);
  Nastaveni[NastDen] = uint8_t(CasPC.denVTydnu);
}
