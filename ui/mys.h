// Mouse and message procedures of the input unit.
#pragma once

// Lets the window process its pending messages (three passes).
void ZpracujZpravy();
// Moves the mouse cursor to the panel point (x, y).
void NastavPoziciMysi(int x, int y);
