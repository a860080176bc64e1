// Level crossings on the plan: two bars across the tracks, grey at rest,
// white while kept closed, cyan with a fault, blinking while they close.
#pragma once

// Draws the bars of crossing i in the colour and stores it as the crossing's
// colour; a closed crossing shows a gap between its bars and the tracks.
void KresliPrejezd(long prejezd, int barva);
// Blink step (every tick): on a slow blink step every closing crossing is
// drawn as the opposite of what it shows.
void BlikejPrejezdy();
// Applies the crossings setting: with crossings off the track pieces lose
// their crossing numbers and every crossing is erased; with them on every
// crossing is drawn in white (kept closed) or grey.
void NastavPrejezdy();
