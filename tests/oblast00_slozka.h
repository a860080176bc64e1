// The sample area "00" read from its folder in the source tree as the
// program reads it (its constants and topology), for the tests and the
// benchmarks that run the tick on it.
#pragma once

#include <string>

#include "core/oblast.h"
#include "core/stav.h"
#include "core/topologie.h"

inline bool NactiOblast00ZeSlozky() {
  KodOblasti = "00";
  AdresarDat = std::string(SIM_SOURCE_DIR) + "/data/dorvik/DATA__00/";
  NastavPromenneOblasti("00");
  return NactiTopologii();
}
