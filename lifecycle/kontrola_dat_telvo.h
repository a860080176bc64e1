// The editions' data check: the folder of the saved situations made first;
// the sums compiled into the build instead of sysvars.txt, and no
// moblast.txt written (core/kontrola_telvo.h, core/nastaveni_soubor.cpp);
// the screen's pauses of the editions.
#pragma once

#include <cstdint>

void ZkontrolujDatoveSouboryTelvo(uint8_t& ok);
