// The text window Panel3: the station train lists and the help are shown in
// it; only one overlay panel is open at a time.
#pragma once

// Opens the window with the given outer size and top, centred on the
// drawing; nothing while it or another overlay panel is open.
void ZobrazTextoveOkno(int sirka, int vyska, int nahore);
// Closes it; a pause is lifted without the pause message and the panel is
// redrawn.
void SkryjTextoveOkno();
