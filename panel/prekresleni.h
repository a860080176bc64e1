// The full redraw of the panel.
#pragma once

#include <cstdint>

// Redraws the whole panel in its current state (every caller passes 1).
void PrekresliPanel(uint8_t rezim);
