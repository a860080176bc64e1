// Stand-in for the data-file check until it lands: every file passes.
#include "core/kontrola.h"

uint8_t KontrolaProbiha = 0;

void ZkontrolujDatoveSoubory(uint8_t& ok) {
  ok = 1;
  KontrolaProbiha = 0;
}

void ZapisKontroluDat() {}
