// Only a few keys are mapped so far: the report of the data files, the
// shortcut through the pauses of the data check, the pause and the
// timetable-graph window.
#include "ui/klavesnice.h"

#include "core/stav.h"
#include "core/kontrola.h"
#include "gvdwindow/gvd.h"
#include "gvdwindow/stav.h"
#include "panel/pauza.h"
#include "platform/app.h"
#include "ui/stav.h"
#include "ui/telvo.h"

namespace {

// SPACE: the timetable-graph window, once the run has gone two seconds,
// while the tick runs and no panel of the main form is open. The window is
// modal and the simulation runs on behind it; ESC or SPACE in it closes it.
void OtevriOknoGVD() {
  if (Telvo == nullptr || DvkGVD == nullptr || SimulacniCas <= 670) return;
  if (Telvo->Panel1.Visible() || Telvo->Panel2.Visible() || Telvo->Panel3.Visible() || Telvo->Panel4.Visible())
    return;
  if (!Telvo->Timer6.Enabled()) return;
  ZobrazOknoGVD();
}

}  // namespace

void ZpracujKlavesu(uint16_t klavesa, uint8_t modifikatory) {
  if (modifikatory != 0) return;
  if (klavesa == plat::vk::kCapital) ZapisKontroluDat();
  if (klavesa == plat::vk::kSpace && KontrolaProbiha == 1) KontrolaProbiha = 0;
  if (klavesa == plat::vk::kF10) PrepniPauzu(0);
  if (klavesa == plat::vk::kSpace) OtevriOknoGVD();
}
