// The data-file check of the start-up and its report.
#pragma once

#include <cstdint>

// 1 while the check runs; the space bar clears it to shorten its pauses.
extern uint8_t KontrolaProbiha;

// The whole check with its start screen; ok = 1 when every required file
// passed. On failure the program is ended.
void ZkontrolujDatoveSoubory(uint8_t& ok);
// Writes the report gkdat.txt.
void ZapisKontroluDat();
