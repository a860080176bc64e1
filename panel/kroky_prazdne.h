// Procedures of the panel display that other issues build; until then they
// are empty (panel/kroky_prazdne.cpp).
#pragma once

#include <cstdint>
#include <string_view>

// Full redraw of the panel; mode 1 in the current colours.
void PrekresliPanel(uint8_t rezim);
// Toggles the pause (every caller passes 0).
void PrepniPauzu(uint8_t nepouzito);
// Recomputes the sky colour from the date and the simulated time of day.
void NastavBarvuOblohy();
// Sets the simulated time of day from the PC clock.
void NastavCasPodlePC();
// Draws the second message line (InfoText).
void KresliInfoRadek(uint8_t rezim);
// Shows a text on the panel's message line.
void Hlaseni(std::string_view text, uint8_t typ);
// Appends a line to the message log; clears it.
void ZapisZpravu(std::string_view text);
void SmazZpravy(uint8_t rezim);
// The header: tabs and the selected page; score; level indicator; board.
void KresliHlavicku();
void KresliSkore();
void KresliUkazatelUrovne();
void KresliTabuli();
// Applies the crossings setting and redraws every crossing.
void NastavPrejezdy();
