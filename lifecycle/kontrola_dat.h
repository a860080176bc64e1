// The data check of the start-up on its own screen: each data file of the
// area against its expected sum (core/kontrola.h), shown line by line.
#pragma once

#include <cstdint>

// The whole check with its start screen; ok := 1 when every required file
// passed. A failure ends the program with a non-zero status.
void ZkontrolujDatoveSoubory(uint8_t& ok);
