// Procedures of the panel display that the tick and the core call: the
// panel's steps of the step list and the redraws the clock asks for.
#pragma once

#include <cstdint>
#include <string_view>

// Steps of the step list.
void DokonciPrestaveni();
void BlikejSvetlem1();
void BlikejSvetlem2();
void BlikejDetailemPrejezdu();
void VyprsHlaseni();
void VyprsDetail();
void VyprsVariantniBody();
void VyprsSeznam();
void VyprsZnackuPoruchy();
void KresliSouhlasy();
void BlikejPrejezdy();
// Removes from the board the trains no longer in the area (and the one of
// that number, unless the number is empty).
void ProcistiTabuli(std::string_view cisloVlaku);

// Focus check of the main window on every tick.
void ObnovPoNavratu();
// The sky colour from the PC date and the simulated time of day.
void NastavBarvuOblohy();
// The score counters of the header.
void KresliSkore();
// Full redraw of the panel.
void PrekresliPanel(uint8_t rezim);
// Withdraws the element-menu commands that need the title picture.
void SmazDynamickePolozky();
