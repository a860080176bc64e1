// The settings panel Panel1 "Nastavení": showing and hiding it, copying the
// settings record into its controls and back.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace plat {
class Control;
class Label;
}  // namespace plat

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

// Parts that the shared forms and the editions' forms share: the panel made
// ready before it is switched (the economical crossings shown, the hidden
// captions emptied); the switch itself by the mode; the controls filled from
// the settings and enabled by the mode, the start time and the route-setting
// mode aside; the controls taken into the settings, the maximum entry delay
// aside; a control enabled, its captions grey in mode 2 when it is not.
void PripravPanelNastaveni();
void OtevriNeboZavriPanelNastaveni(uint8_t rezim);
void NaplnPanelNastaveni(uint8_t rezim);
void PrevezmiSpolecneNastaveni(uint8_t start);
void Povol(plat::Control& c, bool povolit, uint8_t rezim, std::initializer_list<plat::Label*> popisky);

// The editions' forms (ui/panel_nastaveni_telvo.cpp): no route-setting mode
// control ("Stavění jízdních cest" and its box stay hidden), the start time
// open before the first start (in mode 1) on the area's hours and steps, and
// the maximum entry delay handed to the run (MaxZpozdeniVstupu) instead of
// the settings record.
void PrepniPanelNastaveniTelvo(uint8_t rezim);
void ZobrazNastaveniVPaneluTelvo(uint8_t rezim);
void PrevezmiNastaveniZPaneluTelvo(uint8_t start);
