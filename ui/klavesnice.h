// The keyboard map of the panel.
#pragma once

#include <cstdint>

// A key that reached the form (no control holds the focus) with its
// modifier byte (Shift 1, Alt 2, Ctrl 4).
void ZpracujKlavesu(uint16_t klavesa, uint8_t modifikatory);
