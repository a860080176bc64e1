// Only a few keys are mapped so far: the report of the data files, the
// shortcut through the pauses of the data check and the pause.
#include "ui/klavesnice.h"

#include "core/stav.h"
#include "core/kontrola.h"
#include "panel/pauza.h"
#include "platform/app.h"

void ZpracujKlavesu(uint16_t klavesa, uint8_t modifikatory) {
  if (modifikatory != 0) return;
  if (klavesa == plat::vk::kCapital) ZapisKontroluDat();
  if (klavesa == plat::vk::kSpace && KontrolaProbiha == 1) KontrolaProbiha = 0;
  if (klavesa == plat::vk::kF10) PrepniPauzu(0);
}
