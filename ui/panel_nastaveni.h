// The settings panel Panel1 "Nastavení": showing and hiding it, copying the
// settings record into its controls and back.
#pragma once

#include <cstdint>

// True while the settings panel is shown.
bool JePanelNastaveniZobrazen();
// Shows the panel (1 before the first start of a run, 2 during a run) or
// hides it, applying its values (0) or not (3). Nothing happens while the
// train-number entry is open.
void PrepniPanelNastaveni(uint8_t rezim);
// Copies the settings into the controls and enables them by the mode.
void ZobrazNastaveniVPanelu(uint8_t rezim);
// Copies the controls into the settings; with start = 1 also the values
// that may change only before a run.
void PrevezmiNastaveniZPanelu(uint8_t start);
