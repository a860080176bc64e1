// Line tracks on the plan.
#pragma once

// Draws the two labels of a line track in a colour, without clearing.
void KresliVlakNaTrati(long trat, int barva);
