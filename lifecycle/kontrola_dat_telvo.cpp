#include "lifecycle/kontrola_dat_telvo.h"

#include "core/kontrola.h"
#include "core/stav.h"
#include "lifecycle/kontrola_dat.h"
#include "platform/files.h"

void ZkontrolujDatoveSouboryTelvo(uint8_t& ok) {
  // A folder that cannot be made shows later, when a situation is saved.
  plat::MakeFolder("ZAZN");
  NactiOcekavaneSoucty();
  ProvedKontroluDat(ok, {10, 12, 6, 2, 10, 20});
}
