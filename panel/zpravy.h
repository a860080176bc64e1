// The message log at the bottom right of the panel: the last three messages
// of the run, from ZacatekZprav to the layout width, y 566..599.
#pragma once

#include <cstdint>
#include <string_view>

// Appends a line (colour 15), scrolling the older lines up when all three
// are in use. Repaints the log background first when the log is empty or the
// background has been painted over.
void ZapisZpravu(std::string_view text);
// Fills the log with colour 4 (1) or 0 (0); 0 also empties it.
void SmazZpravy(uint8_t vyplnit);
// Scrolls the log up by one line and clears the last line.
void PosunZpravy();
